// The automatic daily calculations on an office folder: 100,000 valid
// animals of processed holdings and their daily rows (HXR_DIAS days each,
// 100 by default: 10 million rows), each figure beside raw SQLite on the
// same rows in the same run: the check for due calculations (first and
// kept), the list of the animals due, both rebuilds of the running totals,
// a posting of 5,000 animals x 365 days in one transaction, and the stay
// listing of the whole folder.

#include "core/ProgramState.h"
#include "costs/calculos/EfectuarCalculosEmFalta.h"
#include "costs/calculos/Permanencias.h"
#include "costs/calculos/clsVerificarAcumulados.h"
#include "data/lookups/Mod_Data_CalculosAuto.h"
#include "data/lookups/Relogio.h"
#include "data/upgrade/CamposAnimais.h"
#include "data/upgrade/IndicesTotais.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/PastaGerada.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// 100,000 animals over the 500 holdings made below: 200 animals per holding.
const int kAnimais = 100000;

// qEnvironmentVariableIntValue answers 0 when HXR_DIAS is unset or not a number, so any value of 0
// or less gives 100 days, and 100,000 animals x 100 days is 10 million daily rows.
int dias()
{
    const int d = qEnvironmentVariableIntValue("HXR_DIAS");
    return d > 0 ? d : 100;
}

struct Dados {
    // An empty generated folder: every table is filled by the constructor below.
    PastaGerada pasta{gerador::Predefinicao::Vazia};

    Dados()
    {
        db::Connection& c = Arranque::Dados().connection();
        // Adds the Chip field to Animais before the inserts; the raw stay listing reads a.Chip.
        mod_VerEstruturas::AdicionarCampoAnimaisChip(Arranque::DBase());
        // Ten million rows go in by key order with a large page cache, and
        // the totals' indexes are built by sorting them afterwards: inserted
        // one by one in animal order the fill took hours. The work then runs
        // with the cache the program sets.
        const QVariant cache = c.scalar("PRAGMA cache_size");
        // A negative cache_size counts KiB: 1,048,576 KiB is 1 GiB of page cache for the fill.
        c.execute("PRAGMA cache_size = -1048576");
        // Every insert below goes in this one transaction, committed before the indexes are built.
        db::Transaction t(c);
        // OR IGNORE leaves a situation with code 90 as it is if the folder already has one; the
        // animals below all take code 90.
        c.execute("INSERT OR IGNORE INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (90, 'Presente', 1)");
        // i runs 0 to 499: 500 holdings named PT0 to PT499, the owner being 1 + i % 100, so owners
        // 1 to 100 have five holdings each: i 0, 100, 200, 300 and 400 all belong to owner 1.
        c.execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 499) "
                  "INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao, CustoDiario) "
                  "SELECT 1 + i % 100, 'PT' || i, 'Exploracao ' || i, 25 FROM n");
        // Every holding is marked Processar = 1, so the checks and the list take in every animal.
        c.execute("INSERT INTO TbProcessar (Proprietario, Exploracao, Processar) "
                  "SELECT Proprietario, Exploracao, 1 FROM Exploracoes");
        // Everybody calculated up to the reference date, totals and all:
        // nothing is due.
        const QDate hoje = Relogio::Hoje();
        // Animal i gets the tag 'PT' and i in nine digits and lives at holding PT(i % 500) of
        // owner 1 + (i % 500) % 100, the owner that holding was made with: i 1234 goes to PT234 of
        // owner 35. It entered dias() days before the reference date and was born 400 days before
        // it.
        c.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                 "INSERT INTO Animais (Auricular, Sexo, Situacao, Proprietario, Exploracao, Parque, "
                                 "DtNascimento, DtEntrada, GanhoDiario, PesoEntrada, PrecoCompra) "
                                 "SELECT 'PT' || printf('%09d', i), 'M', 90, 1 + (i % 500) % 100, 'PT' || (i % 500), "
                                 "1, date(?1, '-400 days'), date(?1, '-' || ?2 || ' days'), 0.8, 250, 600 FROM n")
                      .arg(kAnimais - 1),
                  {db::dateToText(hoje), dias()});
        // k runs 0 to dias() - 1, one row per day per animal ending at the reference date: with
        // 100 days, 100 rows each and 10,000,000 in all.
        c.execute(QStringLiteral("WITH RECURSIVE d(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM d WHERE k < ?2 - 1) "
                                 "INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, DtCalculo, "
                                 "Auricular, Parque, Peso, CustoAdmin) SELECT a.Proprietario, a.Exploracao, "
                                 "date(?1, '-' || d.k || ' days'), a.Auricular, 1, 0.8, 0.25 FROM Animais a, d "
                                 "ORDER BY a.Proprietario, a.Exploracao, d.k DESC, a.Auricular"),
                  {db::dateToText(hoje), dias()});
        // Ten extra-cost rows per animal, 1 to 10 days before the reference date: 1,000,000 rows.
        c.execute(QStringLiteral("WITH RECURSIVE d(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM d WHERE k < 10) "
                                 "INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, "
                                 "DtLancamento, Auricular, CustoExtras, CustoAlimentacao) SELECT a.Proprietario, "
                                 "a.Exploracao, 1, date(?1, '-' || d.k || ' days'), a.Auricular, 0.1, 1.5 "
                                 "FROM Animais a, d"),
                  {db::dateToText(hoje)});
        // The totals are grouped from the daily rows, so every animal's DtCalculo is the reference
        // date (k = 0) and its sums cover all its days.
        c.execute("INSERT INTO AnimaisAcumAuto (Auricular, Proprietario, Exploracao, DtCalculo, PesoEstimado, "
                  "CustoAdmin) SELECT Auricular, Proprietario, Exploracao, Max(DtCalculo), Sum(Peso), Sum(CustoAdmin) "
                  "FROM AnimaisCalculosAutomaticos GROUP BY Proprietario, Exploracao, Auricular");
        t.commit();
        // The totals' indexes are built after the commit, from the filled tables.
        mod_VerEstruturas::AdicionarIndicesTotais(Arranque::DBase());
        // Sets back the cache size read before the fill.
        c.execute("PRAGMA cache_size = " + cache.toString());
    }
};

Dados& dados()
{
    static Dados d;
    return d;
}

// Calls dados() first, so the first benchmark to take the connection builds the folder before its
// loop starts.
db::Connection& ligacao()
{
    dados();
    return Arranque::Dados().connection();
}

// The calculations' window hooks with nothing shown and nothing waited on. pedirCalculos keeps the
// row count of the table it is handed, which Lista_Programa reports.
struct JanelasBench : Mod_Data::JanelasCalculos {
    int animais = 0;
    void deixarCorrerEventos() override {}
    bool outraJanelaAberta() const override { return false; }
    bool principalMinimizada() const override { return false; }
    void mostrarOcupado(bool) override {}
    void pedirCalculos(const QString& tabela) override
    {
        // The table name is quoted before it goes into the SQL.
        animais = Arranque::Dados().connection().scalar("SELECT COUNT(*) FROM " + db::Database::quote(tabela)).toInt();
    }
    void recalcularAcumulados() override {}
};

// Steps every row, reading every value; answers the rows.
int esvaziar(db::Statement& s)
{
    // Reset first, so the same prepared statement can be stepped from its first row on every call.
    s.reset();
    int linhas = 0;
    for (; s.step(); ++linhas)
        for (int c = 0; c < s.columnCount(); ++c)
            benchmark::DoNotOptimize(s.value(c));
    return linhas;
}

// A write to this connection's own space, so that the kept answer is let go.
void mexer()
{
    // A TEMP table lives in this connection's own temporary schema; IF NOT EXISTS lets every later
    // call just add a row.
    ligacao().execute("CREATE TEMP TABLE IF NOT EXISTS bench_mexer (x)");
    ligacao().execute("INSERT INTO bench_mexer VALUES (1)");
}

void Verificacao_Primeira(benchmark::State& state)
{
    ligacao();
    JanelasBench j;
    // Only the check is timed; the write before each check is paused out.
    for (auto _ : state) {
        state.PauseTiming();
        mexer();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Mod_Data::CalculosAutoEmDia(j));
    }
}

void Verificacao_Repetida(benchmark::State& state)
{
    ligacao();
    JanelasBench j;
    // One untimed write and check before the loop, so the loop times only checks that can reuse
    // the answer the first one left.
    mexer();
    Mod_Data::CalculosAutoEmDia(j);
    for (auto _ : state)
        benchmark::DoNotOptimize(Mod_Data::CalculosAutoEmDia(j));
}

void Verificacao_Raw(benchmark::State& state)
{
    // EXISTS stops at the first animal due. With every total dated the reference date none is due,
    // so the whole join is searched.
    db::Statement s(ligacao(),
                    "SELECT EXISTS (SELECT 1 FROM Animais a LEFT JOIN AnimaisAcumAuto acum ON a.Exploracao = "
                    "acum.Exploracao AND a.Proprietario = acum.Proprietario AND a.Auricular = acum.Auricular "
                    "LEFT JOIN TbSituacoes s ON a.Situacao = s.Codigo LEFT JOIN TbProcessar p ON a.Exploracao = "
                    "p.Exploracao AND a.Proprietario = p.Proprietario WHERE a.DtEntrada <= ?1 AND (acum.DtCalculo "
                    "< ?2 OR acum.DtCalculo IS NULL) AND s.Valido = 1 AND p.Processar = 1)");
    // ?1 is the current date and time, compared with DtEntrada; ?2 is today's date, compared with
    // the totals' DtCalculo.
    s.bindAll({db::dateTimeToText(Relogio::Agora()), db::dateToText(Relogio::Hoje())});
    for (auto _ : state)
        esvaziar(s);
}

void Lista_Programa(benchmark::State& state)
{
    ligacao();
    JanelasBench j;
    for (auto _ : state)
        Mod_Data::ExecutarCalculosAutomaticos(j);
    // The rows of the table handed to pedirCalculos on the last run.
    state.counters["animais"] = j.animais;
}

// The list as a plain grouping of every daily row.
void Lista_RawAgrupada(benchmark::State& state)
{
    // HAVING keeps the animals whose latest daily row is before ?1, or that have none; after the
    // fill every animal's latest row is the reference date, so none pass.
    db::Statement s(ligacao(),
                    "SELECT a.Auricular, Max(c.DtCalculo) FROM Animais a LEFT JOIN AnimaisCalculosAutomaticos c "
                    "ON a.Auricular = c.Auricular AND a.Proprietario = c.Proprietario AND a.Exploracao = "
                    "c.Exploracao LEFT JOIN TbSituacoes s ON a.Situacao = s.Codigo LEFT JOIN TbProcessar p ON "
                    "a.Exploracao = p.Exploracao AND a.Proprietario = p.Proprietario WHERE s.Valido = 1 AND "
                    "p.Processar = 1 GROUP BY a.Auricular HAVING Max(c.DtCalculo) < ?1 OR Max(c.DtCalculo) IS NULL");
    s.bindAll({db::dateToText(Relogio::Hoje())});
    for (auto _ : state)
        esvaziar(s);
}

// Auto picks ExecutarAuto or ExecutarLanc when the template is instantiated. The transaction is
// rolled back untimed, so every iteration starts from the same totals.
template <bool Auto>
void Acumulados_Programa(benchmark::State& state)
{
    ligacao();
    for (auto _ : state) {
        db::Transaction t(ligacao());
        clsVerificarAcumulados c;
        benchmark::DoNotOptimize(Auto ? c.ExecutarAuto(true) : c.ExecutarLanc(true));
        state.PauseTiming();
        t.rollback();
        state.ResumeTiming();
    }
}

template <bool Auto>
void Acumulados_RawReagrupar(benchmark::State& state)
{
    // The automatic totals group by owner, holding and tag; the posted ones also group by Parque
    // and take the latest DtLancamento.
    const QString sql =
        Auto ? QStringLiteral("INSERT INTO AnimaisAcumAuto (Auricular, Proprietario, Exploracao, DtCalculo, "
                              "PesoEstimado, CustoAdmin) SELECT Auricular, Proprietario, Exploracao, Max(DtCalculo), "
                              "Sum(Peso), Sum(CustoAdmin) FROM AnimaisCalculosAutomaticos "
                              "GROUP BY Proprietario, Exploracao, Auricular")
             : QStringLiteral("INSERT INTO AnimaisAcumLanc (Auricular, Proprietario, Exploracao, Parque, DtCalculo, "
                              "CustoExtras, CustoAlimentacao) SELECT Auricular, Proprietario, Exploracao, Parque, "
                              "Max(DtLancamento), Sum(CustoExtras), Sum(CustoAlimentacao) "
                              "FROM AnimaisLancamentosDiarios GROUP BY Proprietario, Exploracao, Parque, Auricular");
    ligacao();
    for (auto _ : state) {
        db::Transaction t(ligacao());
        // The old totals are deleted and grouped again inside the transaction; the rollback below
        // restores them.
        ligacao().execute(Auto ? "DELETE FROM AnimaisAcumAuto" : "DELETE FROM AnimaisAcumLanc");
        ligacao().execute(sql);
        state.PauseTiming();
        t.rollback();
        state.ResumeTiming();
    }
}

// Five thousand animals of owner 900 at holding NOVA, tagged NV00000000 to NV00004999, that
// entered 364 days before the reference date: 365 days each, the reference date included,
// 1,825,000 rows.
std::vector<CalculosDiarios::AnimalEmFalta> cincoMil()
{
    std::vector<CalculosDiarios::AnimalEmFalta> r;
    const QDate hoje = Relogio::Hoje();
    for (int i = 0; i < 5000; ++i) {
        CalculosDiarios::AnimalEmFalta a;
        a.Proprietario = 900;
        a.Exploracao = QStringLiteral("NOVA");
        a.Parque = 1;
        a.Auricular = QStringLiteral("NV%1").arg(i, 8, 10, QChar(u'0'));
        a.DtEntrada = hoje.addDays(-364);
        a.GanhoDiario = 0.8;
        r.push_back(a);
    }
    return r;
}

// 1,825,000 rows and the totals rebuilt, committed; the rows go afterwards.
void Gravacao_Programa(benchmark::State& state)
{
    ligacao();
    const auto animais = cincoMil();
    for (auto _ : state) {
        // Relogio::Hoje is handed as a function, not as a date.
        const auto r = CalculosDiarios::EfectuarCalculosEmFalta(animais, Relogio::Hoje);
        state.counters["linhas"] = r.linhas;
        state.PauseTiming();
        // Owner 900 has only these animals, so the untimed deletes leave the folder as the fill
        // made it for the next iteration.
        ligacao().execute("DELETE FROM AnimaisCalculosAutomaticos WHERE Proprietario = 900");
        ligacao().execute("DELETE FROM AnimaisAcumAuto WHERE Proprietario = 900");
        state.ResumeTiming();
    }
}

// The same rows through one statement prepared once, in one transaction.
void Gravacao_Raw(benchmark::State& state)
{
    ligacao();
    const auto animais = cincoMil();
    for (auto _ : state) {
        {
            db::Transaction t(ligacao());
            db::Statement s(ligacao(), "INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, DtCalculo, "
                                       "Auricular, Parque, Peso, CustoAdmin) VALUES (?, ?, ?, ?, ?, ?, ?)");
            for (const auto& a : animais)
                for (QDate d = a.DtEntrada; d <= Relogio::Hoje(); d = d.addDays(1)) {
                    s.reset();
                    s.bindAll({a.Proprietario, a.Exploracao, d, a.Auricular, a.Parque, 0.8, 0.0});
                    s.execute();
                }
            t.commit();
        }
        state.PauseTiming();
        // Only the daily rows are deleted: this path writes no totals.
        ligacao().execute("DELETE FROM AnimaisCalculosAutomaticos WHERE Proprietario = 900");
        state.ResumeTiming();
    }
}

void Permanencias_Programa(benchmark::State& state)
{
    ligacao();
    Permanencias::Criterios c;
    c.DtRef = Relogio::Hoje();
    // DiasPerm 0 and DiasVida 1 match the raw query's conditions: entered on or before the
    // reference date, and born at least one day before it.
    c.DiasPerm = 0;
    c.DiasVida = 1;
    for (auto _ : state) {
        const auto t = Permanencias::Construir(c);
        // The rows of the listing built on the last run.
        state.counters["animais"] = t->Registos();
    }
}

// The listing's rows and sums as one query, stepped: the valid animals with
// their owner's and pen's names, each joined to its sums to the date at its
// present owner and holding, both grouped over every daily row.
void Permanencias_Raw(benchmark::State& state)
{
    // ?1 is the reference date throughout; julianday differences measure days, and an animal with
    // no entry or birth date passes that condition.
    db::Statement s(ligacao(),
                    "SELECT a.Auricular, a.DtNascimento, a.NumCasa, a.Sexo, a.Raca, a.Aptidao, a.Proprietario, "
                    "a.Exploracao, a.Parque, a.DtEntrada, p.Nome, q.Designacao, a.PesoEntrada, a.Chip, "
                    "a.PrecoCompra, c.peso, c.admin, l.extras, l.alim FROM Animais a JOIN TbSituacoes s ON "
                    "a.Situacao = s.Codigo LEFT JOIN Proprietarios p ON a.Proprietario = p.Numero LEFT JOIN "
                    "Parques q ON a.Proprietario = q.Proprietario AND a.Exploracao = q.Exploracao AND a.Parque "
                    "= q.Numero LEFT JOIN (SELECT Proprietario, Exploracao, Auricular, Sum(Peso) AS peso, "
                    "Sum(CustoAdmin) AS admin FROM AnimaisCalculosAutomaticos WHERE DtCalculo <= ?1 GROUP BY "
                    "Proprietario, Exploracao, Auricular) c ON c.Proprietario = a.Proprietario AND c.Exploracao "
                    "= a.Exploracao AND c.Auricular = a.Auricular LEFT JOIN (SELECT Proprietario, Exploracao, "
                    "Auricular, Sum(CustoExtras) AS extras, Sum(CustoAlimentacao) AS alim FROM "
                    "AnimaisLancamentosDiarios WHERE DtLancamento <= ?1 GROUP BY Proprietario, Exploracao, "
                    "Auricular) l ON l.Proprietario = a.Proprietario AND l.Exploracao = a.Exploracao AND "
                    "l.Auricular = a.Auricular WHERE s.Valido = 1 AND (a.DtEntrada IS NULL OR "
                    "julianday(?1) - julianday(date(a.DtEntrada)) >= 0) AND (a.DtNascimento IS NULL OR "
                    "julianday(?1) - julianday(date(a.DtNascimento)) >= 1) ORDER BY a.Auricular");
    s.bindAll({db::dateToText(Relogio::Hoje())});
    for (auto _ : state)
        state.counters["animais"] = esvaziar(s);
}

}  // namespace

// The lighter checks use the library's own iteration counts; the others run a fixed number of
// times, one for the rebuilds, the postings and the listing.
BENCHMARK(Verificacao_Primeira)->Unit(benchmark::kMillisecond);
// Microseconds for the repeated check, which reuses the answer kept by the first.
BENCHMARK(Verificacao_Repetida)->Unit(benchmark::kMicrosecond);
BENCHMARK(Verificacao_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(Lista_Programa)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Lista_RawAgrupada)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Acumulados_Programa<true>)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Acumulados_RawReagrupar<true>)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Acumulados_Programa<false>)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Acumulados_RawReagrupar<false>)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Gravacao_Programa)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Gravacao_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Permanencias_Programa)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Permanencias_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);
