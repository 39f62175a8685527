/*
 * Exercises the reading and saving of one day's weighings against a generated data folder. The
 * fixture seeds owners, holdings and four animals, inserts weighings straight into
 * AnimaisPesagens, and reads that table back as ordered text rows. The reading tests call
 * LeituraPesagens directly. The saving tests build a GravarPesagens::Pesagens for owner 1, holding
 * M'ONTE and the fixed day, hand it to Gravar over the program's database connection, and then
 * compare the table's whole content. One test opens a second connection to the same file to act as
 * another workstation, and one scripts the growth confirmation dialog.
 */
#include "herd/pesagens/GravarPesagens.h"
#include "herd/pesagens/LeituraPesagens.h"

#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScriptedMessages.h"

#include <gtest/gtest.h>

namespace {

using GravarPesagens::Linha;

// Every weighing defaults to this day and every save targets it; the tests derive any other day
// from it with addDays.
const QDate diaPesagens(2026, 6, 20);

// Owner 1's holding M'ONTE: PT1 in pen 1, PT2 in pen 2, PT3 sold from pen 1;
// PT4 at another holding of the same owner.
class PesagensEmFicheiro : public ::testing::Test {
protected:
    PastaGerada pasta;
    // Answers the message boxes a test scripts with expect; only the growth question test scripts
    // any.
    ScriptedMessages mensagens;

    void SetUp() override
    {
        pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Ana'), (2, 'Rui')");
        // The doubled quote is SQL escaping, so the stored code is M'ONTE, the code the reads and
        // saves pass. Owner 2 has a holding with that same code, so every match must also check
        // the owner.
        pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (1, 'M''ONTE', 'Monte'),"
                   " (1, 'VALE', 'Vale'), (2, 'M''ONTE', 'Outro')");
        // Only PT1 gets a birth date, 2026-01-15, which the age test counts months from; the
        // others store null.
        animal("PT1", 1, 1, "M'ONTE", "2026-01-15");
        animal("PT2", 1, 2, "M'ONTE");
        animal("PT3", 2, 1, "M'ONTE");
        animal("PT4", 1, 1, "VALE");
    }

    void animal(const QString& auricular, int situacao, int parque, const QString& exploracao,
                const QVariant& nascimento = {})
    {
        // Every animal belongs to owner 1 and breed 1, the breed whose growth the last-weighing
        // test sets in TbRacas.
        pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao, Parque, Raca, DtNascimento)"
                   " VALUES (?, 1, ?, ?, ?, 1, ?)",
                   {auricular, exploracao, situacao, parque, nascimento});
    }

    // The defaults place the weighing on owner 1, M'ONTE and the fixed day, so callers only state
    // what differs.
    void pesagem(const QString& auricular, double peso, double crescimento, int detentor = 1,
                 const QDate& data = diaPesagens, const QString& exploracao = "M'ONTE")
    {
        pasta.exec("INSERT INTO AnimaisPesagens (Detentor, Exploracao, Auricular, DtPesagem, Peso, Crescimento)"
                   " VALUES (?, ?, ?, ?, ?, ?)",
                   {detentor, exploracao, auricular, data, peso, crescimento});
    }

    QStringList guardadas()
    {
        // Rows come back pipe-joined in key order, so an expected list can be compared whole,
        // including rows a save must leave alone.
        return pasta.linhas("SELECT Detentor, Exploracao, Auricular, DtPesagem, Peso, Crescimento "
                            "FROM AnimaisPesagens ORDER BY Detentor, Exploracao, Auricular, DtPesagem");
    }

    static QStringList auriculares(const std::vector<LeituraPesagens::Animal>& animais)
    {
        QStringList r;
        for (const auto& a : animais)
            r << a.auricular;
        // Sorted because the tests check which animals a read lists, not the order in which it
        // lists them.
        r.sort();
        return r;
    }

    void gravar(std::vector<Linha> linhas)
    {
        // Owner 1, M'ONTE and the fixed day are the same key the default weighings use, so a save
        // meets those rows.
        GravarPesagens::Pesagens p{1, "M'ONTE", diaPesagens, std::move(linhas)};
        GravarPesagens::Gravar(Arranque::DBase().connection(), p);
    }
};

TEST_F(PesagensEmFicheiro, TheDaysListHoldsThePresentAnimalsOfTheHoldingOrPenWithThatDaysWeighing)
{
    pesagem("PT1", 300.5, 0.8);
    pesagem("PT1", 290, 0.7, 1, diaPesagens.addDays(-10));         // another day
    pesagem("PT2", 200, 0.4, 2);                            // another owner
    pesagem("PT2", 210, 0.4, 1, diaPesagens, "VALE");               // another holding
    // Pen 0 lists the whole holding, and a pen with no present animal gives an empty list. PT3 is
    // sold and PT4 is at VALE, so neither appears in any case.
    const struct {
        qint32 parque;
        QStringList esperados;
    } casos[] = {{0, {"PT1", "PT2"}}, {1, {"PT1"}}, {2, {"PT2"}}, {7, {}}};
    for (const auto& c : casos)
        EXPECT_EQ(auriculares(LeituraPesagens::DoDia(1, "M'ONTE", c.parque, diaPesagens)), c.esperados) << c.parque;

    // Only PT1 has a weighing matching owner 1, M'ONTE and that day. PT2's two weighings belong to
    // another owner and another holding, so its weight and growth read as null.
    for (const auto& a : LeituraPesagens::DoDia(1, "M'ONTE", 0, diaPesagens)) {
        if (a.auricular == "PT1") {
            EXPECT_EQ(a.peso.toDouble(), 300.5);
            EXPECT_EQ(a.crescimento.toDouble(), 0.8);
        } else {
            EXPECT_TRUE(a.peso.isNull()) << "another owner's or holding's weighing shows";
            EXPECT_TRUE(a.crescimento.isNull());
        }
    }
    // Owner 0 with an empty holding matches no animal at all.
    EXPECT_TRUE(LeituraPesagens::DoDia(0, "", 0, diaPesagens).empty());
}

TEST_F(PesagensEmFicheiro, TheLastWeighingIsTheOwnersAndHoldingsOwn)
{
    pesagem("PT1", 280, 0.7, 1, diaPesagens.addDays(-10));
    // Owner 1's latest weighing at M'ONTE is this one, even with a growth of 0. The later weighing
    // by owner 2 and PT2's one at VALE are ignored.
    pesagem("PT1", 300, 0, 1, diaPesagens);
    pesagem("PT1", 400, 1, 2, diaPesagens.addDays(5));               // another owner, later
    pesagem("PT2", 250, 1, 1, diaPesagens.addDays(3), "VALE");       // another holding
    // Every listed animal is breed 1, so each carries this breed growth whether or not it has a
    // weighing.
    pasta.exec("UPDATE TbRacas SET Crescimento = 0.9 WHERE Codigo = 1");
    for (const auto& a : LeituraPesagens::ComUltimaPesagem(1, "M'ONTE", 0)) {
        EXPECT_DOUBLE_EQ(a.crescimentoRaca, 0.9);
        if (a.auricular == "PT1") {
            EXPECT_EQ(a.dtPesagem, diaPesagens);
            EXPECT_EQ(a.peso.toDouble(), 300);
            EXPECT_EQ(a.crescimento.toDouble(), 0);
        } else {
            EXPECT_FALSE(a.dtPesagem.isValid());
            EXPECT_TRUE(a.peso.isNull());
        }
    }
}

TEST_F(PesagensEmFicheiro, AgeCountsWholeMonthsToToday)
{
    const struct {
        QDate hoje;
        qint32 idade;
    } casos[] = {{{2026, 2, 14}, 0}, {{2026, 2, 15}, 1}, {{2026, 6, 30}, 5}};
    for (const auto& c : casos) {
        // PT1 was born on 15 January: on 14 February no whole month has passed, on 15 February one
        // has, and by 30 June five have.
        Relogio::Fixar(c.hoje);
        for (const auto& a : LeituraPesagens::DoDia(1, "M'ONTE", 0, diaPesagens)) {
            if (a.auricular == "PT1")
                EXPECT_EQ(a.idade, c.idade) << c.hoje.toString().toStdString();
            else
                EXPECT_EQ(a.idade, 0) << "no birth date";
        }
    }
}

TEST_F(PesagensEmFicheiro, OnlyTheEditedRowsAreWritten)
{
    pesagem("PT1", 300, 0.8);
    pesagem("PT2", 200, 0.4);
    pesagem("PT3", 150, 0.3);                   // not listed: sold
    pesagem("PT1", 500, 0.5, 2);                // another owner
    pesagem("PT1", 310, 0.8, 1, diaPesagens.addDays(1));  // another day
    gravar({{"PT1", 0, 0.8, true},        // weight cleared: deleted
            {"PT2", 999, 9, false},       // untouched: what is stored stays
            {"PT9", -5, 0.25, true}});    // negative: stored as typed
    // PT1 keeps only its next-day weighing and owner 2's. The sold PT3's weighing stays because no
    // row named it. PT9 is written although the fixture has no such animal.
    EXPECT_EQ(guardadas(), QStringList({"1|M'ONTE|PT1|2026-06-21|310|0.8", "1|M'ONTE|PT2|2026-06-20|200|0.4",
                                        "1|M'ONTE|PT3|2026-06-20|150|0.3", "1|M'ONTE|PT9|2026-06-20|-5|0.25",
                                        "2|M'ONTE|PT1|2026-06-20|500|0.5"}));
}

TEST_F(PesagensEmFicheiro, AnEditedRowReplacesThatDaysWeighing)
{
    pesagem("PT1", 300, 0.8);
    // A weight with three decimals and a zero growth are stored exactly as given.
    gravar({{"PT1", 320.125, 0, true}});
    EXPECT_EQ(guardadas(), QStringList({"1|M'ONTE|PT1|2026-06-20|320.125|0"}));
}

TEST_F(PesagensEmFicheiro, AnotherWorkstationsWeighingOfAnUntouchedRowSurvives)
{
    // The read comes before the other connection writes, as a grid is filled before someone else
    // weighs the same animal.
    const auto lidos = LeituraPesagens::DoDia(1, "M'ONTE", 0, diaPesagens);
    ASSERT_EQ(lidos.size(), 2u);
    db::Connection outro;
    outro.open(pasta.ficheiro("HXR.db"));
    outro.execute("INSERT INTO AnimaisPesagens (Detentor, Exploracao, Auricular, DtPesagem, Peso, Crescimento)"
                  " VALUES (1, 'M''ONTE', 'PT2', '2026-06-20', 222, 0.6)");
    // PT2 is sent unedited with zeros, so the save must not touch its row; writing it would delete
    // the other workstation's 222.
    gravar({{"PT1", 301, 0.7, true}, {"PT2", 0, 0, false}});
    EXPECT_EQ(guardadas(), QStringList({"1|M'ONTE|PT1|2026-06-20|301|0.7", "1|M'ONTE|PT2|2026-06-20|222|0.6"}));
}

TEST_F(PesagensEmFicheiro, TheGrowthQuestionComesForEveryWeighedRowWithoutGrowthInOrder)
{
    // A row counts as weighed for any nonzero weight, negative included, and the edited flag plays
    // no part. PT1, PT3 and PT5 have a weight but no growth, so three questions come. PT2 has no
    // weight and PT4 has growth.
    const std::vector<Linha> linhas = {
        {"PT1", 300, 0, false}, {"PT2", 0, 0, true}, {"PT3", -2, 0, true}, {"PT4", 5, 0.1, true}, {"PT5", 7, 0, true}};
    const auto pergunta = [&](msg::Answer resposta) -> auto& {
        return mensagens.expect("Existem lançamentos de pesagens sem existir\r\nprevisão de crescimento diário.\r\n"
                                "\r\nConfirma a continuação da gravação?",
                                resposta)
            .exactly()
            .withTitle("Gravar Pesagens")
            .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    };
    // Three Yes answers let the whole save go on.
    for (int i = 0; i < 3; ++i)
        pergunta(msg::Answer::Yes);
    EXPECT_TRUE(GravarPesagens::ConfirmarCrescimentos(linhas));
    pergunta(msg::Answer::Yes);
    // The second call stops at the first No and returns false, so PT5 is never asked; zero pending
    // answers afterwards proves it.
    pergunta(msg::Answer::No);
    EXPECT_FALSE(GravarPesagens::ConfirmarCrescimentos(linhas));
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(PesagensEmFicheiro, AFailedSaveStoresNothing)
{
    pesagem("PT1", 300, 0.8);
    // An ear tag longer than the field refuses the second row.
    EXPECT_THROW(gravar({{"PT1", 0, 0, true}, {QString(20, u'X'), 10, 1, true}}), db::Error);
    // The first row alone would delete PT1's weighing, yet the second row's failure leaves it
    // stored, so the save applies whole or not at all.
    EXPECT_EQ(guardadas(), QStringList({"1|M'ONTE|PT1|2026-06-20|300|0.8"}));
}

}  // namespace
