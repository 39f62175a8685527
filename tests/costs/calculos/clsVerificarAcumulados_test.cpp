/*
 * Checks clsVerificarAcumulados, which keeps per-animal totals of the automatic calculations in
 * AnimaisAcumAuto and per-pen totals of the daily postings in AnimaisAcumLanc. The fixture inserts
 * source rows and builds the class with a Percentagem callback that records each progress report
 * in eventos. AnimaisAcumAuto is compared with a plain GROUP BY over the source. ExecutarAuto and
 * ExecutarLanc take a flag for all groups; with false, only the group named by the Proprietario,
 * Exploracao, Auricular and Parque members is done. A failure returns false and keeps its message
 * in falha() rather than showing it.
 */
#include "costs/calculos/clsVerificarAcumulados.h"

#include "core/ProgramState.h"
#include "platform/db/Transaction.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/ScriptedMessages.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// One progress report as Percentagem passes it: the share done and the group reached.
struct Evento {
    double percentagem;
    qint32 proprietario;
    QString exploracao;
    qint32 parque;
    QString auricular;
};

class Acumulados : public ::testing::Test {
protected:
    PastaDadosTeste pasta;
    ScriptedMessages mensagens;  // the class shows nothing itself
    std::vector<Evento> eventos;

    void calculo(qint32 prop, const QString& exp, qint32 parque, const QString& auric, const QString& dia,
                 const QVariant& peso, const QVariant& custo)
    {
        pasta.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, Parque, Auricular, DtCalculo, "
                   "Peso, CustoAdmin) VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {prop, exp, parque, auric, dia, peso, custo});
    }
    void lancamento(qint32 prop, const QString& exp, qint32 parque, const QString& auric, const QString& dia,
                    const QVariant& alimentacao, const QVariant& extras)
    {
        pasta.exec("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, Auricular, DtLancamento, "
                   "CustoAlimentacao, CustoExtras) VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {prop, exp, parque, auric, dia, alimentacao, extras});
    }
    // Every class built here reports into the same eventos through the captured this, so reports
    // from several runs pile up until a test clears them.
    clsVerificarAcumulados classe()
    {
        clsVerificarAcumulados c;
        c.Percentagem = [this](double p, qint32 prop, const QString& exp, qint32 parque, const QString& auric) {
            eventos.push_back({p, prop, exp, parque, auric});
        };
        return c;
    }
    // Rounding to six places lets summed doubles compare as text with agrupadoAuto.
    QStringList totaisAuto()
    {
        return pasta.linhas("SELECT Proprietario, Exploracao, Auricular, DtCalculo, round(PesoEstimado, 6), "
                            "round(CustoAdmin, 6) FROM AnimaisAcumAuto ORDER BY Proprietario, Exploracao, Auricular");
    }
    // The expected totals: the last date and the sums per owner, holding and tag, with the pen
    // left out, so a tag spread over two pens has one total.
    QStringList agrupadoAuto()
    {
        return pasta.linhas("SELECT Proprietario, Exploracao, Auricular, Max(DtCalculo), round(Sum(Peso), 6), "
                            "round(Sum(CustoAdmin), 6) FROM AnimaisCalculosAutomaticos "
                            "GROUP BY Proprietario, Exploracao, Auricular "
                            "ORDER BY Proprietario, Exploracao, Auricular");
    }
};

TEST_F(Acumulados, AutoEqualsAPlainGroupingAfterCorrectionsDeletionsAndAMovedTag)
{
    for (int d = 1; d <= 5; ++d) {
        const QString dia = QStringLiteral("2026-03-0%1").arg(d);
        calculo(1, "A", 1, "PT1", dia, 0.8, 1.25);
        // PT2 alternates between pens 2 and 1 by day, yet the result still has four totals, one
        // per owner, holding and tag.
        calculo(1, "A", d % 2 + 1, "PT2", dia, 1.1, 1.25);  // two pens, one total
        calculo(1, "B", 1, "PT1", dia, 0.5, 2);
        calculo(2, "A", 1, "PT3", dia, 0.9, 0.33);
    }
    auto c = classe();
    ASSERT_TRUE(c.ExecutarAuto(true));
    EXPECT_EQ(totaisAuto(), agrupadoAuto());
    EXPECT_EQ(totaisAuto().size(), 4);

    // A correction, a later day, a holding's rows gone and a tag re-spelt
    // elsewhere: the totals follow, the emptied group keeps its last values.
    pasta.exec("UPDATE AnimaisCalculosAutomaticos SET Peso = 2 WHERE Auricular = 'PT1' AND Exploracao = 'A'");
    calculo(1, "A", 1, "PT2", "2026-03-09", 1, 1);
    // antes still holds the first run's totals, since nothing has recomputed them after the
    // changes.
    const QStringList antes = totaisAuto();
    pasta.exec("DELETE FROM AnimaisCalculosAutomaticos WHERE Proprietario = 2");
    pasta.exec("UPDATE AnimaisCalculosAutomaticos SET Auricular = 'PT9' WHERE Exploracao = 'B'");
    eventos.clear();
    ASSERT_TRUE(classe().ExecutarAuto(true));
    QStringList esperado = agrupadoAuto();
    // Groups whose source rows were deleted or renamed away keep those first-run totals instead of
    // vanishing.
    esperado << antes.filter(QStringLiteral("2|A|PT3|"));
    esperado << antes.filter(QStringLiteral("1|B|PT1|"));
    esperado.sort();
    QStringList obtido = totaisAuto();
    obtido.sort();
    EXPECT_EQ(obtido, esperado);
    // PT1 in A now sums 5 days of 2 = 10 and 5 × 1.25 = 6.25; PT2 reaches 03-09 with 5 × 1.1 + 1 =
    // 6.5 and 5 × 1.25 + 1 = 7.25.
    EXPECT_TRUE(obtido.contains("1|A|PT1|2026-03-05|10|6.25"));
    EXPECT_TRUE(obtido.contains("1|A|PT2|2026-03-09|6.5|7.25"));

    // A second run over unchanged rows changes nothing.
    ASSERT_TRUE(classe().ExecutarAuto(true));
    QStringList outra = totaisAuto();
    outra.sort();
    EXPECT_EQ(outra, obtido);
}

TEST_F(Acumulados, EventsShareOfGroupsAndPenZeroFromAuto)
{
    ASSERT_TRUE(classe().ExecutarAuto(true));
    // An empty source gives neither reports nor rows.
    EXPECT_TRUE(eventos.empty());
    EXPECT_TRUE(totaisAuto().isEmpty());

    for (const char* a : {"PT1", "PT2", "PT3", "PT4"})
        calculo(1, "A", 7, a, "2026-03-01", 1, 1);
    ASSERT_TRUE(classe().ExecutarAuto(true));
    ASSERT_EQ(eventos.size(), 4u);
    for (std::size_t i = 0; i < eventos.size(); ++i) {
        // Four groups report 25, 50, 75 and 100 percent in turn, and the pen comes as 0 although
        // the rows sit in pen 7, since these totals are not kept per pen.
        EXPECT_DOUBLE_EQ(eventos[i].percentagem, 25.0 * static_cast<double>(i + 1));
        EXPECT_EQ(eventos[i].parque, 0);
        EXPECT_EQ(eventos[i].proprietario, 1);
        EXPECT_EQ(eventos[i].exploracao, "A");
    }
}

TEST_F(Acumulados, OneGroupOnlyWhenNotAll)
{
    calculo(1, "A", 1, "PT'1", "2026-03-01", 1, 1);
    calculo(1, "A", 1, "PT2", "2026-03-01", 1, 1);
    lancamento(1, "A", 1, "PT'1", "2026-03-01", 5, 1);
    lancamento(1, "A", 2, "PT'1", "2026-03-02", 6, 2);

    // No property set: no group is named, nothing is written.
    ASSERT_TRUE(classe().ExecutarAuto(false));
    ASSERT_TRUE(classe().ExecutarLanc(false));
    EXPECT_TRUE(totaisAuto().isEmpty());
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM AnimaisAcumLanc").toInt(), 0);

    auto c = classe();
    c.Proprietario = 1;
    // The quote inside the tag is matched as part of it.
    c.Exploracao = "a";  // the holding's case does not matter
    c.Auricular = "PT'1";
    c.Parque = 2;
    ASSERT_TRUE(c.ExecutarAuto(false));
    ASSERT_TRUE(c.ExecutarLanc(false));
    EXPECT_EQ(totaisAuto(), QStringList{"1|A|PT'1|2026-03-01|1|1"});
    // The lanc table gets only pen 2's posting, while the auto total takes PT'1's rows whatever
    // their pen.
    EXPECT_EQ(pasta.linhas("SELECT Parque, DtCalculo, CustoAlimentacao, CustoExtras FROM AnimaisAcumLanc"),
              QStringList{"2|2026-03-02|6|2"});
}

TEST_F(Acumulados, LancOneTotalPerPenWithEmptySumsKeptEmpty)
{
    lancamento(1, "A", 1, "PT1", "2026-03-01", 5, QVariant());
    lancamento(1, "A", 1, "PT1", "2026-03-02", 2.5, QVariant());
    lancamento(1, "A", 2, "PT1", "2026-03-03", QVariant(), QVariant());
    ASSERT_TRUE(classe().ExecutarLanc(true));
    // Pen 1's feed is 5 + 2.5 = 7.5 up to its last day; extras with no value sum to null, not 0,
    // and so does pen 2's feed.
    EXPECT_EQ(pasta.linhas("SELECT Auricular, Parque, DtCalculo, CustoAlimentacao, CustoExtras FROM AnimaisAcumLanc "
                           "ORDER BY Parque"),
              (QStringList{"PT1|1|2026-03-02|7.5|null", "PT1|2|2026-03-03|null|null"}));
    ASSERT_EQ(eventos.size(), 2u);
    EXPECT_EQ(eventos[0].parque, 1);
    // One report per pen, in pen order.
    EXPECT_EQ(eventos[1].parque, 2);
}

TEST_F(Acumulados, AFailureIsKeptForTheCallerNotShown)
{
    calculo(1, "A", 1, "PT1", "2026-03-01", 1, 1);
    calculo(1, "A", 1, "PT2", "2026-03-01", 1, 1);
    pasta.exec("CREATE TEMP TRIGGER recusar BEFORE INSERT ON AnimaisAcumAuto WHEN NEW.Auricular = 'PT2' "
               "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    // The caller's transaction wraps the run, so the rollback below also removes what ExecutarAuto
    // wrote before the trigger refused PT2.
    db::Transaction t(Arranque::DBase().connection());
    auto c = classe();
    EXPECT_FALSE(c.ExecutarAuto(true));
    ASSERT_TRUE(c.falha().has_value());
    EXPECT_TRUE(c.falha()->text.startsWith("Ocorreu o Erro: ")) << c.falha()->text.toStdString();
    EXPECT_TRUE(c.falha()->text.contains("\r\n"));
    EXPECT_EQ(c.falha()->title, "Cálculo de Acumulados (Auto)");
    EXPECT_EQ(c.falha()->icon(), msg::Exclamation);
    // The row written before the error shares the caller's transaction.
    EXPECT_EQ(eventos.size(), 1u);
    t.rollback();
    EXPECT_TRUE(totaisAuto().isEmpty());
    EXPECT_TRUE(mensagens.shown().isEmpty());

    pasta.exec("CREATE TEMP TRIGGER recusarLanc BEFORE INSERT ON AnimaisAcumLanc "
               "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    lancamento(1, "A", 1, "PT1", "2026-03-01", 1, 1);
    // Built without a Percentagem callback; the failure's title names the lanc run.
    clsVerificarAcumulados lanc;
    EXPECT_FALSE(lanc.ExecutarLanc(true));
    EXPECT_EQ(lanc.falha()->title, "Cálculo de Acumulados (Lanc.)");
}

}  // namespace
