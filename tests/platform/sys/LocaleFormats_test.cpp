#include "platform/sys/LocaleFormats.h"

#include <gtest/gtest.h>

namespace {

struct LocaleCase {
    const char* locale;
    const char* shortDate;
    const char* dateSeparator;
    const char* decimal;
};

class LocaleFormatsTest : public ::testing::TestWithParam<LocaleCase> {};

// The pictures make numeric edit masks: four-digit years, no month names,
// no literal text, one separator.
TEST_P(LocaleFormatsTest, ShortDateIsANumericPicture)
{
    const QLocale locale(QString::fromLatin1(GetParam().locale));
    EXPECT_EQ(sys::shortDateFormat(locale), QString::fromLatin1(GetParam().shortDate));
    EXPECT_EQ(sys::dateSeparator(locale), QString::fromLatin1(GetParam().dateSeparator));
    EXPECT_EQ(sys::decimalSeparator(locale), QString::fromLatin1(GetParam().decimal));
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleFormatsTest,
                         ::testing::Values(LocaleCase{"pt_PT", "dd/MM/yyyy", "/", ","},
                                           LocaleCase{"en_US", "M/d/yyyy", "/", "."},
                                           LocaleCase{"de_DE", "dd.MM.yyyy", ".", ","},
                                           LocaleCase{"ja_JP", "yyyy/MM/dd", "/", "."},
                                           LocaleCase{"bg_BG", "d.MM.yyyy", ".", ","},
                                           LocaleCase{"C", "d-MM-yyyy", "-", "."}));

TEST(LocaleFormats, ThousandsSeparatorIsTheLocales)
{
    EXPECT_EQ(sys::thousandsSeparator(QLocale(QStringLiteral("de_DE"))), QStringLiteral("."));
    EXPECT_EQ(sys::thousandsSeparator(QLocale(QStringLiteral("en_US"))), QStringLiteral(","));
}

}  // namespace
