/*
 * Tests the slaughter data functions on AbatesFixture's guides. They list exit guides to a
 * slaughterhouse within a date range, read one guide's header and lines, format numbers and
 * compute yields, and save carcass fields for a batch of animals in one transaction.
 */
#include "herd/slaughter/DadosAbate.h"

#include "platform/db/Error.h"
#include "tests/herd/slaughter/AbatesFixture.h"

#include <QStringList>

namespace {

using DadosAbateTest = AbatesFixture;

TEST_F(DadosAbateTest, OnlyExitGuidesToASlaughterhouseWithinTheRangeAreListed)
{
    // The range includes both ends: G1 on 1 March and G2 on 31 March are listed. G3 is an entry
    // guide, G4 goes to a client, and G5 and G6 fall outside March.
    const auto guias = DadosAbate::LerGuias(QDate(2026, 3, 1), QDate(2026, 3, 31));
    QStringList numeros;
    for (const auto& g : guias)
        numeros << g.numero;
    EXPECT_EQ(numeros, QStringList({"G1", "G2"}));
    // The count includes line ZZ, which has no animal record, while LerLinhasGuia leaves it out.
    EXPECT_EQ(guias[0].animais, 3);
    EXPECT_EQ(guias[0].matadouro, "Matadouro do Sul [M1]");
    EXPECT_EQ(guias[0].proprietario, "Ana Lopes [7]");
    EXPECT_EQ(guias[0].dtSaida, QDate(2026, 3, 1));
    EXPECT_EQ(guias[1].animais, 0);
    // Missing slaughterhouse and owner records leave an empty name in front of the bracketed code.
    EXPECT_EQ(guias[1].matadouro, " [MX]");
    EXPECT_EQ(guias[1].proprietario, " [99]");
    EXPECT_EQ(guias[1].exploracao, "EXP9");
    // A reversed range is used as given and finds nothing.
    EXPECT_TRUE(DadosAbate::LerGuias(QDate(2026, 3, 31), QDate(2026, 3, 1)).empty()) << "the range as given";
}

TEST_F(DadosAbateTest, HeaderAndLinesOfAGuide)
{
    const auto c = DadosAbate::LerCabecalhoGuia("G1");
    EXPECT_EQ(c.proprietario, 7);
    EXPECT_EQ(c.nome, "Ana Lopes");
    EXPECT_EQ(c.nomeMatadouro, "Matadouro do Sul");
    EXPECT_EQ(DadosAbate::LerCabecalhoGuia("G2").nome, "");
    // An unknown guide gives owner 0.
    EXPECT_EQ(DadosAbate::LerCabecalhoGuia("NADA").proprietario, 0);
    const auto linhas = DadosAbate::LerLinhasGuia("G1");
    ASSERT_EQ(linhas.size(), 2u) << "a line without an animal record is not shown";
    EXPECT_EQ(linhas[0].auricular, "A1");
    EXPECT_EQ(linhas[1].linha, 3);
}

TEST_F(DadosAbateTest, NumbersAreWrittenWithTheWorkstationsSeparator)
{
    EXPECT_EQ(DadosAbate::Formatar(250.12345, 3), "250,123");
    EXPECT_EQ(DadosAbate::Formatar(4.567, 2), "4,57");
    // A zero exit weight gives no yield. A 200 carcass over 400 live gives 50, in percent.
    EXPECT_FALSE(DadosAbate::Rendimento(10, 0));
    EXPECT_DOUBLE_EQ(*DadosAbate::Rendimento(200, 400), 50);
}

TEST_F(DadosAbateTest, SaveWritesTheCarcassFieldsAndAFailureLeavesThemAll)
{
    // The unknown tag XX is skipped without failing the batch. A2's null classification is stored
    // as an empty string, and the exit weight is left as it was.
    DadosAbate::GravarDadosAbate({{"A1", 260.5, 4.1, "E1"}, {"XX", 1, 1, "Z"}, {"A2", 0, 0, QString()}});
    EXPECT_EQ(valor("SELECT PesoCarcaca || ' ' || ValorKiloCar || ' ' || ClassCarcaca FROM Animais "
                    "WHERE Auricular = 'A1'")
                  .toString(),
              "260.5 4.1 E1");
    EXPECT_EQ(valor("SELECT ClassCarcaca IS NOT NULL AND ClassCarcaca = '' FROM Animais WHERE Auricular = 'A2'")
                  .toInt(),
              1);
    EXPECT_EQ(valor("SELECT PesoSaida FROM Animais WHERE Auricular = 'A1'").toDouble(), 400);

    run("CREATE TRIGGER recusa BEFORE UPDATE ON Animais WHEN NEW.Auricular = 'A2' "
        "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    // The trigger rejects A2's update. The call throws db::Error, and A1's update in the same
    // batch is rolled back.
    EXPECT_THROW(DadosAbate::GravarDadosAbate({{"A1", 1, 1, "X"}, {"A2", 1, 1, "X"}}), db::Error);
    EXPECT_EQ(valor("SELECT PesoCarcaca FROM Animais WHERE Auricular = 'A1'").toDouble(), 260.5);
}

}  // namespace
