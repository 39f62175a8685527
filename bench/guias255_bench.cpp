// The Mod.255 declaration on the generator's office folder (100,000
// animals), in its largest holding: the checks that run as a cell is typed
// (a calf's tag, its dam, an occurrence's tag, its value) and a save of 18
// births and 17 deaths with and without production control, each beside
// raw prepared statements reading or writing the same rows (under
// production control, spreading each death's value over its pen too).

#include "bench/support/EscritorioGerado.h"
#include "bench/support/EspalharCru.h"
#include "bench/support/Preparada.h"
#include "bench/support/RespostaSim.h"
#include "bench/support/SqlCru.h"
#include "core/Settings.h"
#include "data/lookups/Mod_Data_Producao.h"
#include "data/lookups/Mod_Data_Situacoes.h"
#include "documents/comum/AnimalDaExploracao.h"
#include "documents/guias253/LinhasSaida253.h"
#include "documents/guias255/GravacaoGuia255.h"
#include "documents/guias255/LinhasNascimento255.h"
#include "documents/guias255/LinhasOcorrencia255.h"

#include <QVariant>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// 18 births and 17 deaths make the 35 lines in the save benchmarks' name.
constexpr int Nascimentos = 18;
constexpr int Mortes = 17;
// Every date in the declarations is this day or counted back from it.
const QDate Dia(2026, 6, 30);

struct Escritorio : EscritorioGerado {
    // Initialised before the constructor body runs, so the size check below sees the list.
    QStringList femeas = presentesDaMaior(-1, true);  // present females of the largest holding

    Escritorio()
    {
        // Production control starts on, and PartosInvalidos is set to "0"; Guardar rewrites
        // ControloProducao for each argument.
        GravarIni("Configuracao", "ControloProducao", "1");
        GravarIni("Configuracao", "PartosInvalidos", "0");
        // Dams are taken from the front of this list (18 per round) and deaths from the back (17
        // per round). With raw rounds reaching 30, the front goes up to index 557 and the back
        // uses 527 entries, 1,085 in all, so under 2,000 the two ranges never overlap.
        if (femeas.size() < 2000)
            throw std::runtime_error("not enough females");
    }
};

Escritorio& escritorio()
{
    static Escritorio e;
    return e;
}

// --- typing checks -------------------------------------------------------

void Vitelo(benchmark::State& state)
{
    escritorio();
    RespostaSim sim;
    // 17 other tags stand in for the declaration's other lines; the tag under test is new on every
    // iteration.
    const QStringList outras = {"PTX1", "PTX2", "PTX3", "PTX4", "PTX5", "PTX6", "PTX7", "PTX8", "PTX9", "PTX10",
                                "PTX11", "PTX12", "PTX13", "PTX14", "PTX15", "PTX16", "PTX17"};
    int n = 0;
    for (auto _ : state) {
        QString t = QString("novo%1").arg(++n);
        benchmark::DoNotOptimize(LinhasNascimento255::ValidarAuricular(t, outras));
    }
}

void ViteloCru(benchmark::State& state)
{
    escritorio();
    // The raw counterpart is a single existence lookup for each tag.
    Preparada existe("SELECT 1 FROM Animais WHERE Auricular = ?");
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(existe.correr({QString("NOVO%1").arg(++n)}));
}

void Mae(benchmark::State& state)
{
    Escritorio& e = escritorio();
    RespostaSim sim;
    int n = 0;
    for (auto _ : state) {
        // The index wraps with the modulo, so long runs cycle through the females.
        QString mae = e.femeas[n++ % e.femeas.size()];
        benchmark::DoNotOptimize(LinhasNascimento255::ValidarMae(mae, e.resumo().maiorProprietario,
                                                                 e.resumo().maiorExploracao, Dia));
    }
}

void MaeCru(benchmark::State& state)
{
    Escritorio& e = escritorio();
    Preparada animal("SELECT Sexo FROM Animais WHERE Auricular = ?");
    // Three lookups: her sex, her entry and exit dates in the largest holding's book, and the
    // latest birth date among animals recorded with her as dam.
    Preparada livro("SELECT EntDataEntrada, SaiDataSaida FROM Livros WHERE Proprietario = ? AND Exploracao = ?"
                    " AND Auricular = ?");
    Preparada parto("SELECT MAX(DtNascimento) FROM Animais WHERE AuricularMae = ?");
    int n = 0;
    for (auto _ : state) {
        const QString mae = e.femeas[n++ % e.femeas.size()];
        animal.correr({mae});
        livro.correr({e.resumo().maiorProprietario, e.resumo().maiorExploracao, mae});
        benchmark::DoNotOptimize(parto.correr({mae}));
    }
}

void Ocorrencia(benchmark::State& state)
{
    Escritorio& e = escritorio();
    RespostaSim sim;
    int n = 0;
    for (auto _ : state) {
        const QString t = e.femeas[n++ % e.femeas.size()];
        benchmark::DoNotOptimize(
            AnimalDaExploracao::VerificarAnimal(t, e.resumo().maiorProprietario, e.resumo().maiorExploracao, true)
            && Mod_Data::AnimalValido(t, true));
        // The retention warning's result isn't kept, but its cost is inside the timing.
        LinhasOcorrencia255::AvisarPeriodoRetencao(e.resumo().maiorProprietario, t, Dia, true);
    }
}

void OcorrenciaCru(benchmark::State& state)
{
    Escritorio& e = escritorio();
    Preparada animal("SELECT Proprietario, Exploracao, Situacao FROM Animais WHERE Auricular = ?");
    Preparada situacao("SELECT Valido FROM TbSituacoes WHERE Codigo = ?");
    Preparada retencao("SELECT DtRetencao FROM AnimaisRetencoes WHERE Proprietario = ? AND Auricular = ? AND Ano = ?");
    int n = 0;
    for (auto _ : state) {
        const QString t = e.femeas[n++ % e.femeas.size()];
        animal.correr({t});
        situacao.correr({1});
        // The year 2026 matches Dia.
        benchmark::DoNotOptimize(retencao.correr({e.resumo().maiorProprietario, t, 2026}));
    }
}

void Valor(benchmark::State& state)
{
    Escritorio& e = escritorio();
    int n = 0;
    for (auto _ : state) {
        const QString t = e.femeas[n++ % e.femeas.size()];
        benchmark::DoNotOptimize(Mod_Data::CustoTotalDoAnimal(t, e.resumo().maiorProprietario, e.resumo().maiorExploracao));
    }
}

void ValorCru(benchmark::State& state)
{
    Escritorio& e = escritorio();
    Preparada preco("SELECT PrecoCompra FROM Animais WHERE Auricular = ?");
    // By the tag's index, as the engine would not choose on its own.
    Preparada diarios("SELECT SUM(CustoAlimentacao), SUM(CustoExtras) FROM AnimaisLancamentosDiarios"
                      " WHERE Auricular = ? AND +Proprietario = ? AND +Exploracao = ?");
    Preparada automaticos("SELECT SUM(CustoAdmin) FROM AnimaisCalculosAutomaticos"
                          " WHERE Auricular = ? AND +Proprietario = ? AND +Exploracao = ?");
    int n = 0;
    for (auto _ : state) {
        const QString t = e.femeas[n++ % e.femeas.size()];
        preco.correr({t});
        diarios.correr({t, e.resumo().maiorProprietario, e.resumo().maiorExploracao});
        benchmark::DoNotOptimize(automaticos.correr({t, e.resumo().maiorProprietario, e.resumo().maiorExploracao}));
    }
}

// --- the save --------------------------------------------------------------

Mod_Data::DadosGuia255 declaracao(const QString& numero, int ronda)
{
    Escritorio& e = escritorio();
    Mod_Data::DadosGuia255 d;
    d.Numero = numero;
    d.DtEmissao = d.DtPeriodoSup = Dia;
    d.DtPeriodoInf = QDate(2026, 6, 1);
    d.Proprietario = e.resumo().maiorProprietario;
    d.Exploracao = e.resumo().maiorExploracao;
    // Both arrays take the form's full sizes; only the first 18 and 17 entries are filled.
    d.Nascimentos.resize(Mod_Data::NascimentosGuia255);
    d.Saidas.resize(Mod_Data::SaidasGuia255);
    for (int i = 0; i < Nascimentos; ++i) {
        Mod_Data::DadosGuia255Nascimento& n = d.Nascimentos[i];
        n.Linha = i + 1;
        n.Auricular = QString("BN%1-%2").arg(ronda).arg(i);
        n.DtNascimento = Dia.addDays(-2);
        n.Sexo = "F";
        // For example, round 2 uses dams 36 to 53.
        n.AuricularMae = e.femeas[ronda * Nascimentos + i];
        n.Raca = n.Aptidao = 1;
        n.Parque = 1;
        n.PesoEntrada = n.PesoOrigem = 40;
    }
    for (int i = 0; i < Mortes; ++i)
        d.Saidas[i] = {i + 1, e.femeas[e.femeas.size() - 1 - ronda * Mortes - i], Dia.addDays(-1), Mod_Data::Morte};
    return d;
}

// Range 1: under production control (each death's value spread over its
// pen), 0: without.
void Guardar(benchmark::State& state)
{
    escritorio();
    // Written before the loop, so every iteration of one argument runs under the same setting.
    GravarIni("Configuracao", "ControloProducao", state.range(0) ? "1" : "0");
    RespostaSim sim;
    static int ronda = 0;
    for (auto _ : state) {
        ++ronda;
        if (!GravacaoGuia255::Gravar(declaracao(QString("B%1").arg(ronda, 6, 10, QChar('0')), ronda), true))
            throw std::runtime_error("a save failed");
    }
}

// Range 1: under production control, each death's value spread over its
// pen as the program does; 0: without.
void GuardarCru(benchmark::State& state)
{
    Escritorio& e = escritorio();
    // Starts at 20 so raw rounds pick different animals from Guardar's rounds, which run from 1 to
    // 10 over its two arguments of 5 iterations.
    static int ronda = 20;
    Preparada cabecalho("INSERT INTO Guias255 (Numero, DtEmissao, Proprietario, Exploracao, DtPeriodoInf,"
                        " DtPeriodoSup, TipoB) VALUES (?, ?, ?, ?, ?, ?, 0)");
    Preparada linha("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular, DtNascimento, Sexo, AuricularMae,"
                    " Raca, Aptidao, DtOcorrencia, Ocorrencia) VALUES (?, ?, ?, ?, ?, 'F', ?, 1, 1, ?, ?)");
    Preparada ocorrencia("INSERT INTO AnimaisOcorrencias (Auricular, DtOcorrencia, Ocorrencia) VALUES (?, ?, 2)");
    Preparada criar("INSERT INTO Animais (Auricular, DtNascimento, Sexo, Raca, Aptidao, AuricularMae, Proprietario,"
                    " Exploracao, Parque, Situacao, UltimaGuia, UltimaGuiaTipo, DtUltimaGuia, PesoEntrada)"
                    " VALUES (?, ?, 'F', 1, 1, ?, ?, ?, 1, 1, ?, 255, ?, 40.0)");
    Preparada morrer("UPDATE Animais SET Situacao = 4, DtSituacao = ?, UltimaGuia = ?, UltimaGuiaTipo = 255,"
                     " DtUltimaGuia = ? WHERE Auricular = ?");
    Preparada maxima("SELECT MAX(Linha) FROM Livros WHERE Proprietario = ? AND Exploracao = ?");
    Preparada abrir("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, DtNascimento, Sexo, EntDocumento,"
                    " EntDocumentoData, EntDataEntrada, EntDocumentoTipo, SaiDocumentoTipo, LinhaEliminada)"
                    " VALUES (?, ?, ?, ?, ?, 'F', ?, ?, ?, 255, 0, 0)");
    Preparada fechar("UPDATE Livros SET SaiDocumento = ?1, SaiDocumentoData = ?2, SaiDataSaida = ?2,"
                     " SaiDocumentoTipo = 255 WHERE Proprietario = ?3 AND Exploracao = ?4 AND Linha = (SELECT Linha"
                     " FROM Livros WHERE Auricular = ?5 AND +Proprietario = ?3 AND +Exploracao = ?4"
                     " AND SaiDocumentoTipo = 0 AND LinhaEliminada = 0 ORDER BY Linha LIMIT 1)");
    const qint32 prop = e.resumo().maiorProprietario;
    const QString exp = e.resumo().maiorExploracao;
    // Bound as ISO date strings.
    const QString dia = Dia.toString(Qt::ISODate);
    const QString nascido = Dia.addDays(-2).toString(Qt::ISODate);
    for (auto _ : state) {
        ++ronda;
        const Mod_Data::DadosGuia255 d = declaracao(QString("R%1").arg(ronda, 6, 10, QChar('0')), ronda);
        executar("BEGIN IMMEDIATE");
        cabecalho.correr({d.Numero, dia, prop, exp, QString("2026-06-01"), dia});
        // Unlike the 253 raw path, the next line comes from Livros alone.
        qint64 proxima = maxima.correr({prop, exp}).toLongLong() + 1;
        for (int i = 0; i < Nascimentos; ++i) {
            const auto& n = d.Nascimentos[i];
            // Birth lines use movement 0 with no occurrence; death lines use movement 1 with
            // occurrence 2, the same code written to AnimaisOcorrencias.
            linha.correr({d.Numero, 0, n.Linha, n.Auricular, nascido, n.AuricularMae, QString(), 0});
            criar.correr({n.Auricular, nascido, n.AuricularMae, prop, exp, d.Numero, dia});
            abrir.correr({prop, exp, proxima++, n.Auricular, nascido, d.Numero, dia, dia});
        }
        for (int i = 0; i < Mortes; ++i) {
            const auto& s = d.Saidas[i];
            linha.correr({d.Numero, 1, s.Linha, s.Auricular, QString(), QString(), dia, 2});
            ocorrencia.correr({s.Auricular, dia});
            morrer.correr({dia, d.Numero, dia, s.Auricular});
            fechar.correr({d.Numero, dia, prop, exp, s.Auricular});
        }
        // Spreading runs only under argument 1, inside the same transaction as the rows.
        if (state.range(0)) {
            QStringList saem;
            for (int i = 0; i < Mortes; ++i)
                saem << d.Saidas[i].Auricular;
            // Built with all 17 leaving tags, then given each death's tag and date, then written.
            EspalharCru espalhar(prop, exp, saem);
            for (int i = 0; i < Mortes; ++i)
                espalhar.juntar(d.Saidas[i].Auricular, d.Saidas[i].DtOcorrencia.toString(Qt::ISODate));
            espalhar.gravar();
        }
        executar("COMMIT");
    }
}

}  // namespace

BENCHMARK(Vitelo)->Name("Guia255Escrita/Vitelo")->Unit(benchmark::kMicrosecond);
BENCHMARK(ViteloCru)->Name("Guia255Escrita/ViteloRawSQLite")->Unit(benchmark::kMicrosecond);
BENCHMARK(Mae)->Name("Guia255Escrita/Mae")->Unit(benchmark::kMicrosecond);
BENCHMARK(MaeCru)->Name("Guia255Escrita/MaeRawSQLite")->Unit(benchmark::kMicrosecond);
BENCHMARK(Ocorrencia)->Name("Guia255Escrita/Ocorrencia")->Unit(benchmark::kMicrosecond);
BENCHMARK(OcorrenciaCru)->Name("Guia255Escrita/OcorrenciaRawSQLite")->Unit(benchmark::kMicrosecond);
BENCHMARK(Valor)->Name("Guia255Escrita/Valor")->Unit(benchmark::kMicrosecond);
BENCHMARK(ValorCru)->Name("Guia255Escrita/ValorRawSQLite")->Unit(benchmark::kMicrosecond);
// Five iterations for each argument.
BENCHMARK(Guardar)->Name("Guia255x35/Save")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(GuardarCru)->Name("Guia255x35/RawSQLite")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
