/*
 * Tests for ear-tag checks. AuricularValido verifies the check digit of 11- or 12-character tags
 * beginning with PT, ignoring case, and accepts any other shape unchecked. CalcularCD derives the
 * check digit from a two-digit and a six-digit group, and must give a single digit even for
 * extreme values. ValidacaoCDActiva reads the ValidarCD setting, which each test writes into its
 * own empty data folder.
 */
#include "core/Mod_Geral_Auricular.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/Settings.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDataFolder.h"

namespace {

// A tag and whether AuricularValido should accept it.
struct Tag {
    const char* tag;
    bool acceptable;
};

class AuricularValidoTest : public ::testing::TestWithParam<Tag> {};

TEST_P(AuricularValidoTest, AcceptsOrRefusesTheTag)
{
    EXPECT_EQ(Mod_Geral::AuricularValido(QString::fromUtf8(GetParam().tag)), GetParam().acceptable)
        << '"' << GetParam().tag << '"';
}

// In PT412345678 the digit after PT is the check digit and the rest form the groups 12 and 345678;
// CalcularCD(12, 345678) is 4, so the tag passes. PT9123A5678 passes because the six-digit group
// is read only up to its first non-digit, so 3A5678 counts as 3, and CalcularCD(12, 3) is 9.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, AuricularValidoTest,
    ::testing::Values(Tag{"PT412345678", true}, Tag{"PT512345678", false}, Tag{"PT9200000009", true},
                      Tag{"pt012345670", true}, Tag{"PT4123A5678", false}, Tag{"PT9123A5678", true},
                      Tag{"pT412345678", true}, Tag{"PT412345679", false}));

// A doubled digit is added whole: 2*9 = 18, never 1+8.
INSTANTIATE_TEST_SUITE_P(DoubledDigits, AuricularValidoTest,
    ::testing::Values(Tag{"PT200000009", true}, Tag{"PT100000009", false}, Tag{"PT0200000009", true}));

// The third character of a 12-character tag is never examined.
INSTANTIATE_TEST_SUITE_P(TwelveCharacters, AuricularValidoTest,
    ::testing::Values(Tag{"PT0200000009", true}, Tag{"PTX200000009", true}, Tag{"PT 200000009", true},
                      Tag{"PT9300000009", false}, Tag{"PTXA00000000", true}, Tag{"PTXA00000001", false}));

// Foreign prefixes, short or long tags, and a leading blank are all accepted, because only a PT
// tag of 11 or 12 characters is checked.
INSTANTIATE_TEST_SUITE_P(NotTested, AuricularValidoTest,
    ::testing::Values(Tag{"ES1234567890", true}, Tag{"1234", true}, Tag{"", true}, Tag{"P", true},
                      Tag{" PT512345678", true}, Tag{"PT", true}, Tag{"PT41234567", true},
                      Tag{"PT41234567890", true}, Tag{"PT5123456780000000000000000", true}));

// Groups that read as numbers too large for their width never stop the
// program; such a tag is refused.
INSTANTIATE_TEST_SUITE_P(Overflow, AuricularValidoTest,
    ::testing::Values(Tag{"PT12341E9999", false}, Tag{"PT1231E9999", false}));

TEST(CalcularCD, SumsWithAlternateWeights)
{
    // Worked numbers: groups 12 and 345678 give 4; groups 0 and 9 give 2, as used by PT200000009.
    EXPECT_EQ(Mod_Geral::CalcularCD(12, 345678), 4);
    EXPECT_EQ(Mod_Geral::CalcularCD(0, 9), 2);
    EXPECT_EQ(Mod_Geral::CalcularCD(12, 345670), 0);
    EXPECT_EQ(Mod_Geral::CalcularCD(12, 3), 9);
}

TEST(CalcularCD, ExtremeGroupsGiveADigit)
{
    // Every pairing of the smallest, a negative and the largest group values must still yield a
    // single digit from 0 to 9.
    for (const qint16 g2 : {std::numeric_limits<qint16>::min(), qint16(-5), std::numeric_limits<qint16>::max()}) {
        for (const qint32 g6 : {std::numeric_limits<qint32>::min(), -1, std::numeric_limits<qint32>::max()}) {
            const qint16 cd = Mod_Geral::CalcularCD(g2, g6);
            EXPECT_GE(cd, 0);
            EXPECT_LE(cd, 9);
        }
    }
    // "-05" + "000123": the minus sign counts 0 and only 8 characters are taken.
    EXPECT_EQ(Mod_Geral::CalcularCD(-5, 123), 0);
}

class ValidacaoCDActivaTest : public ::testing::Test {
protected:
    // Each test runs with an empty data folder made current, so the settings it writes start from
    // nothing.
    void SetUp() override { pasta.makeCurrent(); }

    TestDataFolder pasta{TestDataFolder::EmptyFolder};
    ScriptedMessages messages;  // none expected
};

TEST_F(ValidacaoCDActivaTest, OnByDefault)
{
    // With no ValidarCD setting stored, the check is on.
    EXPECT_TRUE(Mod_Geral::ValidacaoCDActiva());
}

TEST_F(ValidacaoCDActivaTest, FollowsTheNumberTheSettingBeginsWith)
{
    const struct {
        const char* value;
        bool on;
    } cases[] = {{"0", false}, {"1", true}, {"-1", true}, {"2", true}, {"", false},
                 {"texto", false}, {" 1", true}, {"0.0", false}, {"1abc", true}};
    // The setting is read as the number at its start: "1abc", " 1", "-1" and "2" turn it on, while
    // "0", "0.0", empty text and words turn it off.
    for (const auto& c : cases) {
        GravarIni("Configuracao", "ValidarCD", QString::fromUtf8(c.value));
        EXPECT_EQ(Mod_Geral::ValidacaoCDActiva(), c.on) << '"' << c.value << '"';
    }
}

TEST_F(ValidacaoCDActivaTest, TheCheckItselfIgnoresTheSetting)
{
    // Turning the setting off changes only what ValidacaoCDActiva reports; AuricularValido still
    // refuses a wrong check digit.
    GravarIni("Configuracao", "ValidarCD", "0");
    EXPECT_FALSE(Mod_Geral::AuricularValido("PT512345678"));
    EXPECT_TRUE(Mod_Geral::AuricularValido("PT412345678"));
}

}  // namespace
