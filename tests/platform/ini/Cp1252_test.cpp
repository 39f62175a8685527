/*
 * Checks the Windows-1252 conversion in ini. Every byte value must decode to one character and
 * encode back unchanged. Characters from both the Latin-1 half and the 0x80–0x9F block must
 * convert both ways, and characters the code page lacks must encode as a question mark.
 */
#include "platform/ini/Cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteSurvivesDecodeAndEncode)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // Decoding all 256 values must give exactly 256 characters, one per byte, so that encoding can
    // reproduce the input byte for byte.
    const QString text = ini::decodeCp1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(ini::encodeCp1252(text), all);
}

struct Mapping {
    const char* bytes;
    const char16_t* text;
};

class Cp1252Mapping : public ::testing::TestWithParam<Mapping> {};

TEST_P(Cp1252Mapping, DecodesAndEncodes)
{
    const QByteArray bytes(GetParam().bytes);
    const QString text = QString::fromUtf16(GetParam().text);
    EXPECT_EQ(ini::decodeCp1252(bytes), text);
    EXPECT_EQ(ini::encodeCp1252(text), bytes);
}

INSTANTIATE_TEST_SUITE_P(Characters, Cp1252Mapping,
                         ::testing::Values(Mapping{"\xE7\xE3o", u"ção"},             // Latin-1 half
                                           Mapping{"\xC9vora", u"Évora"},
                                           Mapping{"\x80 \x9C \x96", u"€ œ –"},  // the 0x80-0x9F block
                                           Mapping{"\x8A\x9F", u"ŠŸ"}));

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(ini::encodeCp1252(QString::fromUtf16(u"a\u0101b\u4E2D")), QByteArray("a?b?"));
    // U+1F600 is a surrogate pair inside QString, yet it yields a single question mark, so "x?y"
    // is three bytes.
    EXPECT_EQ(ini::encodeCp1252(QString::fromUcs4(U"x\U0001F600y")), QByteArray("x?y"));
}

}  // namespace
