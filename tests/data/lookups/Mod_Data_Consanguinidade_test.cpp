/*
 * Tests RiscoConsanguinidade, AscendenteNoDestino and DescendenteNoDestino against small pedigrees
 * written into a test folder. Each parameterized case inserts its animals, writes the VerSangue
 * settings, then asks whether moving an animal (BOI unless the case names another) to owner 1,
 * holding "H", pen 1 carries a risk. SetUp rebuilds TbSituacoes first, so situation 1 is valid and
 * 2 is not, and the sold-relative cases depend on that split. Two further tests check that
 * parentage loops end and that the depth argument shortens the walk.
 */
#include "data/lookups/Mod_Data_Consanguinidade.h"

#include "core/Settings.h"
#include "tests/data/lookups/PastaConsultas.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

// A pedigree around the moving bull BOI (dam MAE, sire PAI), to go to owner
// 1, holding "H", pen 1. Situation 1 is present, 2 sold.
struct Animal {
    const char* auricular;
    const char* sexo;  // nullptr: Null
    const char* mae;
    const char* pai;
    int proprietario;
    const char* exploracao;
    int parque;
    int situacao;
};

struct Caso {
    const char* nome;
    std::vector<Animal> animais;
    const char* geracoes;  // VerSangueN; "0" turns VerSangue off
    const char* todosParques;
    bool risco;
    const char* movido = "BOI";
};

// The moving bull sits with owner 5 in holding X, so it never counts as a relative already in the
// destination.
const Animal kBoi{"BOI", "M", "MAE", "PAI", 5, "X", 1, 1};
// A dam outside the destination with no recorded parents, so on her own she yields no risk; cases
// use her when the relative under test is someone else.
const Animal kMaeFora{"MAE", "F", "", "", 5, "X", 1, 1};

class Consanguinidade : public ::testing::TestWithParam<Caso> {
protected:
    PastaConsultas pasta;

    void SetUp() override
    {
        // Cleared before inserting so that codes 1 and 2 are the only situations the lookup can
        // see.
        pasta.exec("DELETE FROM TbSituacoes");
        pasta.exec("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (1, 'Activo', 1), (2, 'Vendido', 0)");
    }
    void animais(const std::vector<Animal>& lista)
    {
        for (const Animal& a : lista)
            pasta.exec("INSERT INTO Animais (Auricular, Sexo, AuricularMae, AuricularPai, Proprietario, Exploracao, "
                       "Parque, Situacao) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       {a.auricular, a.sexo ? QVariant(a.sexo) : QVariant(), a.mae, a.pai, a.proprietario,
                        a.exploracao, a.parque, a.situacao});
    }
    static void regras(const QString& geracoes, const QString& todosParques)
    {
        // Only the text "0" turns VerSangue off; any other value, including "-3" below, turns it
        // on and leaves the depth to VerSangueN.
        GravarIni("Configuracao", "VerSangue", geracoes == "0" ? "0" : "1");
        GravarIni("Configuracao", "VerSangueN", geracoes);
        // The InAnotherPen/InTheHolding pairs show that "1" widens the search from pen 1 to the
        // whole holding.
        GravarIni("Configuracao", "VerSangueL", todosParques);
    }
};

TEST_P(Consanguinidade, Answers)
{
    const Caso& caso = GetParam();
    animais(caso.animais);
    regras(caso.geracoes, caso.todosParques);
    // The trailing arguments stay empty and zero in every case, so only pedigree, settings and
    // destination vary.
    EXPECT_EQ(RiscoConsanguinidade(caso.movido, 1, "H", 1, "", "", "", 0), caso.risco);
}

// Worked pairs: the grand-dam counts at "4" generations but not at "1", which reaches only the
// dam; half-sisters count even at "0"; sold, male or other-pen half-siblings do not; a sold dam
// still counts; the holding mark in another letter case hides the dam but not a half-sister or
// daughter.
INSTANTIATE_TEST_SUITE_P(
    Pedigree, Consanguinidade,
    ::testing::Values(
        Caso{"NoRelativeThere", {kBoi, kMaeFora, {"OUTRA", "F", "", "", 1, "H", 1, 1}}, "4", "0", false},
        Caso{"SoldDamStillNamingTheDestination", {kBoi, {"MAE", "F", "", "", 1, "H", 1, 2}}, "4", "0", true},
        Caso{"GrandDam", {kBoi, {"MAE", "F", "AVO", "", 5, "X", 1, 1}, {"AVO", "F", "", "", 1, "H", 1, 1}}, "4", "0", true},
        Caso{"GrandDamBeyondOneGeneration",
             {kBoi, {"MAE", "F", "AVO", "", 5, "X", 1, 1}, {"AVO", "F", "", "", 1, "H", 1, 1}}, "1", "0", false},
        Caso{"DamWithinOneGeneration", {kBoi, {"MAE", "F", "", "", 1, "H", 1, 1}}, "1", "0", true},
        Caso{"NoWalksAtZeroGenerations", {kBoi, {"MAE", "F", "", "", 1, "H", 1, 1}}, "0", "0", false},
        Caso{"HalfSisterEvenAtZeroGenerations", {kBoi, kMaeFora, {"IRMA", "F", "MAE", "", 1, "H", 1, 1}}, "0", "0", true},
        Caso{"HalfSisterBySire", {kBoi, kMaeFora, {"IRMA", "F", "", "PAI", 1, "H", 1, 1}}, "4", "0", true},
        Caso{"SoldHalfSister", {kBoi, kMaeFora, {"IRMA", "F", "MAE", "", 1, "H", 1, 2}}, "4", "0", false},
        Caso{"HalfBrother", {kBoi, kMaeFora, {"IRMAO", "M", "MAE", "", 1, "H", 1, 1}}, "4", "0", false},
        Caso{"HalfSisterInAnotherPen", {kBoi, kMaeFora, {"IRMA", "F", "MAE", "", 1, "H", 2, 1}}, "4", "0", false},
        Caso{"HalfSisterInTheHolding", {kBoi, kMaeFora, {"IRMA", "F", "MAE", "", 1, "H", 2, 1}}, "4", "1", true},
        Caso{"DamInAnotherPen", {kBoi, {"MAE", "F", "", "", 1, "H", 2, 1}}, "4", "0", false},
        Caso{"DamInTheHolding", {kBoi, {"MAE", "F", "", "", 1, "H", 2, 1}}, "4", "1", true},
        Caso{"DamMarkInOtherLetterCase", {kBoi, {"MAE", "F", "", "", 1, "h", 1, 1}}, "4", "0", false},
        Caso{"HalfSisterMarkInOtherLetterCase", {kBoi, kMaeFora, {"IRMA", "F", "MAE", "", 1, "h", 1, 1}}, "4", "0", true},
        Caso{"DaughterMarkInOtherLetterCase", {kBoi, kMaeFora, {"FILHA", "F", "", "BOI", 1, "h", 1, 1}}, "4", "0", true},
        Caso{"PresentDaughter", {kBoi, kMaeFora, {"FILHA", "F", "", "BOI", 1, "H", 1, 1}}, "4", "0", true},
        Caso{"SoldDaughter", {kBoi, kMaeFora, {"FILHA", "F", "", "BOI", 1, "H", 1, 2}}, "4", "0", false},
        Caso{"GrandDaughterThroughAPresentSon",
             {kBoi, kMaeFora, {"FILHO", "M", "", "BOI", 7, "Y", 1, 1}, {"NETA", "F", "", "FILHO", 1, "H", 1, 1}}, "4",
             "0", true},
        Caso{"GrandDaughterThroughASoldSon",
             {kBoi, kMaeFora, {"FILHO", "M", "", "BOI", 7, "Y", 1, 2}, {"NETA", "F", "", "FILHO", 1, "H", 1, 1}}, "4",
             "0", false},
        Caso{"GrandDaughterThroughASonWithoutSex",
             {kBoi, kMaeFora, {"FILHO", nullptr, "", "BOI", 7, "Y", 1, 1}, {"NETA", "F", "", "FILHO", 1, "H", 1, 1}},
             "4", "0", true},
        Caso{"CalfWithoutSexCountsAsMale",
             {{"VACA", "F", "", "", 5, "X", 1, 1}, {"VITELO", nullptr, "VACA", "", 1, "H", 1, 1}}, "4", "0", true,
             "VACA"},
        Caso{"UnregisteredAnimal", {{"MAE", "F", "", "", 1, "H", 1, 1}}, "4", "0", false}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

// A parentage loop with the largest generation count ends at once.
TEST_F(Consanguinidade, LoopsEndQuickly)
{
    // BOI's sire FILHO has BOI as sire, and MAE and MAE2 are each other's dams, so both walk
    // directions meet a loop.
    animais({{"BOI", "M", "MAE", "FILHO", 5, "X", 1, 1},
             {"MAE", "F", "MAE2", "", 5, "X", 1, 1},
             {"MAE2", "F", "MAE", "", 5, "X", 1, 1},
             {"FILHO", "M", "", "BOI", 5, "X", 1, 1}});
    regras("32000", "0");
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_FALSE(RiscoConsanguinidade("BOI", 1, "H", 1, "", "", "", 0));
    EXPECT_FALSE(AscendenteNoDestino("BOI", 1, "H", 1, "F", 0));
    EXPECT_FALSE(DescendenteNoDestino("BOI", 1, "H", 1, "F", 0));
    // With 32000 generations set, finishing within two seconds shows the walks stop on revisiting
    // an animal rather than running the full count.
    EXPECT_LT(relogio.elapsed(), 2000);
}

TEST_F(Consanguinidade, WalksStartAtTheGivenDepth)
{
    animais({kBoi, {"MAE", "F", "AVO", "", 5, "X", 1, 1}, {"AVO", "F", "", "", 1, "H", 1, 1}});
    regras("2", "0");
    // The grand-dam is two generations up, inside the limit of 2 from depth 0; "f" matches as "F"
    // does, so the fifth argument ignores letter case.
    EXPECT_TRUE(AscendenteNoDestino("BOI", 1, "H", 1, "f", 0));
    // Starting at depth 1 puts the grand-dam at generation 3, past the limit.
    EXPECT_FALSE(AscendenteNoDestino("BOI", 1, "H", 1, "F", 1));
    EXPECT_FALSE(AscendenteNoDestino("BOI", 1, "H", 1, "X", 0));
    regras("-3", "0");
    // A negative generation count finds nothing even though VerSangue is on.
    EXPECT_FALSE(AscendenteNoDestino("BOI", 1, "H", 1, "F", 0));
}

}  // namespace
