/*
 * Checks the daily ration posting. RacaoDiaria::Gravar writes one DiarioParque row per pen-day and
 * splits its ration value and extras, to the cent, over the animals present in that pen into
 * AnimaisLancamentosDiarios. It also keeps AnimaisAcumLanc equal to the sums of those shares.
 * GravarComPergunta wraps the save with the question about writing the grid's prices into Parques,
 * and clears the changed-prices flag after a successful save. Each test gets a Portuguese locale,
 * one present and one gone situation, and five pens of holding A priced 9, and reads the tables
 * back as "|"-joined rows.
 */
#include "costs/feed/GravacaoRacaoDiaria.h"

#include "core/ProgramState.h"
#include "platform/db/Connection.h"
#include "tests/support/OutroPosto.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/ScriptedMessages.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QDate kDia(2026, 11, 30);

// Builds a grid line for owner 1 with fields in this order: owner, holding, pen number, price,
// weight, extras, marked.
RacaoDiaria::LinhaParque parque(qint32 numero, double preco, double peso, double extra, bool marcado = true, const QString& exploracao = "A")
{
    return {1, exploracao, numero, preco, peso, extra, marcado};
}

class RacaoDiariaGravacao : public ::testing::Test {
protected:
    PastaDadosTeste pasta;
    ScriptedMessages mensagens;
    // A default-built QLocale holds the default locale in force before SetUp replaces it, so
    // TearDown can put it back.
    QLocale anterior_;

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        // Situation 90 counts as present and 91 does not, so an animal with 91 gets no share.
        pasta.exec("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (90, 'Presente', 1), (91, 'Saiu', 0)");
        // Every pen starts priced 9, so any price written from the grid shows up as a change in
        // precos().
        for (int p : {1, 2, 3, 4, 5})
            pasta.exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao, PrecoRacao) "
                       "VALUES (1, 'A', ?, ?, 9)",
                       {p, QStringLiteral("Parque %1").arg(p)});
    }
    void TearDown() override { QLocale::setDefault(anterior_); }

    void animal(const QString& auricular, qint32 parque, int situacao = 90, const QString& exploracao = "A")
    {
        pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Parque, Situacao) VALUES (?, 1, ?, ?, ?)",
                   {auricular, exploracao, parque, situacao});
    }
    QStringList diario()
    {
        return pasta.linhas("SELECT Parque, Dia, PesoRacao, PrecoRacao, ValorRacao, ValorExtras FROM DiarioParque "
                            "ORDER BY Parque, Dia");
    }
    QStringList quotas()
    {
        // PrecoTotal is rounded to six places so that float noise in the sum of two cent shares
        // cannot break the string match.
        return pasta.linhas("SELECT Parque, DtLancamento, Auricular, CustoAlimentacao, CustoExtras, "
                            "round(PrecoTotal, 6) FROM AnimaisLancamentosDiarios ORDER BY Parque, DtLancamento, "
                            "Auricular");
    }
    QStringList acumulados()
    {
        return pasta.linhas("SELECT Auricular, Parque, DtCalculo, round(CustoAlimentacao, 6), round(CustoExtras, 6) "
                            "FROM AnimaisAcumLanc ORDER BY Auricular, Parque");
    }
    QStringList somas()
    {
        // Recomputes each running total from the shares, grouped the way AnimaisAcumLanc is, so a
        // test can compare the stored totals with what the shares add up to.
        return pasta.linhas("SELECT Auricular, Parque, Max(DtLancamento), round(Sum(CustoAlimentacao), 6), "
                            "round(Sum(CustoExtras), 6) FROM AnimaisLancamentosDiarios "
                            "GROUP BY Auricular, Proprietario, Exploracao, Parque ORDER BY Auricular, Parque");
    }
    QStringList precos() { return pasta.linhas("SELECT Numero, PrecoRacao FROM Parques ORDER BY Numero"); }
};

TEST_F(RacaoDiariaGravacao, SharesToTheCentOverTheAnimalsPresent)
{
    animal("P11", 1);
    animal("P12", 1);
    animal("P13", 1);
    animal("P14", 1, 91);  // left: not present
    animal("P21", 2);
    animal("P22", 2);
    animal("P41", 4);
    animal("P51", 5);
    animal("B11", 1, 90, "B");  // same pen number, another holding

    // Pen 1: 0.50 × 20 = 10.00 is shared over P11 to P13, since P14 has left and B11 is in holding
    // B, giving 3.33 each plus 0.25 / 3 = 0.08 extras. Pen 2: 0.125 × 2 = 0.25 over two animals is
    // 0.125 each, which rounds half up to 0.13 for both value and extras.
    const auto r = RacaoDiaria::Gravar(kDia,
                                       {
                                           parque(1, 0.50, 20, 0.25),    // 10.00 and 0.25 over 3
                                           parque(2, 0.125, 2, 0.25),    // 0.25 and 0.25 over 2
                                           parque(3, 2, 12.5, 1),        // nobody in it
                                           parque(4, 1, 50, 5, false),   // not marked
                                           parque(5, 0, 0, 0),               // nothing typed
                                       },
                                       false);
    ASSERT_FALSE(r.erro) << r.erro->text.toStdString();
    // Pens 1, 2, 3 and 5 get a pen-day. Unmarked pen 4 gets nothing, not even a share for P41.
    EXPECT_EQ(r.parques, 4);
    // The six sharers are P11, P12, P13, P21, P22 and P51. Pen 3 keeps its 25 with no one to share
    // it, and pen 5 gives P51 a zero share.
    EXPECT_EQ(r.animais, 6);
    EXPECT_EQ(diario(), (QStringList{"1|2026-11-30|20|0.5|10|0.25", "2|2026-11-30|2|0.125|0.25|0.25",
                                     "3|2026-11-30|12.5|2|25|1", "5|2026-11-30|0|0|0|0"}));
    EXPECT_EQ(quotas(), (QStringList{"1|2026-11-30|P11|3.33|0.08|3.41", "1|2026-11-30|P12|3.33|0.08|3.41",
                                     "1|2026-11-30|P13|3.33|0.08|3.41", "2|2026-11-30|P21|0.13|0.13|0.26",
                                     "2|2026-11-30|P22|0.13|0.13|0.26", "5|2026-11-30|P51|0|0|0"}));
    EXPECT_EQ(acumulados(), somas());
    EXPECT_EQ(acumulados().size(), 6);
    EXPECT_TRUE(mensagens.shown().isEmpty());
    // With the last argument false, the stored prices stay 9 even though the lines carry other
    // prices.
    EXPECT_EQ(precos(), (QStringList{"1|9", "2|9", "3|9", "4|9", "5|9"}));
}

// An earlier posting of the pen-day, this workstation's or another's, is
// replaced: the animals present now are charged once, one gone no more.
TEST_F(RacaoDiariaGravacao, ARepostReplacesThePenDay)
{
    animal("P11", 1);
    animal("P12", 1);
    animal("P13", 1);
    ASSERT_FALSE(RacaoDiaria::Gravar(kDia, {parque(1, 1, 9, 3)}, false).erro);
    // Another day of P13 in pen 1 keeps its total alive after it leaves.
    ASSERT_FALSE(RacaoDiaria::Gravar(kDia.addDays(-1), {parque(1, 1, 3, 0)}, false).erro);

    // Another workstation posted the same pen-day meanwhile, with an animal
    // of its own (on a connection of its own).
    db::Connection outro;
    // A second connection to the same database file writes PX's share, as another workstation
    // would.
    outro.open(Arranque::DBase().path());
    outro.execute("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, DtLancamento, Auricular, "
                  "CustoExtras, CustoAlimentacao, PrecoTotal) VALUES (1, 'A', 1, '2026-11-30', 'PX', 7, 7, 14)");
    outro.close();

    // Pen 9 is not among the posted pens, so P12 and P13 no longer count as present in pen 1 for
    // the re-post.
    pasta.exec("UPDATE Animais SET Parque = 9 WHERE Auricular IN ('P12', 'P13')");
    animal("P14", 1);
    // The re-post spreads 1 × 5 = 5 and extras 1 over P11 and P14, 2.5 and 0.5 each. PX's row and
    // the earlier P12 and P13 shares of that day are removed.
    ASSERT_FALSE(RacaoDiaria::Gravar(kDia, {parque(1, 1, 5, 1)}, false).erro);

    EXPECT_EQ(diario(), (QStringList{"1|2026-11-29|3|1|3|0", "1|2026-11-30|5|1|5|1"}));
    EXPECT_EQ(quotas(), (QStringList{"1|2026-11-29|P11|1|0|1", "1|2026-11-29|P12|1|0|1", "1|2026-11-29|P13|1|0|1",
                                     "1|2026-11-30|P11|2.5|0.5|3", "1|2026-11-30|P14|2.5|0.5|3"}));
    // P11 sums both days, 1 + 2.5 = 3.5. P12 and P13 keep only their 29 November share, and their
    // DtCalculo falls back to that day.
    EXPECT_EQ(acumulados(), (QStringList{"P11|1|2026-11-30|3.5|0.5", "P12|1|2026-11-29|1|0",
                                         "P13|1|2026-11-29|1|0", "P14|1|2026-11-30|2.5|0.5"}));

    // A re-post leaving a pen's total without any share sums nothing.
    pasta.exec("UPDATE Animais SET Parque = 9");
    // With everyone moved out, the pen-day gets no shares. P14, whose only share was that day,
    // keeps its total row at zero rather than losing it.
    ASSERT_FALSE(RacaoDiaria::Gravar(kDia, {parque(1, 1, 5, 1)}, false).erro);
    EXPECT_EQ(acumulados().filter("P14|"), QStringList{"P14|1|2026-11-30|0|0"});
}

// A refused write, in the shares or in the running totals: nothing of the
// save is kept, the prices and the flag included, and the message comes
// once the lock is gone.
TEST_F(RacaoDiariaGravacao, AFailureAnywhereKeepsNothing)
{
    // One trigger per case makes SQLite abort the write for P13: first at the share insert, then
    // at the running-total update. Each case names the title its error message must carry.
    const struct {
        const char* caso;
        const char* gatilho;
        const char* titulo;
    } casos[] = {
        {"last animal's share",
         "CREATE TEMP TRIGGER recusar BEFORE INSERT ON AnimaisLancamentosDiarios WHEN NEW.Auricular = 'P13' "
         "BEGIN SELECT RAISE(ABORT, 'recusado'); END",
         "Gravação de Lançamentos"},
        {"running totals",
         "CREATE TEMP TRIGGER recusar BEFORE UPDATE ON AnimaisAcumLanc WHEN NEW.Auricular = 'P13' "
         "BEGIN SELECT RAISE(ABORT, 'recusado'); END",
         "Cálculo de Acumulados (Lanc.)"},
    };
    animal("P11", 1);
    animal("P12", 1);
    animal("P13", 1);
    // This save gives P13 a running-total row, so the re-post updates it and the UPDATE trigger
    // has a row to refuse.
    ASSERT_FALSE(RacaoDiaria::Gravar(kDia, {parque(1, 1, 3, 3)}, false).erro);
    // Snapshot of the four tables after a good save; each failed save must leave them exactly like
    // this.
    const QStringList d = diario(), q = quotas(), a = acumulados(), p = precos();
    for (const auto& c : casos) {
        // A TEMP trigger belongs to this test's connection. It is dropped at the end of each case,
        // so the next case runs with only its own trigger.
        pasta.exec(c.gatilho);
        OutroPosto::SalvaAoMostrar livre;
        // Answering Yes makes the price write part of the failing save, so precos() shows that it
        // is rolled back too.
        mensagens.expect("Pretende gravar os preços alterados", msg::Answer::Yes).withTitle("Gravar Preços");
        mensagens.expect("Ocorreu o Erro: ").withTitle(c.titulo).withIcon(msg::Exclamation);
        bool alterados = true;
        EXPECT_FALSE(RacaoDiaria::GravarComPergunta(kDia, {parque(1, 2, 6, 9), parque(2, 4, 1, 1)},
                                                    alterados))
            << c.caso;
        // The flag stays set after a failure, so the question comes again on the next try.
        EXPECT_TRUE(alterados) << c.caso;
        EXPECT_EQ(livre.vistas(), 2) << c.caso;
        EXPECT_EQ(diario(), d) << c.caso;
        EXPECT_EQ(quotas(), q) << c.caso;
        EXPECT_EQ(acumulados(), a) << c.caso;
        EXPECT_EQ(precos(), p) << c.caso;
        pasta.exec("DROP TRIGGER temp.recusar");
    }
    // A question and an error for each of two cases make four messages; index 1 is the first
    // case's error.
    ASSERT_EQ(mensagens.shown().size(), 4);
    EXPECT_TRUE(mensagens.shown()[1].text.endsWith("(recusado)\r\n\r\nGravação cancelada..."))
        << mensagens.shown()[1].text.toStdString();
}

TEST_F(RacaoDiariaGravacao, PricesQuestionBeforeTheSaveAndTheFlagAfterIt)
{
    const struct {
        const char* caso;
        bool alterados;
        std::optional<msg::Answer> resposta;
        QStringList precos;
    } casos[] = {
        {"prices unchanged", false, std::nullopt, {"1|9", "2|9", "3|9", "4|9", "5|9"}},
        {"No", true, msg::Answer::No, {"1|9", "2|9", "3|9", "4|9", "5|9"}},
        // Every pen of the grid, marked or not; empty reads 0; a pen that
        // is gone is passed over.
        {"Yes", true, msg::Answer::Yes, {"1|1.25", "2|0", "3|9", "4|9", "5|9"}},
    };
    for (const auto& c : casos) {
        pasta.exec("UPDATE Parques SET PrecoRacao = 9");
        OutroPosto::SalvaAoMostrar livre;
        // Only a case with an answer expects the question; with the flag already clear, none is
        // asked.
        if (c.resposta)
            mensagens.expect("Pretende gravar os preços alterados\r\nnas respectivas fichas de exploração?", *c.resposta)
                .withTitle("Gravar Preços")
                .withStyle(msg::YesNo | msg::Question | msg::DefaultButton1);
        bool alterados = c.alterados;
        // Pen 1 is unmarked at 1.25, pen 2 is marked at price 0, and pen 8 has no Parques row.
        EXPECT_TRUE(RacaoDiaria::GravarComPergunta(
            kDia, {parque(1, 1.25, 4, 0, false), parque(2, 0, 1, 0), parque(8, 3, 1, 0, false)},
            alterados))
            << c.caso;
        // The flag is cleared after a successful save whatever the answer, No included.
        EXPECT_FALSE(alterados) << c.caso;
        EXPECT_EQ(livre.vistas(), c.resposta ? 1 : 0) << c.caso;
        EXPECT_EQ(precos(), c.precos) << c.caso;
        // Only marked pen 2 posts a day, worth 0 × 1 = 0. Unmarked pen 1 posts none, even when its
        // price is written.
        EXPECT_EQ(diario(), QStringList{"2|2026-11-30|1|0|0|0"}) << c.caso;
    }
}

}  // namespace
