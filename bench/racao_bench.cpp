// The daily feed loads on the office folder (200 owners, 400 holdings,
// 100,000 animals) grown to about 2,000,000 animal postings (31 days of
// every animal present) and a year of pen days on every pen: opening the
// load window, posting 50 pens of 100 animals (with every running total
// rebuilt, as the posting does), the history's one-year cross table, and
// 100,000 pen days listed; beside each, raw SQLite doing the same work.

#include "bench/support/EscritorioGerado.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "controls/grid/GrelhaGrupos.h"
#include "core/ProgramState.h"
#include "costs/feed/GravacaoRacaoDiaria.h"
#include "costs/feed/fCalculosDiarios.h"
#include "costs/feed/fRacaoDiaria.h"
#include "costs/feed/fRacaoDiariaH.h"
#include "data/lookups/Relogio.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Fifty pens of 100 animals give 5,000 animals posted per iteration.
constexpr int kParquesPostados = 50;
constexpr int kAnimaisPorParque = 100;
constexpr int kListados = 100000;

// Unlike the other file, this does not fill the folder first. Every benchmark calls dados() before
// using it.
db::Connection& ligacao()
{
    return Arranque::Dados().connection();
}

struct Dados {
    EscritorioGerado pasta;
    // This is read once at construction, and every posting day and listed range below counts from
    // it.
    QDate hoje = Relogio::Hoje();
    int parques = 0;
    int diasListados = 0;

    Dados()
    {
        db::Connection& c = ligacao();
        db::Transaction t(c);
        // OR IGNORE leaves an existing row with code 90 as it was. The generated pens' animals use
        // this code.
        c.execute("INSERT OR IGNORE INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (90, 'Presente', 1)");
        // Thirty-one days of shares of every animal present.
        c.execute("WITH RECURSIVE d(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM d WHERE k < 31) "
                  "INSERT OR IGNORE INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, DtLancamento, "
                  "Auricular, CustoExtras, CustoAlimentacao, PrecoTotal) SELECT a.Proprietario, a.Exploracao, a.Parque, "
                  "date(?1, '-' || (d.k + 40) || ' days'), a.Auricular, 0.1, 1.5, 1.6 FROM Animais a "
                  "JOIN TbSituacoes s ON s.Codigo = a.Situacao AND s.Valido = 1, d",
                  {db::dateToText(hoje)});
        // A year of loads on every pen.
        c.execute("WITH RECURSIVE d(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM d WHERE k < 364) "
                  "INSERT OR IGNORE INTO DiarioParque (Proprietario, Exploracao, Parque, Dia, PesoRacao, PrecoRacao, "
                  "ValorRacao, ValorExtras) SELECT p.Proprietario, p.Exploracao, p.Numero, date(?1, '-' || d.k || "
                  "' days'), 120, 0.3, 36, 2 FROM Parques p, d",
                  {db::dateToText(hoje)});
        // The pens posted: 50 of 100 animals each, at an owner of their own.
        c.execute("INSERT INTO Proprietarios (Numero, Nome) VALUES (9000, 'Engorda')");
        // The posted pens live under owner 9000, so limparPostagem can delete exactly their rows.
        c.execute("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (9000, 'ENG1', 'Engorda')");
        // `%1` becomes 50, so i runs from 1 to 50 and pens 1 to 50 are created with a feed price
        // of 0.3.
        c.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                 "INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao, PrecoRacao) "
                                 "SELECT 9000, 'ENG1', i, 'Engorda ' || i, 0.3 FROM n")
                      .arg(kParquesPostados));
        // `%1` becomes 4,999 and `%2` becomes 100, so i runs from 0 to 4,999 and pen 1 + i / 100
        // puts i = 0 to 99 in pen 1 and i = 4,900 to 4,999 in pen 50.
        c.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                 "INSERT INTO Animais (Auricular, Proprietario, Exploracao, Parque, Situacao, Sexo) "
                                 "SELECT 'ENG' || printf('%08d', i), 9000, 'ENG1', 1 + i / %2, 90, 'M' FROM n")
                      .arg(kParquesPostados * kAnimaisPorParque - 1)
                      .arg(kAnimaisPorParque));
        t.commit();
        // The count includes the 50 posted pens, since it runs after they were inserted.
        parques = c.scalar("SELECT COUNT(*) FROM Parques").toInt();
        // This is a ceiling division. With 850 pens, (100,000 + 849) / 850 = 118 days, about
        // 100,300 pen rows when every pen has a row for each day.
        diasListados = (kListados + parques - 1) / parques;
        // The counts are printed once, during setup, so they cost no timed work.
        std::fprintf(stderr, "%d pens, %lld postings, %lld pen days\n", parques,
                     c.scalar("SELECT COUNT(*) FROM AnimaisLancamentosDiarios").toLongLong(),
                     c.scalar("SELECT COUNT(*) FROM DiarioParque").toLongLong());
    }
};

Dados& dados()
{
    static Dados d;
    return d;
}

// It resets and steps only and binds nothing, so the statement runs with whatever values were
// bound before the loop.
void esvaziar(db::Statement& s)
{
    s.reset();
    while (s.step())
        for (int c = 0; c < s.columnCount(); ++c)
            benchmark::DoNotOptimize(s.value(c));
}

// --- Opening the load window ----------------------------------------------

void Janela_Abrir(benchmark::State& state)
{
    // A new window is constructed every iteration, so its whole construction is timed. The counter
    // keeps the last window's row count.
    dados();
    int linhas = 0;
    for (auto _ : state) {
        fRacaoDiaria janela;
        linhas = janela.findChild<GrelhaFlex*>("Grelha")->flexGrid()->Rows();
    }
    state.counters["linhas"] = linhas;
}

void Janela_Abrir_Raw(benchmark::State& state)
{
    dados();
    // There is one row per pen, with a correlated count of its valid animals, ordered by owner,
    // holding and pen number (columns 1, 3 and 5).
    db::Statement s(ligacao(),
                    "SELECT pr.Numero, pr.Nome, e.Exploracao, e.Designacao, p.Numero, p.Designacao, p.PrecoRacao, "
                    "(SELECT COUNT(*) FROM Animais a JOIN TbSituacoes s ON s.Codigo = a.Situacao WHERE s.Valido = 1 "
                    "AND a.Proprietario = p.Proprietario AND a.Exploracao = p.Exploracao AND a.Parque = p.Numero) "
                    "FROM Proprietarios pr JOIN Exploracoes e ON e.Proprietario = pr.Numero JOIN Parques p "
                    "ON p.Proprietario = e.Proprietario AND p.Exploracao = e.Exploracao ORDER BY 1, 3, 5");
    for (auto _ : state)
        esvaziar(s);
}

// --- Posting 50 pens x 100 animals ----------------------------------------

std::vector<RacaoDiaria::LinhaParque> parquesPostados()
{
    // One line is built for each posted pen, owner 9000 on ENG1, numbered 1 to 50.
    std::vector<RacaoDiaria::LinhaParque> r;
    for (int p = 1; p <= kParquesPostados; ++p)
        r.push_back({9000, QStringLiteral("ENG1"), p, 0.30, 250, 5, true});
    return r;
}

void limparPostagem(const QDate& dia)
{
    // Only owner 9000's rows for that day are removed, so the seeded postings and other owners'
    // pen days stay.
    ligacao().execute("DELETE FROM AnimaisLancamentosDiarios WHERE Proprietario = 9000 AND DtLancamento = ?", {dia});
    ligacao().execute("DELETE FROM DiarioParque WHERE Proprietario = 9000 AND Dia = ?", {dia});
}

void Postar(benchmark::State& state)
{
    Dados& d = dados();
    // The default locale is set once, before the timed loop.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    const auto linhas = parquesPostados();
    for (auto _ : state) {
        const auto r = RacaoDiaria::Gravar(d.hoje, linhas, false);
        // The counter reports how many shares the last posting wrote.
        state.counters["quotas"] = r.animais;
        // The cleanup runs untimed, so every iteration posts onto the same empty day.
        state.PauseTiming();
        limparPostagem(d.hoje);
        state.ResumeTiming();
    }
}

// The same shares and pen days through statements prepared once, and every
// running total regrouped, in one transaction.
void Postar_Raw(benchmark::State& state)
{
    Dados& d = dados();
    for (auto _ : state) {
        {
            // The braces make the transaction commit and end before timing pauses. The three
            // statements are prepared once per iteration, and that preparation is timed.
            db::Transaction t(ligacao());
            db::Statement animais(ligacao(), "SELECT a.Auricular FROM Animais a JOIN TbSituacoes s ON s.Codigo = "
                                             "a.Situacao WHERE s.Valido = 1 AND a.Proprietario = 9000 AND "
                                             "a.Exploracao = 'ENG1' AND a.Parque = ?");
            // Each pen's 75 of feed (250 × 0.3) and 5 of extras spread over its 100 animals give
            // shares of 0.75 and 0.05, 0.8 in all.
            db::Statement quota(ligacao(), "INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, "
                                           "DtLancamento, Auricular, CustoExtras, CustoAlimentacao, PrecoTotal) "
                                           "VALUES (9000, 'ENG1', ?, ?, ?, 0.05, 0.75, 0.8)");
            db::Statement diario(ligacao(), "INSERT INTO DiarioParque (Proprietario, Exploracao, Parque, Dia, "
                                            "PesoRacao, PrecoRacao, ValorRacao, ValorExtras) VALUES "
                                            "(9000, 'ENG1', ?, ?, 250, 0.3, 75, 5)");
            for (int p = 1; p <= kParquesPostados; ++p) {
                animais.reset();
                animais.bindAll({p});
                // The selected animal's tag is inserted while the select is still stepping. That
                // gives 100 shares per pen and 5,000 per iteration.
                while (animais.step()) {
                    quota.reset();
                    quota.bindAll({p, d.hoje, animais.value(0)});
                    quota.execute();
                }
                diario.reset();
                diario.bindAll({p, d.hoje});
                diario.execute();
            }
            // Every running total is rebuilt from all postings, about 2,000,000 seeded plus 5,000
            // new. A seeded animal ends with 31 × 1.5 = 46.5 feed, 31 × 0.1 = 3.1 extras and its
            // latest day 41 days back. A posted animal ends with 0.75, 0.05 and today.
            ligacao().execute("DELETE FROM AnimaisAcumLanc");
            ligacao().execute("INSERT INTO AnimaisAcumLanc (Auricular, Proprietario, Exploracao, Parque, DtCalculo, "
                              "CustoExtras, CustoAlimentacao) SELECT Auricular, Proprietario, Exploracao, Parque, "
                              "Max(DtLancamento), Sum(CustoExtras), Sum(CustoAlimentacao) FROM "
                              "AnimaisLancamentosDiarios GROUP BY Proprietario, Exploracao, Parque, Auricular");
            t.commit();
        }
        state.PauseTiming();
        limparPostagem(d.hoje);
        state.ResumeTiming();
    }
}

// --- The history's one-year cross table -----------------------------------

void Historico_Ano(benchmark::State& state)
{
    Dados& d = dados();
    // The window and its filters are set up once, untimed. Each iteration times one click of
    // bCalcular.
    fRacaoDiariaH janela;
    // The range from -364 days to today covers the 365 seeded days inclusive.
    janela.findChild<QDateEdit*>("DtInf")->setDate(d.hoje.addDays(-364));
    janela.findChild<QDateEdit*>("DtSup")->setDate(d.hoje);
    janela.findChild<QComboBox*>("Calcular")->setCurrentIndex(1);
    FlexGrid* g = janela.findChild<GrelhaFlex*>("Grelha")->flexGrid();
    for (auto _ : state)
        janela.findChild<QPushButton*>("bCalcular")->click();
    // The grid's shape after the last click is recorded.
    state.counters["linhas"] = g->Rows();
    state.counters["colunas"] = g->Cols();
}

void Historico_Ano_Raw(benchmark::State& state)
{
    Dados& d = dados();
    db::Statement s(ligacao(), "SELECT Proprietario, Exploracao, Parque, Dia, Sum(ValorRacao) FROM DiarioParque "
                               "WHERE Dia >= ? AND Dia <= ? GROUP BY Proprietario, Exploracao, Parque, Dia "
                               "ORDER BY Proprietario, Exploracao, Parque, Dia");
    // The range is bound once, outside the loop, and esvaziar resets the statement without binding
    // again.
    s.bindAll({d.hoje.addDays(-364), d.hoje});
    for (auto _ : state)
        esvaziar(s);
}

// --- 100,000 pen days listed ----------------------------------------------

void Listagem_100000(benchmark::State& state)
{
    Dados& d = dados();
    fCalculosDiarios janela;
    // Starting at 1 - diasListados days makes the inclusive range exactly diasListados days long.
    // With 118, it runs from 117 days back to today.
    janela.findChild<QDateEdit*>("DtInf")->setDate(d.hoje.addDays(1 - d.diasListados));
    janela.findChild<QDateEdit*>("DtSup")->setDate(d.hoje);
    FlexGrid* g = janela.findChild<GrelhaGrupos*>("Grelha")->FlexGrid();
    for (auto _ : state)
        janela.findChild<QPushButton*>("bListar")->click();
    // As with the tree grid, one row is subtracted from the count.
    state.counters["linhas"] = g->Rows() - 1;
}

void Listagem_100000_Raw(benchmark::State& state)
{
    Dados& d = dados();
    // The computed columns give 120 × 0.3 = 36 for the seeded feed value and 36 + 2 = 38 with
    // extras. The LEFT JOINs keep pen days that lack an owner or pen row.
    db::Statement s(ligacao(),
                    "SELECT d.*, p.Nome, q.Designacao, d.PesoRacao * d.PrecoRacao, d.PesoRacao * d.PrecoRacao + "
                    "d.ValorExtras FROM DiarioParque d LEFT JOIN Proprietarios p ON d.Proprietario = p.Numero "
                    "LEFT JOIN Parques q ON d.Parque = q.Numero AND d.Exploracao = q.Exploracao AND d.Proprietario = "
                    "q.Proprietario WHERE d.Dia >= ? AND d.Dia <= ? ORDER BY d.Proprietario, d.Exploracao, d.Parque, "
                    "d.Dia");
    s.bindAll({d.hoje.addDays(1 - d.diasListados), d.hoje});
    for (auto _ : state)
        esvaziar(s);
}

}  // namespace

// Each benchmark runs a fixed small number of iterations instead of one chosen by the library.
BENCHMARK(Janela_Abrir)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Janela_Abrir_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Postar)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Postar_Raw)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Historico_Ano)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Historico_Ano_Raw)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Listagem_100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Listagem_100000_Raw)->Unit(benchmark::kMillisecond)->Iterations(2);
