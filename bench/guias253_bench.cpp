// 500 animals through the guide windows' save (GravacaoGuia253::Gravar:
// the number and every line tested again under the write lock, then the
// postings), as 21 guides of up to 24 animals, per kind of guide, on the
// generator's office folder; beside raw prepared statements writing the
// same rows, one transaction per guide, in the same run.

#include "bench/support/EscritorioGerado.h"
#include "bench/support/LinhasDeFemeas.h"
#include "bench/support/Preparada.h"
#include "bench/support/SqlCru.h"
#include "documents/guias253/GravacaoGuia253.h"

#include <QVariant>

#include <benchmark/benchmark.h>

#include <stdexcept>

using Mod_Data::DadosGuia253;

namespace {

// With 24 tags per guide, 500 tags make 21 guides: 20 full ones (480 tags) and a last one of 20.
constexpr int animais = 500;
constexpr int porGuia = 24;

// Adds the slaughterhouse 'BMAT' and owner 1's holding 'BDEST' that the exit guides point at;
// INSERT OR IGNORE lets this run against a folder that already has them.
struct Escritorio : EscritorioGerado {
    Escritorio()
    {
        executar("INSERT OR IGNORE INTO Matadouros (Codigo, Nome) VALUES ('BMAT', 'Bench');"
                 "INSERT OR IGNORE INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (1, 'BDEST', 'Bench')");
    }
};

Escritorio& escritorio()
{
    // One office per process, shared by both variants and all four kinds, so each benchmark's
    // writes stay for the ones that follow.
    static Escritorio e;
    return e;
}

// The values match the benchmark argument from DenseRange(0, 3); they also become SaiPara for
// exits and are added to the letter in numero.
enum Tipo { Abate = 0, Venda = 1, Interna = 2, Entrada = 3 };

// The next 500 tags: present animals of the largest holding for an exit,
// new ones for an entry.
QStringList escolher(Tipo tipo, int ronda)
{
    QStringList r;
    if (tipo == Entrada) {
        // Entry tags come from the round and index, e.g. round 3, index 7 gives "BE3-007".
        for (int i = 0; i < animais; ++i)
            r << QString("BE%1-%2").arg(ronda).arg(i, 3, 10, QChar('0'));
        return r;
    }
    return escritorio().presentesDaMaior(animais);
}

DadosGuia253 guia(Tipo tipo, const QString& numero, const QStringList& tags)
{
    const gerador::Resumo& g = escritorio().resumo();
    DadosGuia253 d;
    d.Numero = numero;
    d.DtGuia = d.DtSaida = d.EntDataEntrada = QDate(2026, 6, 30);
    // Entry guides have direction 0 and SaiPara 0; exits have direction 1 and SaiPara set to the
    // kind, 0 to 2.
    d.Sentido = tipo == Entrada ? 0 : 1;
    d.SaiPara = tipo == Entrada ? 0 : tipo;
    // An entry comes from owner 1's "FORN" into the largest holding; exits go from the largest
    // holding to owner 1's "BDEST".
    d.OrigemProp = tipo == Entrada ? 1 : g.maiorProprietario;
    d.OrigemExp = tipo == Entrada ? QStringLiteral("FORN") : g.maiorExploracao;
    d.DestinoMatadouro = "BMAT";
    d.SaiCliente = 1;
    d.SaiClienteMarca = "CLI";
    d.DestinoProp = tipo == Entrada ? g.maiorProprietario : 1;
    d.DestinoExp = tipo == Entrada ? g.maiorExploracao : QStringLiteral("BDEST");
    linhasDeFemeas(d, tags);
    return d;
}

QString numero(Tipo tipo, bool cru, int ronda, int n)
{
    // Letter, two-digit round, four-digit guide number. The window uses 'H' + kind and the raw
    // path 'R' + kind, so the two variants never share a number: raw client sale, round 2, guide 5
    // gives "S020005".
    return QString("%1%2%3").arg(QChar(cru ? 'R' + tipo : 'H' + tipo)).arg(ronda, 2, 10, QChar('0')).arg(n, 4, 10, QChar('0'));
}

void pelaJanela(Tipo tipo, int ronda, const QStringList& tags)
{
    // Slices of 24 tags; mid clamps the last slice to the 20 that remain.
    for (int n = 0; n * porGuia < tags.size(); ++n) {
        // A failed save throws and stops the benchmark rather than timing a partial run.
        if (!GravacaoGuia253::Gravar(guia(tipo, numero(tipo, false, ronda, n), tags.mid(n * porGuia, porGuia))))
            throw std::runtime_error("a save failed");
    }
}

void cruamente(Tipo tipo, int ronda, const QStringList& tags)
{
    const gerador::Resumo& g = escritorio().resumo();
    const QString dia = "2026-06-30";
    // The statements are prepared once per call, before the per-guide loop, but still inside the
    // timed section.
    Preparada cabecalho("INSERT INTO Guias253 (Numero, Sentido, Pais, SaiPara, Certificado, OrigemProp, OrigemExp,"
                        " DtSaida, DtEntrada, TranspNumero, DestinoProp, DestinoExp, DestinoMatadouro)"
                        " VALUES (?, ?, 0, ?, '', ?, ?, ?, ?, 0, ?, ?, ?)");
    Preparada linha("INSERT INTO Guias253L (Numero, Linha, Auricular, PesoVivo, PrecoKg, ParqueSaida)"
                    " VALUES (?, ?, ?, 450.0, 0.0, 0)");
    // The open line found through the ear-tag index, as the layer finds it.
    Preparada fechar("UPDATE Livros SET SaiDocumento = ?1, SaiDocumentoData = ?2, SaiDataSaida = ?3,"
                     " SaiDocumentoTipo = 253, SaiCliente = ?4, SaiExploracao = ?5, SaiMatadouro = ?6, SaiInterno = ?7"
                     " WHERE Proprietario = ?8 AND Exploracao = ?9 AND Linha = (SELECT Linha FROM Livros"
                     " WHERE Auricular = ?10 AND +Proprietario = ?8 AND +Exploracao = ?9 AND SaiDocumentoTipo = 0"
                     " AND LinhaEliminada = 0 ORDER BY Linha LIMIT 1)");
    Preparada saida("UPDATE Animais SET Situacao = ?, DtSituacao = ?, UltimaGuia = ?, UltimaGuiaTipo = 253,"
                    " DtUltimaGuia = ?, PesoSaida = 450.0 WHERE Auricular = ?");
    Preparada mover("UPDATE Animais SET Proprietario = ?, Exploracao = ?, Parque = 1, Situacao = 1, UltimaGuia = ?,"
                    " DtUltimaGuia = ?, UltimaGuiaTipo = 253, DtEntrada = ?, DtEntradaParque = ? WHERE Auricular = ?");
    Preparada criar("INSERT INTO Animais (Auricular, DtNascimento, Sexo, Raca, Proprietario, Exploracao, Parque,"
                    " Situacao, UltimaGuia, DtUltimaGuia, UltimaGuiaTipo, DtEntrada, DtEntradaParque)"
                    " VALUES (?, '2025-01-01', 'F', 1, ?, ?, 1, 1, ?, ?, 253, ?, ?)");
    // The next book line is one past the larger maximum of Livros and LivrosHST for the
    // destination holding; if correr gives back a null value, toLongLong yields 0 and numbering
    // starts at 1.
    Preparada maxima("SELECT MAX(m) FROM (SELECT MAX(Linha) AS m FROM Livros WHERE Proprietario = ? AND Exploracao = ?"
                     " UNION ALL SELECT MAX(Linha) FROM LivrosHST WHERE Proprietario = ? AND Exploracao = ?)");
    Preparada abrir("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, DtNascimento, Sexo,"
                    " EntDocumento, EntDocumentoData, EntDataEntrada, EntDocumentoTipo, EntFornecedor, EntExploracao,"
                    " SaiDocumentoTipo, LinhaEliminada) VALUES (?, ?, ?, ?, '2025-01-01', 'F', ?, ?, ?, 253, ?, ?, 0, 0)");
    const qint32 origemProp = tipo == Entrada ? 1 : g.maiorProprietario;
    const QString origemExp = tipo == Entrada ? QStringLiteral("FORN") : g.maiorExploracao;
    const qint32 destProp = tipo == Entrada ? g.maiorProprietario : 1;
    const QString destExp = tipo == Entrada ? g.maiorExploracao : QStringLiteral("BDEST");
    for (int n = 0; n * porGuia < tags.size(); ++n) {
        const QString num = numero(tipo, true, ronda, n);
        // BEGIN IMMEDIATE takes the write lock at the start, with one transaction per guide, as in
        // the header.
        executar("BEGIN IMMEDIATE");
        // DestinoMatadouro is "BMAT" only for slaughter and empty for the other kinds.
        cabecalho.correr({num, tipo == Entrada ? 0 : 1, tipo == Entrada ? 0 : int(tipo), origemProp, origemExp, dia, dia,
                          destProp, destExp, QString(tipo == Abate ? "BMAT" : "")});
        // Read once per guide inside the transaction, then raised by one for each line opened.
        qint64 proxima = maxima.correr({destProp, destExp, destProp, destExp}).toLongLong() + 1;
        const QStringList parte = tags.mid(n * porGuia, porGuia);
        for (int i = 0; i < parte.size(); ++i) {
            const QString& t = parte[i];
            linha.correr({num, i + 1, t});
            // Every exit closes the animal's open book line in the origin holding. SaiCliente is 0
            // and SaiExploracao is empty for slaughter; SaiInterno is 1 only for internal moves.
            if (tipo != Entrada)
                fechar.correr({num, dia, dia, tipo == Abate ? 0 : 1, tipo == Abate ? QString() : destExp,
                               QString(tipo == Abate ? "BMAT" : ""), tipo == Interna ? 1 : 0, origemProp, origemExp, t});
            // Slaughter and client sales set the situation to 3 or 2 respectively; internal moves
            // reassign the animal, and entries create it.
            if (tipo == Abate || tipo == Venda)
                saida.correr({tipo == Abate ? 3 : 2, dia, num, dia, t});
            else if (tipo == Interna)
                mover.correr({destProp, destExp, num, dia, dia, dia, t});
            else
                criar.correr({t, destProp, destExp, num, dia, dia, dia});
            // Only kinds that bring an animal into the destination holding open a book line there,
            // numbered from proxima.
            if (tipo == Interna || tipo == Entrada)
                abrir.correr({destProp, destExp, proxima++, t, num, dia, dia, origemProp, origemExp});
        }
        executar("COMMIT");
    }
}

template <bool Cru>
void Guias500(benchmark::State& state)
{
    // Builds the office before timing starts, so the first iteration doesn't pay for it.
    escritorio();
    const Tipo tipo = static_cast<Tipo>(state.range(0));
    // Each template instantiation has its own counter, shared by the four kinds it runs.
    static int ronda = 0;
    for (auto _ : state) {
        // Choosing the tags is left out of the timing.
        state.PauseTiming();
        const QStringList tags = escolher(tipo, ++ronda);
        state.ResumeTiming();
        if (Cru)
            cruamente(tipo, ronda, tags);
        else
            pelaJanela(tipo, ronda, tags);
    }
}

}  // namespace

// 0 slaughter, 1 client, 2 internal holding, 3 entry.
BENCHMARK(Guias500<false>)->Name("Guias253x21/Save")->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(2);
// Two iterations per kind for each variant.
BENCHMARK(Guias500<true>)->Name("Guias253x21/RawSQLite")->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(2);
