/*
 * Tests the pen transfer data layer without any window. It lists a holding's animals by pen and
 * validity, reloads one animal, saves transfers in one transaction, and lists a holding's pens.
 * SetUp adds six animals chosen so that each filter drops a different one: an invalid situation, a
 * situation with no row, a pen found only on EXP2, and an animal on EXP2. Each test calls one free
 * function and checks either its return value or the Animais rows.
 */
#include "herd/parks/TransferenciaParques.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "tests/herd/parks/ParquesFixture.h"

#include <QStringList>

namespace {

using TransferenciaParques::Transferencia;

class TransferenciaParquesTest : public ParquesFixture {
protected:
    void SetUp() override
    {
        ParquesFixture::SetUp();
        animal({.auricular = "PT01", .parque = 1});
        // Lower-case "m" still reads as Macho in the rows test.
        animal({.auricular = "PT02", .parque = 2, .sexo = "m"});
        animal({.auricular = "PT03", .parque = 1, .situacao = 2});
        animal({.auricular = "PT04", .parque = 2, .situacao = 77});
        animal({.auricular = "PT05", .parque = 3});  // a pen only EXP2 has
        animal({.auricular = "PT06", .parque = 1, .exploracao = "EXP2"});
    }
    // Keeps only the tags, in the order the call returned them.
    static QStringList tags(const std::vector<TransferenciaParques::AnimalParque>& animais)
    {
        QStringList t;
        for (const auto& a : animais)
            t << a.auricular;
        return t;
    }
};

struct CasoCarga {
    qint32 parque;
    bool todos;
    QStringList esperados;
};

class CarregarAnimaisCasos : public TransferenciaParquesTest, public ::testing::WithParamInterface<CasoCarga> {};

TEST_P(CarregarAnimaisCasos, ListsTheLocationsAnimalsByPenAndValidity)
{
    const CasoCarga c = GetParam();
    // "exp1" is lower case yet matches EXP1, so the holding compare ignores case.
    EXPECT_EQ(tags(TransferenciaParques::CarregarAnimais(prop, "exp1", c.parque, c.todos)), c.esperados);
}

INSTANTIATE_TEST_SUITE_P(QuatroCaudas, CarregarAnimaisCasos,
                         ::testing::Values(CasoCarga{1, true, {"PT01", "PT03"}}, CasoCarga{1, false, {"PT01"}},
                                           CasoCarga{0, true, {"PT01", "PT02", "PT03", "PT04", "PT05"}},
                                           CasoCarga{0, false, {"PT01", "PT02", "PT05"}},
                                           CasoCarga{2, true, {"PT02", "PT04"}}));

TEST_F(TransferenciaParquesTest, RowsShowSexBreedPenAndSituationNamesOfTheirOwnHolding)
{
    const auto animais = TransferenciaParques::CarregarAnimais(prop, exp, 0, true);
    ASSERT_EQ(animais.size(), 5u);
    EXPECT_EQ(animais[0].sexo, "Fêmea");
    EXPECT_EQ(animais[1].sexo, "Macho");
    EXPECT_EQ(animais[0].raca, "Mertolenga");
    EXPECT_EQ(animais[0].parque, "Norte");
    EXPECT_EQ(animais[0].situacao, "Presente");
    EXPECT_EQ(animais[0].dtNascimento.toDate(), QDate(2020, 5, 17));
    // PT04's situation 77 has no row, so its name is blank.
    EXPECT_EQ(animais[3].situacao, "");  // no situation row
    // PT05's pen number 3 is kept, but its name is blank because only EXP2 has a pen 3.
    EXPECT_EQ(animais[4].parque, "") << "pen 3 belongs to another holding";
    EXPECT_EQ(animais[4].nParque, 3);
}

TEST_F(TransferenciaParquesTest, AnAnimalComesBackOnlyWhileStillValidThere)
{
    const auto a = TransferenciaParques::ReporAnimal(prop, exp, "PT02");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->parque, "Sul");
    // The returned animal carries no situation name, although PT02 is Presente.
    EXPECT_EQ(a->situacao, "");
    // PT03 is no longer valid, PT04 has no situation row, PT06 is on another holding and XX99 does
    // not exist, so each one comes back empty.
    for (const char* t : {"PT03", "PT04", "PT06", "XX99"})
        EXPECT_FALSE(TransferenciaParques::ReporAnimal(prop, exp, t)) << t;
}

TEST_F(TransferenciaParquesTest, SaveWritesPenEntryAndControlDatesSkippingAnimalsNotThere)
{
    const std::vector<Transferencia> linhas{{"PT01", 2, QDate(2026, 3, 1)},
                                            {"XX99", 2, QDate(2026, 3, 1)},
                                            {"PT06", 2, QDate(2026, 3, 1)},
                                            {"PT02", 0, QDate(2026, 3, 2)}};
    // XX99 does not exist and PT06 is on EXP2, so only PT01 and PT02 are written and counted.
    EXPECT_EQ(TransferenciaParques::GravarTransferencias(prop, exp, linhas), 2);
    // The control date is today (the fixed 2026-03-09), not the entry date of the row.
    EXPECT_EQ(valor("SELECT Parque || ' ' || DtEntradaParque || ' ' || DtControlo FROM Animais WHERE Auricular = "
                    "'PT01'")
                  .toString(),
              "2 2026-03-01 2026-03-09");
    // Pen 0 is written as given.
    EXPECT_EQ(valor("SELECT Parque || ' ' || DtEntradaParque FROM Animais WHERE Auricular = 'PT02'").toString(),
              "0 2026-03-02");
    EXPECT_EQ(valor("SELECT Parque FROM Animais WHERE Auricular = 'PT06'").toInt(), 1) << "another holding's";
    // A second save writes the same again.
    EXPECT_EQ(TransferenciaParques::GravarTransferencias(prop, exp, linhas), 2);
    EXPECT_EQ(valor("SELECT Parque FROM Animais WHERE Auricular = 'PT01'").toInt(), 2);
}

TEST_F(TransferenciaParquesTest, AnAnimalAnotherWorkstationMovedAwayIsSkipped)
{
    // A second connection to the same file moves PT01 to EXP2. The save has to see that change and
    // skip the animal, leaving its pen at 1.
    db::Connection outro;
    outro.open(Arranque::DBase().path());
    outro.execute("UPDATE Animais SET Exploracao = 'EXP2' WHERE Auricular = 'PT01'");
    outro.close();
    EXPECT_EQ(TransferenciaParques::GravarTransferencias(prop, exp, {{"PT01", 2, QDate(2026, 3, 1)}}), 0);
    EXPECT_EQ(valor("SELECT Parque FROM Animais WHERE Auricular = 'PT01'").toInt(), 1);
}

TEST_F(TransferenciaParquesTest, AFailureOnTheLastRowLeavesEveryRowAsItWas)
{
    // The trigger refuses only PT02, which is the second row of the save.
    run("CREATE TRIGGER recusa BEFORE UPDATE ON Animais WHEN NEW.Auricular = 'PT02' "
        "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    EXPECT_THROW(TransferenciaParques::GravarTransferencias(
                     prop, exp, {{"PT01", 2, QDate(2026, 3, 1)}, {"PT02", 1, QDate(2026, 3, 1)}}),
                 db::Error);
    // The failure leaves no transaction open, and PT01's update from the first row is undone: pen
    // 1 again and DtControlo still NULL.
    EXPECT_FALSE(Arranque::DBase().connection().inTransaction());
    EXPECT_EQ(valor("SELECT Parque FROM Animais WHERE Auricular = 'PT01'").toInt(), 1);
    EXPECT_TRUE(valor("SELECT DtControlo FROM Animais WHERE Auricular = 'PT01'").isNull());
}

TEST_F(TransferenciaParquesTest, PensAreListedByNumberForTheirHoldingOnly)
{
    // EXP2's pens 1 and 3 are left out, and the pairs are sorted by pen number.
    const auto parques = TransferenciaParques::ListaDeParques(prop, exp);
    ASSERT_EQ(parques.size(), 2u);
    EXPECT_EQ(parques[0], std::make_pair(1, QString("Norte")));
    EXPECT_EQ(parques[1], std::make_pair(2, QString("Sul")));
}

}  // namespace
