/*
 * Checks that the decimal and thousands separators come from the given locale. regionalLocale must
 * replace a system locale with no regional settings by Portugal's and keep any real locale as it
 * is.
 */
#include "platform/sys/LocaleFormats.h"

#include <gtest/gtest.h>

namespace {

TEST(LocaleFormats, SeparatorsAreTheLocales)
{
    EXPECT_EQ(sys::decimalSeparator(QLocale(QStringLiteral("pt_PT"))), QStringLiteral(","));
    EXPECT_EQ(sys::decimalSeparator(QLocale(QStringLiteral("en_US"))), QStringLiteral("."));
    EXPECT_EQ(sys::thousandsSeparator(QLocale(QStringLiteral("de_DE"))), QStringLiteral("."));
    EXPECT_EQ(sys::thousandsSeparator(QLocale(QStringLiteral("en_US"))), QStringLiteral(","));
}

// A system without regional settings takes Portugal's; any other keeps its own.
TEST(LocaleFormats, RegionalLocale)
{
    const struct {
        const char* sistema;
        const char* regional;
    } casos[] = {{"C", "pt_PT"}, {"POSIX", "pt_PT"}, {"C.UTF-8", "pt_PT"}, {"en_GB", "en_GB"}, {"de_DE", "de_DE"},
                 {"pt_PT", "pt_PT"}, {"pt_BR", "pt_BR"}};
    // C, POSIX and C.UTF-8 carry no region, and all three map to pt_PT. pt_BR shows that other
    // Portuguese locales are kept unchanged.
    for (const auto& c : casos)
        EXPECT_EQ(sys::regionalLocale(QLocale(QString::fromLatin1(c.sistema))).name(), QString::fromLatin1(c.regional))
            << c.sistema;
}

}  // namespace
