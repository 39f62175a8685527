/*
 * Checks PrevisaoPesagem::Calcular and ArredondarPar. Calcular turns a weighing, a daily growth
 * and a weight and date target into a weight for today, an exit date, a weight at the target date
 * and two reached flags. ArredondarPar rounds halves to even. Each parameterised case starts from
 * one worked example and changes only what its lambda sets, so its expected values differ from the
 * example's by exactly what that change implies.
 */
#include "herd/pesagens/PrevisaoPesagem.h"

#include <gtest/gtest.h>

#include <QDate>

#include <cmath>
#include <functional>
#include <optional>

namespace {

using PrevisaoPesagem::Dados;
using PrevisaoPesagem::Previsao;

// The worked example: 250 kg on 1 March 2023 growing 1.2 a day, seen on
// 11 March against 400 kg and 31 March.
Dados exemploPrevisao()
{
    // Today is 10 days after the weighing, so today's weight is 250 + 1.2 × 10 = 262. The 150 kg
    // still to gain at 1.2 a day takes 125 days, to 4 July. The 30 days to the target date give
    // 250 + 36 = 286.
    Dados d;
    d.peso = 250;
    d.dtPesagem = QDate(2023, 3, 1);
    d.crescimento = 1.2;
    d.pesoAlvo = 400;
    d.dtAlvo = QDate(2023, 3, 31);
    d.hoje = QDate(2023, 3, 11);
    return d;
}

struct CasoPrevisao {
    const char* nome;
    // Applied to a copy of the worked example; a null function leaves the example as it is.
    std::function<void(Dados&)> mudar;
    double pesoCalc;
    QDate dtSaida;
    // Empty when the case expects no weight at the target date at all, which is not the same as an
    // expected 0.
    std::optional<double> pesoData;
    bool pesoCalcAtingido;
    bool dtSaidaAtingida;
};

// Lets gtest name a failing case by its nome instead of dumping its bytes.
void PrintTo(const CasoPrevisao& c, std::ostream* os) { *os << c.nome; }

class PrevisaoPesagemCasos : public ::testing::TestWithParam<CasoPrevisao> {};

TEST_P(PrevisaoPesagemCasos, GivesTheThreeCellsAndBothFlags)
{
    const CasoPrevisao& c = GetParam();
    Dados d = exemploPrevisao();
    // Changes only the copy made for this case, so cases never affect one another.
    if (c.mudar)
        c.mudar(d);
    const Previsao p = PrevisaoPesagem::Calcular(d);
    EXPECT_NEAR(p.pesoCalc, c.pesoCalc, 1e-9);
    EXPECT_EQ(p.dtSaida, c.dtSaida);
    // An assertion, so the dereference below runs only when both sides agree that a value exists.
    ASSERT_EQ(p.pesoData.has_value(), c.pesoData.has_value());
    if (c.pesoData)
        EXPECT_NEAR(*p.pesoData, *c.pesoData, 1e-9);
    EXPECT_EQ(p.pesoCalcAtingido, c.pesoCalcAtingido);
    EXPECT_EQ(p.dtSaidaAtingida, c.dtSaidaAtingida);
}

// A default QDate is invalid and marks a case that expects no exit date.
const QDate semDataPrevisao;

// TargetReached needs 10 kg, 8.33 days rounded to 8, so it exits on 9 March, and 262 ≥ 260 sets
// both flags. WeighedAfterToday projects back 8 days: 250 − 9.6 = 240.4.
// TargetBelowTheWeightGoesBack goes back 12 / 1.2 = 10 days to 19 February. A zero target, or a
// day count or difference beyond 32 bits, gives no exit date. A missing target date leaves the
// weight at the date empty. Case names become test names, so each must be unique.
INSTANTIATE_TEST_SUITE_P(
    Casos, PrevisaoPesagemCasos,
    ::testing::Values(
        CasoPrevisao{"WorkedExample", nullptr, 262, QDate(2023, 7, 4), 286, false, false},
        CasoPrevisao{"TargetReached", [](Dados& d) { d.pesoAlvo = 260; }, 262, QDate(2023, 3, 9), 286, true, true},
        // n = 100.5 rounds to 100 (k = 100 / 1.2 = 83.3 -> 83)
        CasoPrevisao{"HalfDifferenceDownToEven", [](Dados& d) { d.pesoAlvo = 350.5; }, 262, QDate(2023, 5, 23), 286, false,
             false},
        // n = 101.5 rounds to 102 (k = 85)
        CasoPrevisao{"HalfDifferenceUpToEven", [](Dados& d) { d.pesoAlvo = 351.5; }, 262, QDate(2023, 5, 25), 286, false,
             false},
        // 150 / 1.3 = 115.38 -> 115 days
        CasoPrevisao{"GrowthOfOnePointThree", [](Dados& d) { d.crescimento = 1.3; }, 263, QDate(2023, 6, 24), 289, false,
             false},
        // k = 10 / 4 = 2.5 -> 2, the half going to the even day count
        CasoPrevisao{"HalfDayCountToEven",
             [](Dados& d) {
                 // Growth 4 makes today's weight 250 + 40 = 290 and the weight at the target date
                 // 250 + 120 = 370.
                 d.crescimento = 4;
                 d.pesoAlvo = 260;
             },
             290, QDate(2023, 3, 3), 370, true, true},
        CasoPrevisao{"GrowthZeroTakesTheBreeds",
             [](Dados& d) {
                 // The animal's zero growth falls back to the breed's 1.2, so the results match
                 // the worked example. The next case, NoGrowthAnywhere, has no breed growth, keeps
                 // 250 and gives 0 at the date.
                 d.crescimento = 0;
                 d.crescimentoRaca = 1.2;
             },
             262, QDate(2023, 7, 4), 286, false, false},
        CasoPrevisao{"NoGrowthAnywhere", [](Dados& d) { d.crescimento = 0; }, 250, semDataPrevisao, 0.0, false, false},
        CasoPrevisao{"NegativeGrowthCountsAsNone", [](Dados& d) { d.crescimento = -1; }, 250, semDataPrevisao, 0.0, false, false},
        CasoPrevisao{"NoWeighingAtAll",
             [](Dados& d) {
                 // With no weighing every weight comes out 0 and no exit date is given, even
                 // though the breed has growth.
                 d.peso = 0;
                 d.dtPesagem = {};
                 d.crescimento.reset();
                 d.crescimentoRaca = 1.2;
             },
             0, semDataPrevisao, 0.0, false, false},
        CasoPrevisao{"WeighedToday", [](Dados& d) { d.hoje = d.dtPesagem; }, 250, QDate(2023, 7, 4), 286, false, false},
        CasoPrevisao{"WeighedAfterToday", [](Dados& d) { d.hoje = QDate(2023, 2, 21); }, 240.4, QDate(2023, 7, 4), 286, false,
             false},
        CasoPrevisao{"TargetDateBeforeTheWeighing", [](Dados& d) { d.dtAlvo = QDate(2023, 2, 1); }, 262, QDate(2023, 7, 4),
             250 - 1.2 * 28, false, false},
        CasoPrevisao{"TargetBelowTheWeightGoesBack", [](Dados& d) { d.pesoAlvo = 238; }, 262, QDate(2023, 2, 19), 286, true,
             true},
        CasoPrevisao{"TargetEqualToTheWeight", [](Dados& d) { d.pesoAlvo = 250; }, 262, QDate(2023, 3, 1), 286, true, true},
        CasoPrevisao{"TargetZeroFlagsNothing", [](Dados& d) { d.pesoAlvo = 0; }, 262, semDataPrevisao, 286, false, false},
        CasoPrevisao{"NoTargetDate", [](Dados& d) { d.dtAlvo = {}; }, 262, QDate(2023, 7, 4), std::nullopt, false, false},
        // 150 / 0.00001 = 15 million days: past the last date a file holds
        CasoPrevisao{"TinyGrowthPastTheLastDate", [](Dados& d) { d.crescimento = 0.00001; }, 250.0001, semDataPrevisao,
             250.0003, false, false},
        // 150 / 1e-12 is beyond 32 bits
        CasoPrevisao{"DayCountBeyond32Bits", [](Dados& d) { d.crescimento = 1e-12; }, 250 + 1e-11, semDataPrevisao,
             250 + 3e-11, false, false},
        CasoPrevisao{"DifferenceBeyond32Bits", [](Dados& d) { d.pesoAlvo = 1e12; }, 262, semDataPrevisao, 286, false, false},
        CasoPrevisao{"SmallGrowthStillInRange", [](Dados& d) { d.crescimento = 0.1; }, 251, QDate(2027, 4, 9), 253, false,
             false}),
    [](const ::testing::TestParamInfo<CasoPrevisao>& i) { return std::string(i.param.nome); });

TEST(PrevisaoPesagemArredondar, HalvesGoToEvenAndOutOfRangeIsNone)
{
    // Halves go to the even neighbour whatever the sign, so -2.5 gives -2.
    EXPECT_EQ(PrevisaoPesagem::ArredondarPar(100.5), 100);
    EXPECT_EQ(PrevisaoPesagem::ArredondarPar(101.5), 102);
    EXPECT_EQ(PrevisaoPesagem::ArredondarPar(-2.5), -2);
    EXPECT_EQ(PrevisaoPesagem::ArredondarPar(2147483647.0), 2147483647);
    EXPECT_EQ(PrevisaoPesagem::ArredondarPar(-2147483648.0), -2147483647 - 1);
    // Values beyond the 32-bit range, NaN and infinity give an empty result instead of a number.
    EXPECT_FALSE(PrevisaoPesagem::ArredondarPar(2147483648.0));
    EXPECT_FALSE(PrevisaoPesagem::ArredondarPar(std::nan("")));
    EXPECT_FALSE(PrevisaoPesagem::ArredondarPar(INFINITY));
}

}  // namespace
