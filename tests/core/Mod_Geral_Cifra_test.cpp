/*
 * Tests for a reversible text scrambler. CifrarTexto writes each character as two upper-case hex
 * digits of its Windows-1252 code XORed with one character of the key's digit string, taking that
 * string's digits in turn and starting over after the last. DecifrarTexto reverses this and reads
 * malformed pairs leniently. SenhaBaseDados returns a stored key or a built-in default.
 */
#include "core/Mod_Geral_Cifra.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Settings.h"
#include "platform/ini/Cp1252.h"

namespace {

const QString kChave = QStringLiteral("brisel");  // digit string 98114105115101108

// All 256 byte values decoded as Windows-1252, so the round-trip tests cover every character of
// the code page.
QString everyCp1252Character()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    return ini::decodeCp1252(bytes);
}

TEST(CifrarTexto, KnownLayout)
{
    // "a" is 0x61; the key "AB" gives the digits 6 5 6 6 (0x36 0x35 0x36
    // 0x36), used again from the first after the last.
    EXPECT_EQ(Mod_Geral::CifrarTexto("aaaaa", "AB"), u"5754575757");
    // 0x41 ^ '9', 0xE7 (ç) ^ '8', 0x80 (€) ^ '1', outside the code page: '?' ^ '1'
    EXPECT_EQ(Mod_Geral::CifrarTexto(QString::fromUtf8("Aç€ł"), kChave), u"78DFB10E");
}

TEST(CifrarTexto, TwoUpperCaseDigitsPerCharacter)
{
    for (const QString& key : {QStringLiteral("brisel"), QStringLiteral("x"), QString::fromUtf8("chave longa ç")}) {
        const QString cifrado = Mod_Geral::CifrarTexto(everyCp1252Character(), key);
        // 256 characters at two hex digits each gives 512; a second call returning the same text
        // shows the output depends only on text and key.
        EXPECT_EQ(cifrado.size(), 512);
        EXPECT_EQ(cifrado, cifrado.toUpper());
        EXPECT_EQ(Mod_Geral::CifrarTexto(everyCp1252Character(), key), cifrado);
    }
}

TEST(CifrarTexto, RoundTripsEveryWindows1252Character)
{
    const QString all = everyCp1252Character();
    for (const QString& key : {QStringLiteral("brisel"), QStringLiteral("A"), QString::fromUtf8("Çhave€")}) {
        EXPECT_EQ(Mod_Geral::DecifrarTexto(Mod_Geral::CifrarTexto(all, key), key), all);
        // Every character at every position of the key's digit string.
        for (int shift = 0; shift < 17; ++shift) {
            const QString text = QString(shift, u'x') + all;
            EXPECT_EQ(Mod_Geral::DecifrarTexto(Mod_Geral::CifrarTexto(text, key), key), text);
        }
    }
}

TEST(CifrarTexto, SameCharacterScramblesByKeyPosition)
{
    const QString cifrado = Mod_Geral::CifrarTexto("zz", kChave);  // key digits 9 then 8
    // The same character must scramble differently when it meets different key digits.
    EXPECT_NE(cifrado.left(2), cifrado.mid(2));
}

TEST(DecifrarTexto, LenientPairs)
{
    EXPECT_EQ(Mod_Geral::DecifrarTexto("78", kChave), u"A");
    EXPECT_EQ(Mod_Geral::DecifrarTexto("5", kChave), QString(QChar(0x05 ^ 0x39)));     // last single digit
    EXPECT_EQ(Mod_Geral::DecifrarTexto("ZZ", kChave), u"9");                           // no hex digit: 0
    EXPECT_EQ(Mod_Geral::DecifrarTexto("7G", kChave), QString(QChar(0x07 ^ 0x39)));    // stops at G
    // Pairs take key digits in turn, so DF decodes with the second digit '8' back to ç, matching
    // the layout test.
    EXPECT_EQ(Mod_Geral::DecifrarTexto("78DF", kChave), QString::fromUtf8("Aç"));
}

TEST(DecifrarTexto, AnotherKeyGivesAnotherTextOfTheSameLength)
{
    const QString cifrado = Mod_Geral::CifrarTexto(QString::fromUtf8("Agropecuária, Lda."), kChave);
    // A wrong key raises no error; it yields one character per pair, 18 here, just not the
    // original text.
    const QString wrong = Mod_Geral::DecifrarTexto(cifrado, "outra");
    EXPECT_EQ(wrong.size(), 18);
    EXPECT_NE(wrong, QString::fromUtf8("Agropecuária, Lda."));
}

TEST(CifrarTexto, EmptyTextsAndKeys)
{
    EXPECT_EQ(Mod_Geral::CifrarTexto("", kChave), u"");
    EXPECT_EQ(Mod_Geral::DecifrarTexto("", kChave), u"");
    EXPECT_EQ(Mod_Geral::CifrarTexto("", ""), u"");
    // An empty key throws invalid_argument only when there is text to process; empty text with an
    // empty key returns empty text.
    EXPECT_THROW(Mod_Geral::CifrarTexto("a", ""), std::invalid_argument);
    EXPECT_THROW(Mod_Geral::DecifrarTexto("41", ""), std::invalid_argument);
}

TEST(SenhaBaseDados, ASettingWithItsBuiltInDefault)
{
    // With no stored setting the built-in default is returned; once GravarSetting stores a value,
    // that value wins.
    EXPECT_EQ(Mod_Geral::SenhaBaseDados(), u"brisel");
    ASSERT_TRUE(GravarSetting("Seguranca", "ChaveComum", "outra"));
    EXPECT_EQ(Mod_Geral::SenhaBaseDados(), u"outra");
}

}  // namespace
