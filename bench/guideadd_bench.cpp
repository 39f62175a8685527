// Lines added to a saved guide and the exit guide's numbering, on the
// generator's office folder: 24 animals of the largest holding added to an
// internal exit through the additions' save (the guide, its printing and
// every line tested again under the write lock, then the postings) beside
// raw prepared statements writing the same rows; and the first print of an
// exit guide document among 50,000 numbered guides (number taken and stored
// in its own short transaction, the copies recorded) beside the raw
// "highest + 1" and update.

#include "bench/support/EscritorioGerado.h"
#include "bench/support/LinhasDeFemeas.h"
#include "bench/support/Preparada.h"
#include "bench/support/SqlCru.h"
#include "core/Settings.h"
#include "documents/guideadd/GravacaoLinhas253.h"
#include "documents/guideprint/GuiaSaida.h"
#include "platform/print/Devices.h"
#include "platform/print/Printer.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// Animals of the largest holding added to each guide.
constexpr int porGuia = 24;
// Guides stored already numbered, with GuiaSaida running from 1 to 50,000.
constexpr int numeradas = 50000;

// INSERT OR IGNORE leaves an existing (1, 'BDEST') row alone. That holding is the destination of
// every guide made below.
struct Escritorio : EscritorioGerado {
    Escritorio()
    {
        executar("INSERT OR IGNORE INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (1, 'BDEST', 'Bench')");
        // Guides already numbered, as an office has after some years.
        executar("BEGIN IMMEDIATE");
        // The recursive CTE yields i = 1 to 50,000 in one statement: Numero N000001 to N050000
        // with GuiaSaida equal to i. A plain highest + 1 would then give 50,001.
        executar(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                         " INSERT INTO Guias253 (Numero, Sentido, SaiPara, OrigemProp, OrigemExp, GuiaSaida, DtGuiaSaida)"
                         " SELECT 'N' || printf('%06d', i), 1, 0, 1, 'X', i, '2025-01-01' FROM n")
                     .arg(numeradas));
        executar("COMMIT");
        GravarIni("DadosRemessa", "Copias", "1");
        // Output is kept on the current printer, so ImprimirGuiaSaida in Numerar goes there.
        prn::currentPrinter().setOutput(prn::Output::Keep);
    }
};

Escritorio& escritorio()
{
    static Escritorio e;
    return e;
}

// A saved internal exit from the largest holding, without lines yet.
QString guiaGuardada()
{
    // Static and shared by Adicionar24 and Numerar, so every guide made in this file gets its own
    // Z number, such as Z000003 on the third call.
    static int n = 0;
    ++n;
    const gerador::Resumo& g = escritorio().resumo();
    const QString numero = QString("Z%1").arg(n, 6, 10, QChar('0'));
    // Destination 1/'BDEST' matches the row the constructor inserted.
    executar(QString("INSERT INTO Guias253 (Numero, Sentido, SaiPara, OrigemProp, OrigemExp, DtSaida, DtEntrada,"
                     " DestinoProp, DestinoExp) VALUES ('%1', 1, 2, %2, '%3', '2026-06-30', '2026-06-30', 1, 'BDEST')")
                 .arg(numero)
                 .arg(g.maiorProprietario)
                 .arg(g.maiorExploracao));
    return numero;
}

// The header repeats the values guiaGuardada stored. DadosSaida turns it into guide data, and
// linhasDeFemeas adds the tags' lines.
Mod_Data::DadosGuia253 dados(const QString& numero, const QStringList& tags)
{
    const gerador::Resumo& g = escritorio().resumo();
    GravacaoLinhas253::Cabecalho c;
    c.numero = numero;
    c.tipoDestino = 2;
    c.origemProp = g.maiorProprietario;
    c.origemExp = g.maiorExploracao;
    c.destino = "1";
    c.destinoExp = "BDEST";
    c.dtSaida = c.dtEntrada = QDate(2026, 6, 30);
    Mod_Data::DadosGuia253 d = GravacaoLinhas253::DadosSaida(c);
    linhasDeFemeas(d, tags);
    return d;
}

// The same rows as the save writes, by hand, in one transaction.
void cruamente(const QString& num, const QStringList& tags)
{
    const gerador::Resumo& g = escritorio().resumo();
    const QString dia = "2026-06-30";
    Preparada existe("SELECT COUNT(*) FROM Guias253 WHERE Numero = ?");
    Preparada linha("INSERT INTO Guias253L (Numero, Linha, Auricular, PesoVivo, PrecoKg, ParqueSaida)"
                    " VALUES (?, ?, ?, 450.0, 0.0, 0)");
    // Closes the earliest open, non-deleted book line of the tag in the origin holding. ?4 and ?5
    // are reused, and the unary + keeps SQLite from using an index on those two columns in the
    // inner lookup.
    Preparada fechar("UPDATE Livros SET SaiDocumento = ?1, SaiDocumentoData = ?2, SaiDataSaida = ?3,"
                     " SaiDocumentoTipo = 253, SaiCliente = 1, SaiExploracao = 'BDEST', SaiInterno = 1"
                     " WHERE Proprietario = ?4 AND Exploracao = ?5 AND Linha = (SELECT Linha FROM Livros"
                     " WHERE Auricular = ?6 AND +Proprietario = ?4 AND +Exploracao = ?5 AND SaiDocumentoTipo = 0"
                     " AND LinhaEliminada = 0 ORDER BY Linha LIMIT 1)");
    Preparada mover("UPDATE Animais SET Proprietario = 1, Exploracao = 'BDEST', Parque = 1, Situacao = 1,"
                    " UltimaGuia = ?, DtUltimaGuia = ?, UltimaGuiaTipo = 253, DtEntrada = ?, DtEntradaParque = ?"
                    " WHERE Auricular = ?");
    // Takes the highest line over both Livros and LivrosHST of BDEST: with 120 and 300 the next
    // line is 301.
    Preparada maxima("SELECT MAX(m) FROM (SELECT MAX(Linha) AS m FROM Livros WHERE Proprietario = 1 AND"
                     " Exploracao = 'BDEST' UNION ALL SELECT MAX(Linha) FROM LivrosHST WHERE Proprietario = 1 AND"
                     " Exploracao = 'BDEST')");
    Preparada abrir("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, DtNascimento, Sexo,"
                    " EntDocumento, EntDocumentoData, EntDataEntrada, EntDocumentoTipo, EntFornecedor, EntExploracao,"
                    " SaiDocumentoTipo, LinhaEliminada) VALUES (1, 'BDEST', ?, ?, '2025-01-01', 'F', ?, ?, ?, 253,"
                    " ?, ?, 0, 0)");
    executar("BEGIN IMMEDIATE");
    existe.correr({num});
    // Read once and then incremented per animal, so the 24 new book lines are consecutive.
    qint64 proxima = maxima.correr({}).toLongLong() + 1;
    // Per tag, four writes: the guide line, closing the origin book line, moving the animal, and
    // opening the BDEST book line.
    for (int i = 0; i < tags.size(); ++i) {
        const QString& t = tags[i];
        linha.correr({num, i + 1, t});
        fechar.correr({num, dia, dia, g.maiorProprietario, g.maiorExploracao, t});
        mover.correr({num, dia, dia, dia, t});
        abrir.correr({proxima++, t, num, dia, dia, g.maiorProprietario, g.maiorExploracao});
    }
    executar("COMMIT");
}

// Cru picks the raw path or the save at compile time. Making the empty guide and picking the tags
// stay untimed.
template <bool Cru>
void Adicionar24(benchmark::State& state)
{
    escritorio();
    for (auto _ : state) {
        state.PauseTiming();
        const QString numero = guiaGuardada();
        const QStringList tags = escritorio().presentesDaMaior(porGuia);
        state.ResumeTiming();
        if (Cru)
            cruamente(numero, tags);
        else if (!GravacaoLinhas253::Gravar(dados(numero, tags)))
            throw std::runtime_error("the save failed");
    }
}

// Without Cru, the first print numbers the guide. With Cru, highest + 1 is read and stored in a
// short transaction of its own.
template <bool Cru>
void Numerar(benchmark::State& state)
{
    escritorio();
    for (auto _ : state) {
        state.PauseTiming();
        const QString numero = guiaGuardada();
        state.ResumeTiming();
        if (!Cru) {
            if (!GuiaSaida::ImprimirGuiaSaida(numero))
                throw std::runtime_error("the print failed");
            continue;
        }
        // Built inside the timed part of each iteration, so preparing them is measured too.
        Preparada proximo("SELECT COALESCE(MAX(GuiaSaida), 0) + 1 FROM Guias253");
        Preparada guardar("UPDATE Guias253 SET GuiaSaida = ?, DtGuiaSaida = '2026-06-30' WHERE Numero = ?");
        executar("BEGIN IMMEDIATE");
        // proximo's result is bound directly as GuiaSaida.
        guardar.correr({proximo.correr({}), numero});
        executar("COMMIT");
    }
}

}  // namespace

// Five iterations, each adding 24 animals to a new guide.
BENCHMARK(Adicionar24<false>)->Name("Adicionar24Interna/Save")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Adicionar24<true>)->Name("Adicionar24Interna/RawSQLite")->Unit(benchmark::kMillisecond)->Iterations(5);
// Twenty iterations, each numbering one new guide among those already numbered.
BENCHMARK(Numerar<false>)->Name("GuiaSaidaEntre50000/FirstPrint")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(Numerar<true>)->Name("GuiaSaidaEntre50000/RawSQLite")->Unit(benchmark::kMillisecond)->Iterations(20);
