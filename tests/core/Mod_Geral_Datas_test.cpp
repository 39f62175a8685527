/*
 * Tests for date helpers. PeriodosDecorridos counts completed months or days between two values
 * that may be dates, date-times or text in several layouts. NomeMes gives Portuguese month names,
 * and MascaraDataCurta turns the default locale's short date into a picture of # digits. Esperar
 * pauses only for positive times.
 */
#include "core/Mod_Geral_Datas.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Two endpoints as variants, an interval code, and the expected count.
struct Period {
    QVariant first;
    QVariant second;
    const char* interval;
    qint32 count;
};

class PeriodosDecorridosTest : public ::testing::TestWithParam<Period> {};

TEST_P(PeriodosDecorridosTest, CountsCompletedPeriods)
{
    const Period& p = GetParam();
    EXPECT_EQ(Mod_Geral::PeriodosDecorridos(p.first, p.second, p.interval), p.count)
        << p.first.toString().toStdString() << " -> " << p.second.toString().toStdString() << " " << p.interval;
}

// A month is complete only once its day is reached: 15 Jan to 14 Mar is 1, and to 15 Mar is 2. 31
// Jan 2021 to 28 Feb counts 1, but the same span in 2020 counts 0. Case is ignored, "w" and ""
// count like "m", and times of day are ignored.
INSTANTIATE_TEST_SUITE_P(Months, PeriodosDecorridosTest,
    ::testing::Values(Period{QDate(2020, 1, 15), QDate(2020, 3, 14), "m", 1},
                      Period{QDate(2020, 1, 15), QDate(2020, 3, 15), "m", 2},
                      Period{QDate(2021, 1, 31), QDate(2021, 2, 28), "m", 1},
                      Period{QDate(2020, 1, 31), QDate(2020, 2, 28), "m", 0},
                      Period{QDate(2020, 5, 5), QDate(2020, 5, 5), "M", 0},
                      Period{QDate(2019, 11, 30), QDate(2021, 2, 1), "m", 14},
                      Period{QDate(2020, 1, 15), QDate(2020, 3, 20), "w", 2},
                      Period{QDate(2020, 1, 15), QDate(2020, 3, 20), "", 2},
                      Period{QDateTime(QDate(2020, 1, 15), QTime(23, 0)), QDateTime(QDate(2020, 2, 15), QTime(1, 0)), "m", 1}));

// Day counts are signed, so reversed endpoints give -10, and they use calendar dates only: 23:59
// to 00:01 the next day is 1. "y" counts like "d".
INSTANTIATE_TEST_SUITE_P(Days, PeriodosDecorridosTest,
    ::testing::Values(Period{QDate(2020, 3, 1), QDate(2020, 3, 11), "d", 10},
                      Period{QDate(2020, 3, 1), QDate(2020, 3, 11), "y", 10},
                      Period{QDate(2020, 3, 1), QDate(2020, 3, 11), "D", 10},
                      Period{QDate(2020, 3, 11), QDate(2020, 3, 1), "d", -10},
                      Period{QDateTime(QDate(2020, 3, 1), QTime(23, 59)), QDateTime(QDate(2020, 3, 2), QTime(0, 1)), "d", 1}));

// ISO text, with or without a time, and day-first text with hyphens or slashes are read as dates.
// Empty, unreadable or impossible text (30 February), a null value or a plain number makes the
// result 0.
INSTANTIATE_TEST_SUITE_P(Texts, PeriodosDecorridosTest,
    ::testing::Values(Period{QString("2020-01-15"), QString("2020-03-15 10:30:00"), "m", 2},
                      Period{QString("15-01-2020"), QString("15/03/2020"), "m", 2},
                      Period{QString(""), QDate(2020, 3, 15), "m", 0},
                      Period{QDate(2020, 3, 15), QString("não é data"), "d", 0},
                      Period{QString("2020-02-30"), QDate(2020, 3, 15), "d", 0},
                      Period{QVariant(), QDate(2020, 3, 15), "d", 0},
                      Period{QVariant(12), QDate(2020, 3, 15), "d", 0}));

TEST(NomeMes, PortugueseNames)
{
    EXPECT_EQ(Mod_Geral::NomeMes(1), u"Janeiro");
    EXPECT_EQ(Mod_Geral::NomeMes(3), QString::fromUtf8("Março"));
    EXPECT_EQ(Mod_Geral::NomeMes(12), u"Dezembro");
    // Out-of-range month numbers, including 0, negatives and the largest qint16, give empty text
    // instead of failing.
    for (const qint16 out : {qint16(0), qint16(13), qint16(-1), std::numeric_limits<qint16>::max()})
        EXPECT_EQ(Mod_Geral::NomeMes(out), u"") << out;
}

TEST(MascaraDataCurta, DigitsOfTheShortDateBecomeHashes)
{
    // QLocale::setDefault is process-wide, so the previous default is saved and restored at the
    // end; EXPECT failures do not abort, so the restore always runs.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    EXPECT_EQ(Mod_Geral::MascaraDataCurta(), u"##/##/####");  // Qt's own picture would give ##/##/##
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    // The Dutch short date uses hyphens, and the year is again four places.
    EXPECT_EQ(Mod_Geral::MascaraDataCurta(), u"##-##-####");
    QLocale::setDefault(previous);
}

TEST(Esperar, WaitsOnlyForPositiveTimes)
{
    QElapsedTimer timer;
    timer.start();
    // Zero, negative and the smallest qint32 must all return at once; the 5000 ms limit fails the
    // test if any of them waits.
    Mod_Geral::Esperar(0);
    Mod_Geral::Esperar(-5);
    // Far longer than a busy machine's pause, were its size waited for.
    Mod_Geral::Esperar(-10000);
    Mod_Geral::Esperar(std::numeric_limits<qint32>::min());
    EXPECT_LT(timer.elapsed(), 5000);
    // A positive time is waited for in full.
    Mod_Geral::Esperar(20);
    EXPECT_GE(timer.elapsed(), 20);
}

}  // namespace
