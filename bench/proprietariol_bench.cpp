// The owners and holdings browser on a large office: 2,000 owners, 5,000
// holdings, 10,000 pens and 200,000 animals (half of them valid), one
// holding with 20,000, and 200,000 postal codes. Each figure beside raw
// SQLite reading the same rows in the same run through statements prepared
// once: the tree build, a node's figures on the root and on holdings, the
// stocking density of the big holding, and the owner card opened.

#include "controls/grid/FlexGrid.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "masters/owners/Encabecamento.h"
#include "masters/owners/ModeloArvore.h"
#include "masters/owners/clsFicProprietarios.h"
#include "masters/owners/fProprietarioLDados.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/PastaGerada.h"

#include <QApplication>
#include <QDate>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

struct Dados {
    PastaGerada pasta{gerador::Predefinicao::Vazia};

    Dados()
    {
        db::Connection& c = Arranque::Dados().connection();
        db::Transaction t(c);
        // The recursive CTE yields i from 1 to 200,000, so the codes run from 1,000,040 (i = 1) to
        // 9,000,000 in steps of 40. Designations repeat every 50,000 rows, so each name appears on
        // four codes.
        c.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) "
                  "INSERT INTO TbCPO (Codigo, Designacao) SELECT 1000000 + i * 40, 'LOCALIDADE ' || (i % 50000) FROM n");
        // Owner i gets code 1,000,000 + i × 40, the same formula the postal codes use for i from 1
        // to 2,000. Every owner's code therefore has a row in TbCPO.
        c.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                  "INSERT INTO Proprietarios (Numero, Nome, CPO) SELECT i, 'Proprietario ' || i, 1000000 + i * 40 FROM n");
        // Holding k belongs to owner 1 + k % 2000; holding 0 is the big one.
        c.execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4999) "
                  "INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao, Area) "
                  "SELECT 1 + i % 2000, 'PT' || i, 'Exploracao ' || i, 10 + i % 7 FROM n");
        // The cross join with the two-row subquery gives every holding pens 1 and 2, so 5,000
        // holdings yield 10,000 pens.
        c.execute("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) "
                  "SELECT Proprietario, Exploracao, p, 'Parque ' || p FROM Exploracoes, (SELECT 1 AS p UNION SELECT 2)");
        // 20,000 animals in PT0, 180,000 over the other holdings; every
        // other animal sold.
        c.execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199999) "
                  "INSERT INTO Animais (Auricular, Sexo, Aptidao, Situacao, Proprietario, Exploracao, Parque, DtNascimento) "
                  "SELECT 'PT' || printf('%09d', i), CASE i % 3 WHEN 0 THEN 'M' ELSE 'F' END, 1 + i % 4, "
                  "1 + (i % 2), CASE WHEN i < 20000 THEN 1 ELSE 1 + (i % 4999 + 1) % 2000 END, "
                  "'PT' || CASE WHEN i < 20000 THEN 0 ELSE i % 4999 + 1 END, 1 + i % 2, "
                  "date('2026-12-12', '-' || (i % 1500) || ' days') FROM n");
        // There is one row per animal, keyed on the same three columns the `admin` query joins on,
        // so each animal matches exactly one cost row. A scope's administration sum is then 1.5
        // times its valid animals.
        c.execute("INSERT INTO AnimaisAcumAuto (Auricular, Proprietario, Exploracao, CustoAdmin) "
                  "SELECT Auricular, Proprietario, Exploracao, 1.5 FROM Animais");
        // Here the join key also includes Parque, which the `lanc` query matches on. Each valid
        // animal adds 0.25 to the extras sum and 2 to the feed sum.
        c.execute("INSERT INTO AnimaisAcumLanc (Auricular, Proprietario, Exploracao, Parque, CustoExtras, CustoAlimentacao) "
                  "SELECT Auricular, Proprietario, Exploracao, Parque, 0.25, 2 FROM Animais");
        t.commit();
        // This setting is written after the commit, outside the transaction.
        GravarIni("Configuracao", "ControloProducao", "1");
    }
};

// The function-local static builds the data set on the first call only. Every benchmark calls this
// before its timed loop, so the inserts are never timed.
Dados& dados()
{
    static Dados d;
    return d;
}

db::Connection& ligacao()
{
    // The raw benchmarks never touch the browser, so this call makes sure the folder is filled
    // before they prepare statements on it.
    dados();
    return Arranque::Dados().connection();
}

// Steps every row of the statement, reading each column as the program's
// layer hands it over.
void ler(db::Statement& s, const QVariantList& valores = {})
{
    // Resetting first lets the same prepared statement run again on every iteration. Parameters
    // are 1-based while the list is 0-based, and an empty list binds nothing.
    s.reset();
    for (int i = 0; i < valores.size(); ++i)
        s.bind(i + 1, valores[i]);
    while (s.step())
        for (int c = 0; c < s.columnCount(); ++c)
            benchmark::DoNotOptimize(s.value(c));
}

// Each iteration both reads the tree and fills the same grid, which is reused across iterations.
// The counter subtracts one row from the grid's count.
void Arvore_Browser(benchmark::State& state)
{
    dados();
    FlexGrid grelha;
    for (auto _ : state)
        ModeloArvore::Preencher(grelha, ProprietarioL::LerArvore());
    state.counters["linhas"] = grelha.Rows() - 1;
}

// This times the read alone, without the grid, so comparing it with Arvore_Browser isolates the
// cost of filling the grid.
void Arvore_Ler(benchmark::State& state)
{
    dados();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProprietarioL::LerArvore());
}

// All three statements are prepared before the loop, so only stepping is timed: 2,000 owners,
// 5,000 holdings and 10,000 pens each iteration.
void Arvore_Raw(benchmark::State& state)
{
    db::Statement p(ligacao(), "SELECT Numero, Nome FROM Proprietarios ORDER BY Numero");
    db::Statement e(ligacao(), "SELECT Proprietario, Exploracao FROM Exploracoes ORDER BY Proprietario, Exploracao");
    db::Statement q(ligacao(), "SELECT Proprietario, Exploracao, Numero, Designacao FROM Parques "
                               "ORDER BY Proprietario, Exploracao, Numero");
    for (auto _ : state) {
        ler(p);
        ler(e);
        ler(q);
    }
}

// There is no GROUP BY here because Seleccao_Raw puts the optional scope between this WHERE clause
// and its own GROUP BY. The WHERE test on TbSituacoes drops animals with no matching situation
// row.
const char* const contagem =
    "SELECT upper(Animais.Sexo), Animais.Aptidao, Count(Animais.Auricular) FROM Animais "
    "LEFT JOIN TbSituacoes ON Animais.Situacao = TbSituacoes.Codigo WHERE TbSituacoes.Valido = 1";
// This sums the administration cost of valid animals. It is matched on tag, owner and holding.
const char* const admin =
    "SELECT Sum(AnimaisAcumAuto.CustoAdmin) FROM (Animais LEFT JOIN TbSituacoes ON Animais.Situacao = "
    "TbSituacoes.Codigo) LEFT JOIN AnimaisAcumAuto ON Animais.Auricular = AnimaisAcumAuto.Auricular AND "
    "Animais.Proprietario = AnimaisAcumAuto.Proprietario AND Animais.Exploracao = AnimaisAcumAuto.Exploracao "
    "WHERE TbSituacoes.Valido = 1";
// Unlike `admin`, this join also requires the same pen, and it returns the extras and feed sums in
// one row.
const char* const lanc =
    "SELECT Sum(AnimaisAcumLanc.CustoExtras), Sum(AnimaisAcumLanc.CustoAlimentacao) FROM (Animais LEFT JOIN "
    "TbSituacoes ON Animais.Situacao = TbSituacoes.Codigo) LEFT JOIN AnimaisAcumLanc ON Animais.Auricular = "
    "AnimaisAcumLanc.Auricular AND Animais.Proprietario = AnimaisAcumLanc.Proprietario AND Animais.Exploracao = "
    "AnimaisAcumLanc.Exploracao AND Animais.Parque = AnimaisAcumLanc.Parque WHERE TbSituacoes.Valido = 1";

// A node's figures: the twelve counts, the area and the value.
void Seleccao_Browser(benchmark::State& state, qint32 prop, const QString& marca)
{
    // The same captured owner and holding are passed to all three calls, and the raw version reads
    // the same scope through its statements.
    dados();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProprietarioL::ContarEfectivos(prop, marca, 0));
        benchmark::DoNotOptimize(ProprietarioL::CalcularArea(prop, marca, 0));
        benchmark::DoNotOptimize(ProprietarioL::ValorEstimado(prop, marca, 0));
    }
}

void Seleccao_Raw(benchmark::State& state, qint32 prop, const QString& marca)
{
    // The scope is added only for a positive owner. For example, the capture (3, "PT2") is holding
    // 2, whose owner is 1 + 2 % 2000 = 3, and (1, "PT0") is the 20,000-animal holding. With owner
    // 0 nothing is bound and the whole table is read.
    const QString ambito = prop > 0 ? QStringLiteral(" AND Animais.Proprietario = ? AND Animais.Exploracao = ?") : QString();
    const QVariantList valores = prop > 0 ? QVariantList{prop, marca} : QVariantList{};
    // The const char* plus QString yields a QString. The GROUP BY must follow the scope's
    // conditions, which is why contagem ends at its WHERE clause.
    db::Statement c(ligacao(), contagem + ambito + " GROUP BY upper(Animais.Sexo), Animais.Aptidao");
    // A single holding reads its own Area row, while the whole office sums Area over all 5,000
    // holdings.
    db::Statement a(ligacao(), prop > 0 ? "SELECT Area FROM Exploracoes WHERE Proprietario = ? AND Exploracao = ?"
                                        : "SELECT Sum(Area) FROM Exploracoes");
    db::Statement v1(ligacao(), admin + ambito);
    db::Statement v2(ligacao(), lanc + ambito);
    // Each statement is bound with the same list. For the area statement the two values fill its
    // own two placeholders.
    for (auto _ : state) {
        ler(c, valores);
        ler(a, valores);
        ler(v1, valores);
        ler(v2, valores);
    }
}

// This is the twelve counts alone for the whole office, without area or value, so the grouped
// count's share of Seleccao_Browser shows on its own.
void Contagens_Agrupadas(benchmark::State& state)
{
    dados();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProprietarioL::ContarEfectivos(0, QString(), 0));
}

// The same twelve counts as twelve queries, one per figure.
void Seleccao_DozeConsultas(benchmark::State& state, qint32 prop, const QString& marca)
{
    const QString ambito = prop > 0 ? QStringLiteral(" AND Animais.Proprietario = ? AND Animais.Exploracao = ?") : QString();
    // The loops build 3 × 4 = 12 statements. An empty sex fragment means both sexes and an empty
    // aptitude fragment means any aptitude, including aptitude 4. The last statement counts all
    // valid animals in scope.
    std::vector<std::unique_ptr<db::Statement>> consultas;
    for (const char* sexo : {" AND upper(Animais.Sexo) = 'M'", " AND upper(Animais.Sexo) = 'F'", ""})
        for (const char* aptidao : {" AND Animais.Aptidao = 1", " AND Animais.Aptidao = 2", " AND Animais.Aptidao = 3", ""})
            consultas.push_back(std::make_unique<db::Statement>(
                ligacao(), QString("SELECT Count(Animais.Auricular) FROM Animais LEFT JOIN TbSituacoes ON "
                                   "Animais.Situacao = TbSituacoes.Codigo WHERE TbSituacoes.Valido = 1")
                               + ambito + sexo + aptidao));
    // The only placeholders are the scope's two, because the sex and aptitude tests are literals.
    const QVariantList valores = prop > 0 ? QVariantList{prop, marca} : QVariantList{};
    for (auto _ : state)
        for (auto& s : consultas)
            ler(*s, valores);
}

void Encabecamento_Browser(benchmark::State& state)
{
    dados();
    // Owner 1 with holding PT0 selects the big holding. The date is the same reference day the
    // generated births count back from.
    const Encabecamento::Entrada e{1, "PT0", "13", "0", "0,6", "1", QDate(2026, 12, 12)};
    for (auto _ : state)
        benchmark::DoNotOptimize(Encabecamento::CalcularEncabecamento(Arranque::DBase(), e));
}

void Encabecamento_Raw(benchmark::State& state)
{
    // This reads only the birth dates of PT0's valid animals, out of the 20,000 stored there.
    db::Statement s(ligacao(), "SELECT Animais.DtNascimento FROM Animais LEFT JOIN TbSituacoes ON "
                               "Animais.Situacao = TbSituacoes.Codigo WHERE Animais.Proprietario = ? AND "
                               "Animais.Exploracao = ? AND TbSituacoes.Valido = 1");
    for (auto _ : state)
        ler(s, {1, "PT0"});
}

void FichaProprietario_Abrir(benchmark::State& state)
{
    dados();
    for (auto _ : state) {
        // The zero-delay timer is queued before Executar, so it fires once an event loop spins and
        // closes whatever modal widget is active. Without it, a modal window opened by the call
        // would wait for a user. If none is open, it does nothing.
        QTimer::singleShot(0, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        clsFicProprietarios abridor;
        // Owner 1,000 lies within the generated numbers 1 to 2,000.
        abridor.BuscaProprietario = 1000;
        abridor.Executar(false);
    }
}

void FichaProprietario_Raw(benchmark::State& state)
{
    // This reads all 2,000 owners in full plus all 200,000 postal codes sorted by designation.
    db::Statement o(ligacao(), "SELECT * FROM Proprietarios ORDER BY Numero");
    db::Statement c(ligacao(), "SELECT Codigo, Designacao FROM TbCPO ORDER BY Designacao");
    for (auto _ : state) {
        ler(o);
        ler(c);
    }
}

}  // namespace

// Every figure is reported in milliseconds. The Geral captures pass owner 0 and an empty holding,
// meaning no scope.
BENCHMARK(Arvore_Browser)->Unit(benchmark::kMillisecond);
BENCHMARK(Arvore_Ler)->Unit(benchmark::kMillisecond);
BENCHMARK(Arvore_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Seleccao_Browser, Geral, 0, QString())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Seleccao_Raw, Geral, 0, QString())->Unit(benchmark::kMillisecond);
BENCHMARK(Contagens_Agrupadas)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Seleccao_DozeConsultas, Geral, 0, QString())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Seleccao_Browser, Exploracao, 3, QString("PT2"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Seleccao_Raw, Exploracao, 3, QString("PT2"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Seleccao_Browser, ExploracaoGrande, 1, QString("PT0"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Seleccao_Raw, ExploracaoGrande, 1, QString("PT0"))->Unit(benchmark::kMillisecond);
BENCHMARK(Encabecamento_Browser)->Unit(benchmark::kMillisecond);
BENCHMARK(Encabecamento_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(FichaProprietario_Abrir)->Unit(benchmark::kMillisecond);
BENCHMARK(FichaProprietario_Raw)->Unit(benchmark::kMillisecond);
