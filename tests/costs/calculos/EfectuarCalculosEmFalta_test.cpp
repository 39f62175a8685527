/*
 * Tests the daily posting. EfectuarCalculosEmFalta takes the animals that are missing days and a
 * clock. It writes one AnimaisCalculosAutomaticos row per missing day, using the gain as the
 * weight and the holding's daily cost shared among its valid animals, and then rebuilds the totals
 * in AnimaisAcumAuto at today's date. The Posting fixture seeds situations, an owner and holdings
 * A (cost 10) and B (no cost), and dias() reads back one animal's rows. The last test runs the
 * whole chain through Mod_Data::ExecutarCalculosAutomaticos and LerAnimaisEmFalta.
 */
#include "costs/calculos/EfectuarCalculosEmFalta.h"

#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_CalculosAuto.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "tests/costs/JanelasCalculosTeste.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/ScriptedMessages.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A fixed today; hoje() returns it, so every posting sees the same day however long it runs.
const QDate kHoje(2026, 12, 14);

// Defaults: never calculated, gain 0.75, owner 1, holding A, pen 1. Each test overrides only what
// its case needs.
CalculosDiarios::AnimalEmFalta animalEmFalta(const QString& auricular, const QDate& entrada,
                                             const QDate& ultimo = QDate(), const QVariant& ganho = 0.75,
                                             const QString& exploracao = "A", qint32 parque = 1)
{
    CalculosDiarios::AnimalEmFalta a;
    a.Proprietario = 1;
    a.Exploracao = exploracao;
    a.Parque = parque;
    a.Auricular = auricular;
    a.DtEntrada = entrada;
    a.UltDtCalculo = ultimo;
    a.GanhoDiario = ganho;
    return a;
}

class Posting : public ::testing::Test {
protected:
    PastaDadosTeste pasta;
    ScriptedMessages mensagens;  // the posting shows nothing itself

    void SetUp() override
    {
        // Code 90 is valid and 91 is not; only animals in a valid situation count toward a
        // holding's head count.
        pasta.exec("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (90, 'Presente', 1), (91, 'Saiu', 0)");
        pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Dono')");
        exploracao("A", 10);
        exploracao("B", QVariant());
    }
    // A null custo gives a holding with no daily cost, as for B.
    void exploracao(const QString& marca, const QVariant& custo)
    {
        pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao, CustoDiario) VALUES (1, ?, ?, ?)",
                   {marca, "Herdade " + marca, custo});
    }
    // Makes validos animals in situation 90, then outros in situation 91, tagged V plus holding
    // plus index. They only set the head count and are never passed to the posting.
    void animais(const QString& exploracao, int validos, int outros = 0)
    {
        for (int i = 0; i < validos + outros; ++i)
            pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Parque, Situacao) VALUES (?, 1, ?, 1, ?)",
                       {QStringLiteral("V%1%2").arg(exploracao).arg(i), exploracao, i < validos ? 90 : 91});
    }
    // Each row is joined as date|weight|cost|pen, in day order, which is the form the expectations
    // are written in.
    QStringList dias(const QString& auricular)
    {
        QStringList r;
        db::Statement st(Arranque::DBase().connection(),
                         "SELECT DtCalculo, Peso, CustoAdmin, Parque FROM AnimaisCalculosAutomaticos "
                         "WHERE Auricular = ? ORDER BY DtCalculo");
        st.bind(1, auricular);
        while (st.step())
            r << QStringList{st.value(0).toString(), st.value(1).toString(), st.value(2).toString(),
                             st.value(3).toString()}
                     .join(u'|');
        return r;
    }
    int linhas() { return pasta.valor("SELECT COUNT(*) FROM AnimaisCalculosAutomaticos").toInt(); }
    // A Hoje is a callable that returns the date; this one never changes.
    static CalculosDiarios::Hoje hoje()
    {
        return [] { return kHoje; };
    }
};

TEST_F(Posting, DaysPostedPerAnimal)
{
    animais("A", 3);
    const struct {
        const char* caso;
        CalculosDiarios::AnimalEmFalta animal;
        int dias;
        QString primeiro;
    } casos[] = {
        {"calculated yesterday", animalEmFalta("PT1", kHoje.addDays(-30), kHoje.addDays(-1)), 1, "2026-12-14"},
        {"entered ten days ago", animalEmFalta("PT2", kHoje.addDays(-10)), 11, "2026-12-04"},
        {"entered today", animalEmFalta("PT3", kHoje), 1, "2026-12-14"},
        {"back after an absence", animalEmFalta("PT4", kHoje.addDays(-2), kHoje.addDays(-40)), 40, "2026-11-05"},
        {"enters tomorrow", animalEmFalta("PT5", kHoje.addDays(1)), 0, ""},
        {"without an entry date", animalEmFalta("PT6", QDate()), 0, ""},
    };
    // Days run from the day after the last calculation, or else from the entry date, through
    // today. Entering ten days ago gives 11 rows from 2026-12-04. A last calculation 40 days back
    // posts 40 days from 2026-11-05, even though entry was two days ago. A future or missing entry
    // posts nothing.
    for (const auto& c : casos) {
        // Each case posts on its own; rows from earlier cases stay, but dias() filters by tag.
        const auto r = CalculosDiarios::EfectuarCalculosEmFalta({c.animal}, hoje());
        EXPECT_FALSE(r.erro) << c.caso;
        EXPECT_EQ(r.linhas, c.dias) << c.caso;
        const QStringList d = dias(c.animal.Auricular);
        ASSERT_EQ(d.size(), c.dias) << c.caso;
        if (c.dias > 0) {
            // The same weight and cost every day: 10.00 over 3 valid animals.
            EXPECT_EQ(d.first(), c.primeiro + "|0.75|3.33|1") << c.caso;
            EXPECT_EQ(d.last(), "2026-12-14|0.75|3.33|1") << c.caso;
        }
    }
}

TEST_F(Posting, CostPerHeadOfEachHolding)
{
    exploracao("C", 10);
    exploracao("D", 0);
    animais("A", 3, 2);  // animals that left do not count
    animais("D", 2);
    // A holding without valid animals, without a cost, with a cost of 0.
    const auto r = CalculosDiarios::EfectuarCalculosEmFalta(
        {animalEmFalta("PA", kHoje, {}, 1, "A"), animalEmFalta("PB", kHoje, {}, 1, "B"),
         animalEmFalta("PC", kHoje, {}, 1, "C"), animalEmFalta("PD", kHoje, {}, 1, "D"),
         animalEmFalta("PX", kHoje, {}, 1, "X")},
        hoje());
    ASSERT_FALSE(r.erro);
    // Only A has both a cost and valid animals, so 10 over 3 gives 3.33. B has no cost, C has no
    // animals, D costs 0 and X is no holding. Each of these posts a cost of 0 without an error.
    EXPECT_EQ(dias("PA"), QStringList{"2026-12-14|1|3.33|1"});
    for (const char* a : {"PB", "PC", "PD", "PX"})
        EXPECT_EQ(dias(a), QStringList{"2026-12-14|1|0|1"}) << a;
}

TEST_F(Posting, AnExistingDayKeepsItsRow)
{
    pasta.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, Parque, Auricular, DtCalculo, Peso, "
               "CustoAdmin) VALUES (1, 'a', 3, 'pt1', '2026-12-13', 9, 9)");
    const auto r = CalculosDiarios::EfectuarCalculosEmFalta({animalEmFalta("PT1", kHoje.addDays(-2))}, hoje());
    ASSERT_FALSE(r.erro);
    EXPECT_EQ(r.linhas, 2);
    // The stored row spells 'a' and 'pt1' in lower case and uses pen 3, yet it counts as PT1's
    // day: 12-13 is skipped and keeps its own values, leaving two new rows. The posted days carry
    // a cost of 0 because A has no valid animals here.
    EXPECT_EQ(dias("PT1"), (QStringList{"2026-12-12|0.75|0|1", "2026-12-13|9|9|3", "2026-12-14|0.75|0|1"}));
}

TEST_F(Posting, AnEmptyGainCancelsTheWholePosting)
{
    const auto r = CalculosDiarios::EfectuarCalculosEmFalta(
        {animalEmFalta("PT1", kHoje.addDays(-3)), animalEmFalta("PT2", kHoje.addDays(-3), {}, QVariant())}, hoje());
    ASSERT_TRUE(r.erro);
    EXPECT_TRUE(r.erro->text.startsWith("Ocorreu o Erro: "));
    EXPECT_TRUE(r.erro->text.endsWith("\r\n\r\nOperação cancelada!..."));
    EXPECT_EQ(r.erro->title, "Cálculos Diários");
    EXPECT_EQ(r.erro->icon(), msg::Exclamation);
    // No daily rows are kept, not even those for PT1, which has a gain. No totals are written and
    // no transaction is left open.
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM AnimaisAcumAuto").toInt(), 0);
    EXPECT_FALSE(Arranque::DBase().connection().inTransaction());
}

TEST_F(Posting, TotalsRebuiltAtTodayAlsoForAnEmptyList)
{
    pasta.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, Parque, Auricular, DtCalculo, Peso, "
               "CustoAdmin) VALUES (1, 'B', 1, 'OLD', '2026-12-01', 2, 3)");
    auto r = CalculosDiarios::EfectuarCalculosEmFalta({}, hoje());
    ASSERT_FALSE(r.erro);
    EXPECT_EQ(pasta.valor("SELECT PesoEstimado FROM AnimaisAcumAuto WHERE Auricular = 'OLD'").toDouble(), 2);

    animais("A", 2);
    std::vector<CalculosDiarios::Progresso> visto;
    r = CalculosDiarios::EfectuarCalculosEmFalta(
        {animalEmFalta("PT1", kHoje.addDays(-1)), animalEmFalta("PT2", kHoje.addDays(-3), kHoje.addDays(-2))}, hoje(),
        [&](const CalculosDiarios::Progresso& p) { visto.push_back(p); });
    ASSERT_FALSE(r.erro);
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM AnimaisAcumAuto WHERE DtCalculo = '2026-12-14'").toInt(), 2);
    // PT1 posts 12-13 and 12-14 at 10 over 2 valid animals, 5 a day, so its total cost is 10.
    EXPECT_DOUBLE_EQ(pasta.valor("SELECT CustoAdmin FROM AnimaisAcumAuto WHERE Auricular = 'PT1'").toDouble(), 10);
    ASSERT_FALSE(visto.empty());
    EXPECT_EQ(visto.front().proprietario, "Dono [1]");
    EXPECT_EQ(visto.front().exploracao, "Herdade A [A]");
    EXPECT_FALSE(visto.front().emAcumulados);
    EXPECT_TRUE(visto.back().emAcumulados);
    EXPECT_EQ(visto.back().exploracao, "Herdade B");
    EXPECT_DOUBLE_EQ(visto.back().percentagem, 100);
}

TEST_F(Posting, AFailedRebuildKeepsTheRowsAndTheOldTotals)
{
    // The trigger aborts any update of AnimaisAcumAuto, so rebuilding PT1's existing total at
    // 12-10 fails.
    pasta.exec("INSERT INTO AnimaisAcumAuto (Auricular, Proprietario, Exploracao, DtCalculo, PesoEstimado, CustoAdmin) "
               "VALUES ('PT1', 1, 'A', '2026-12-10', 5, 5)");
    pasta.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, Parque, Auricular, DtCalculo, Peso, "
               "CustoAdmin) VALUES (1, 'A', 1, 'PT0', '2026-12-01', 2, 3)");
    pasta.exec("CREATE TEMP TRIGGER recusar BEFORE UPDATE ON AnimaisAcumAuto "
               "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    // There is no entry date but a last calculation two days back, so 12-13 and 12-14 are posted.
    const auto r = CalculosDiarios::EfectuarCalculosEmFalta({animalEmFalta("PT1", {}, kHoje.addDays(-2))}, hoje());
    EXPECT_FALSE(r.erro);
    // Posting and rebuild report separately: the daily rows are kept while erroAcumulados carries
    // the rebuild's failure.
    ASSERT_TRUE(r.erroAcumulados);
    EXPECT_EQ(r.erroAcumulados->title, "Cálculo de Acumulados (Auto)");
    EXPECT_EQ(dias("PT1").size(), 2);
    // The total written before the failure went back with its savepoint.
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM AnimaisAcumAuto").toInt(), 1);
    EXPECT_EQ(pasta.valor("SELECT DtCalculo FROM AnimaisAcumAuto").toString(), "2026-12-10");
    EXPECT_FALSE(Arranque::DBase().connection().inTransaction());
}

TEST_F(Posting, PastMidnightTheLaterAnimalsReachTheNewDay)
{
    int vezes = 0;
    // The first reading of the clock gives today and every later one gives tomorrow, so PT2, read
    // after the change, also reaches 12-15.
    const CalculosDiarios::Hoje relogio = [&] { return ++vezes == 1 ? kHoje : kHoje.addDays(1); };
    const auto r = CalculosDiarios::EfectuarCalculosEmFalta(
        {animalEmFalta("PT1", kHoje.addDays(-1)), animalEmFalta("PT2", kHoje.addDays(-1))}, relogio);
    ASSERT_FALSE(r.erro);
    EXPECT_EQ(dias("PT1").size(), 2);
    EXPECT_EQ(dias("PT2").size(), 3);
}

// A colleague posts the same list first, from another connection: this
// posting adds only what is still missing and fails nothing.
TEST_F(Posting, TwoWorkstationsPostOneList)
{
    // A second connection to the same database file commits PT1's 12-12 and 12-13 before the
    // posting runs.
    db::Connection outra;
    outra.open(Arranque::DBase().connection().path());
    outra.begin();
    for (const char* d : {"2026-12-12", "2026-12-13"})
        outra.execute("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, Parque, Auricular, DtCalculo, "
                      "Peso, CustoAdmin) VALUES (1, 'A', 1, 'PT1', ?, 0.75, 0)",
                      {QString::fromLatin1(d)});
    outra.commit();
    const auto r = CalculosDiarios::EfectuarCalculosEmFalta({animalEmFalta("PT1", kHoje.addDays(-2))}, hoje());
    ASSERT_FALSE(r.erro);
    // Only 12-14 is still missing, so one row is added and the call reports no error.
    EXPECT_EQ(r.linhas, 1);
    EXPECT_EQ(dias("PT1").size(), 3);
}

// The list the trigger makes reads back in the posting's order.
TEST_F(Posting, ReadsTheTriggersList)
{
    // TbProcessar marks holdings A and B. The four animals are inserted out of order and dated
    // from the system date, as the later checks expect.
    pasta.exec("INSERT INTO TbProcessar (Proprietario, Exploracao, Processar) VALUES (1, 'A', 1), (1, 'B', 1)");
    const QString entrada = db::dateToText(QDate::currentDate().addDays(-3));
    for (const auto& [auric, exp, parque] :
         {std::tuple{"PT3", "B", 1}, std::tuple{"PT2", "A", 2}, std::tuple{"PT1", "A", 2}, std::tuple{"PT4", "A", 1}})
        pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Parque, Situacao, DtEntrada, GanhoDiario, "
                   "Sexo) VALUES (?, 1, ?, ?, 90, ?, 1.5, 'F')",
                   {QString::fromLatin1(auric), QString::fromLatin1(exp), parque, entrada});
    // PT1 already has a calculated day at its entry date, so it reads back with UltDtCalculo set;
    // the other animals have none.
    pasta.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, Parque, Auricular, DtCalculo) "
               "VALUES (1, 'A', 2, 'PT1', ?)",
               {entrada});

    struct Janelas : JanelasCalculosTeste {
        std::vector<CalculosDiarios::AnimalEmFalta> lidos;
        // The override reads the list from the table it is handed and keeps it for the checks
        // below.
        void pedirCalculos(const QString& tabela) override { lidos = CalculosDiarios::LerAnimaisEmFalta(tabela); }
    } janelas;
    Mod_Data::ExecutarCalculosAutomaticos(janelas);
    QStringList ordem;
    for (const auto& a : janelas.lidos)
        ordem << a.Exploracao + QString::number(a.Parque) + a.Auricular;
    // The list reads back ordered by holding, pen and tag, whatever the insert order.
    EXPECT_EQ(ordem, (QStringList{"A1PT4", "A2PT1", "A2PT2", "B1PT3"}));
    ASSERT_EQ(janelas.lidos.size(), 4u);
    const auto& pt1 = janelas.lidos[1];
    EXPECT_EQ(pt1.UltDtCalculo, QDate::currentDate().addDays(-3));
    EXPECT_EQ(pt1.DtEntrada, QDate::currentDate().addDays(-3));
    EXPECT_EQ(pt1.GanhoDiario.toDouble(), 1.5);
    EXPECT_EQ(pt1.Sexo, "F");
    // PT4 has no calculated day, so its last calculation date is invalid.
    EXPECT_FALSE(janelas.lidos[0].UltDtCalculo.isValid());
}

}  // namespace
