/*
 * Tests for numeric helpers. LerNumero reads the number at the start of a text: it skips spaces,
 * tabs and line feeds, uses a full stop as the decimal point whatever the locale, and accepts E or
 * D exponents and &H or &O prefixes. ArredondarPar rounds halves to even, and ArredondarInteger
 * and ArredondarLong also refuse results outside 16- and 32-bit ranges. IntervaloMedio averages
 * the positive gaps between dates.
 */
#include "core/Numeros.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Reading {
    const char* text;
    double value;
};

class LerNumeroTest : public ::testing::TestWithParam<Reading> {};

TEST_P(LerNumeroTest, ReadsTheNumberAtTheStart)
{
    EXPECT_DOUBLE_EQ(Numeros::LerNumero(QString::fromUtf8(GetParam().text)), GetParam().value) << GetParam().text;
}

// "1\t2\n3" reads 123 because tabs and line feeds are skipped, but a carriage return stops
// reading, so "\r5" is 0. A comma stops it ("3,5" is 3), as do a second full stop and a sign after
// a sign. An incomplete exponent is ignored ("1e+" is 1). Hex stops at G, an 8 after &O gives 0,
// and an unknown prefix gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, LerNumeroTest,
    ::testing::Values(
        Reading{"", 0}, Reading{"abc", 0}, Reading{"12", 12}, Reading{" 1 2 ", 12},
        Reading{"1\t2\n3", 123}, Reading{"\r5", 0}, Reading{"3.5", 3.5}, Reading{"3,5", 3},
        Reading{"-2.5", -2.5}, Reading{"- 5", -5}, Reading{"+7", 7}, Reading{"+-7", 0},
        Reading{".5", 0.5}, Reading{"5.", 5}, Reading{".", 0}, Reading{"-", 0},
        Reading{"1.2.3", 1.2}, Reading{"12.5abc", 12.5}, Reading{"3A5678", 3},
        Reading{"1E3", 1000}, Reading{"1D3", 1000}, Reading{"1d-2", 0.01}, Reading{"2.5e+1", 25},
        Reading{"1e", 1}, Reading{"1e+", 1}, Reading{"1E-9999", 0}, Reading{"007", 7},
        Reading{"&HFF", 255}, Reading{"&hff", 255}, Reading{"&H1G", 1}, Reading{"&H", 0},
        Reading{"&H 4 1", 0x41}, Reading{"&O17", 15}, Reading{"&o8", 0}, Reading{"&X1", 0},
        Reading{"&", 0}));

TEST(LerNumero, HugeNumbersReadAsInfinityWithoutFailing)
{
    // Overflow gives a signed infinity rather than an error, and 400 nines do the same.
    EXPECT_EQ(Numeros::LerNumero("1E9999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Numeros::LerNumero("-1D9999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Numeros::LerNumero(QString(400, u'9')), std::numeric_limits<double>::infinity());
}

TEST(LerNumero, FullStopIsTheSeparatorWhateverTheLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    EXPECT_DOUBLE_EQ(Numeros::LerNumero("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(Numeros::LerNumero("12,5"), 12);
    // The previous default locale is restored so the change does not leak into other tests.
    QLocale::setDefault(previous);
}

TEST(ArredondarPar, HalvesGoToTheEvenNeighbour)
{
    const struct {
        double in;
        double out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                 {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {7, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(Numeros::ArredondarPar(c.in), c.out) << c.in;
}

TEST(ArredondarPar, IntegerWidthsRefuseWhatDoesNotFit)
{
    // Rounding happens before the range check: 32766.5 goes to 32766 and fits, but 32767.5 goes to
    // 32768 and is refused. -32768.5 goes to -32768 and fits. NaN and infinities are refused.
    EXPECT_EQ(Numeros::ArredondarInteger(32767.4), 32767);
    EXPECT_EQ(Numeros::ArredondarInteger(32766.5), 32766);
    EXPECT_EQ(Numeros::ArredondarInteger(32767.5), std::nullopt);
    EXPECT_EQ(Numeros::ArredondarInteger(-32768.5), -32768);
    EXPECT_EQ(Numeros::ArredondarInteger(std::nan("")), std::nullopt);
    EXPECT_EQ(Numeros::ArredondarLong(2147483647.0), 2147483647);
    EXPECT_EQ(Numeros::ArredondarLong(2147483647.5), std::nullopt);
    EXPECT_EQ(Numeros::ArredondarLong(-std::numeric_limits<double>::infinity()), std::nullopt);
}

// Dates as day offsets from a base; -1 stands for an undated calving.
struct CasoIntervalo {
    // Day offsets from the base date; a negative offset becomes a null date.
    std::vector<int> dias;
    // Expected mean interval in whole days.
    qint32 media;
};

class IntervaloMedioTest : public ::testing::TestWithParam<CasoIntervalo> {};

TEST_P(IntervaloMedioTest, MeanOfThePositiveIntervalsHalvesToEven)
{
    const QDate base(2019, 3, 10);
    std::vector<QDate> datas;
    for (const int d : GetParam().dias)
        datas.push_back(d < 0 ? QDate() : base.addDays(d));
    EXPECT_EQ(Numeros::IntervaloMedio(datas), GetParam().media);
}

// Only positive gaps between consecutive dated entries count, so twins and an undated entry add
// nothing. The mean rounds halves to even: gaps 300 and 301 give 300.5, which becomes 300. Gaps
// 301 and 302 give 301.5, which becomes 302. Fewer than two dates give 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, IntervaloMedioTest,
    ::testing::Values(CasoIntervalo{{}, 0}, CasoIntervalo{{0}, 0},
                      // 10-03-2019, 15-02-2020, 01-03-2021: 342 and 380 days.
                      CasoIntervalo{{0, 342, 722}, 361},
                      CasoIntervalo{{0, 300, 601}, 300},     // 300.5
                      CasoIntervalo{{0, 301, 603}, 302},     // 301.5
                      CasoIntervalo{{0, 365, 731}, 366},     // 365.5
                      CasoIntervalo{{0, 366, 733}, 366},     // 366.5
                      CasoIntervalo{{0, 0, 371}, 371},       // twins add no interval
                      CasoIntervalo{{-1, 0, 400}, 400},      // an undated calf first
                      CasoIntervalo{{0, 1}, 1}));

}  // namespace
