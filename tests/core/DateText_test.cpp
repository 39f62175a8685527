/*
 * Tests DateText across several locales. It checks the date picture and separator, and writes 5
 * December 2024 and reads it back. It also checks that generalDate adds the time only when it is
 * not midnight and that an invalid date gives empty text. Last, read must reject two-digit years,
 * impossible dates, ISO text, empty text and words. ComLocale sets the default locale for one test
 * and restores the earlier one when that test ends.
 */
#include "core/DateText.h"

#include <gtest/gtest.h>

namespace {

// Each case sets the default locale, as the program does at start.
class ComLocale {
public:
    explicit ComLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ComLocale() { QLocale::setDefault(anterior_); }
    // Copying is deleted so the earlier locale is restored exactly once, by the one object that
    // saved it.
    ComLocale(const ComLocale&) = delete;
    ComLocale& operator=(const ComLocale&) = delete;

private:
    // Members are built before the constructor body runs, so this captures the default locale
    // before setDefault replaces it.
    QLocale anterior_;
};

struct LocaleCase {
    const char* locale;
    const char* shortDate;
    const char* dateSeparator;
    // Written by shortDate in that locale; for example, "C" gives "5-12-2024" with the d-MM-yyyy
    // picture.
    const char* written;  // 5 December 2024
};

class DateTextLocale : public ::testing::TestWithParam<LocaleCase> {};

// The pictures make numeric edit masks: four-digit years, no month names,
// no literal text, one separator; a date is written and read back by them.
TEST_P(DateTextLocale, FourDigitYearsInTheLocalesOrder)
{
    const ComLocale locale{QLocale(QString::fromLatin1(GetParam().locale))};
    EXPECT_EQ(DateText::format(), QString::fromLatin1(GetParam().shortDate));
    EXPECT_EQ(DateText::separator(), QString::fromLatin1(GetParam().dateSeparator));
    const QString escrita = DateText::shortDate(QDate(2024, 12, 5));
    EXPECT_EQ(escrita, QString::fromLatin1(GetParam().written));
    EXPECT_EQ(DateText::read(escrita), QDate(2024, 12, 5));
}

INSTANTIATE_TEST_SUITE_P(Locales, DateTextLocale,
                         ::testing::Values(LocaleCase{"pt_PT", "dd/MM/yyyy", "/", "05/12/2024"},
                                           LocaleCase{"en_US", "M/d/yyyy", "/", "12/5/2024"},
                                           LocaleCase{"de_DE", "dd.MM.yyyy", ".", "05.12.2024"},
                                           LocaleCase{"ja_JP", "yyyy/MM/dd", "/", "2024/12/05"},
                                           LocaleCase{"bg_BG", "d.MM.yyyy", ".", "5.12.2024"},
                                           LocaleCase{"C", "d-MM-yyyy", "-", "5-12-2024"}));

TEST(DateText, GeneralDateAddsTheTimeOfDayWhenThereIsOne)
{
    const ComLocale locale{QLocale(QLocale::Portuguese, QLocale::Portugal)};
    EXPECT_EQ(DateText::generalDate(QDateTime(QDate(2024, 12, 5), QTime(0, 0))), u"05/12/2024");
    // A midnight time prints only the date; any other time adds hours, minutes and seconds, as in
    // 14:03:09.
    EXPECT_EQ(DateText::generalDate(QDateTime(QDate(2024, 12, 5), QTime(14, 3, 9))), u"05/12/2024 14:03:09");
    EXPECT_EQ(DateText::generalDate(QDateTime()), u"");
    EXPECT_EQ(DateText::shortDate(QDate()), u"");
}

TEST(DateText, ReadsDayAndMonthWithOrWithoutTheirZero)
{
    const ComLocale locale{QLocale(QLocale::Portuguese, QLocale::Portugal)};
    EXPECT_EQ(DateText::read(" 5/3/2003 "), QDate(2003, 3, 5));
    EXPECT_EQ(DateText::read("05/03/2003"), QDate(2003, 3, 5));
    // "05/03/03" fails because the pictures need four-digit years, and "31/02/2003" fails because
    // February has no 31st.
    for (const char* texto : {"05/03/03", "31/02/2003", "2003-03-05", "", "amanhã"})
        EXPECT_FALSE(DateText::read(QString::fromUtf8(texto)).isValid()) << texto;
}

}  // namespace
