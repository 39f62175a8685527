#include "platform/zip/MemberName.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* stored;
    const char* plain;  // "" when refused
};

class SafeFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeFileNameTest, GivesThePlainNameOrRefuses)
{
    EXPECT_EQ(archive::safeFileName(QString::fromUtf8(GetParam().stored)), QString::fromUtf8(GetParam().plain));
}

// Dots inside a component are ordinary characters ("..x", "y.."). Refused are: empty names; . or
// .. alone or as any component; empty components; trailing separators; rooted paths; UNC and
// drive-letter prefixes; and a tab.
INSTANTIATE_TEST_SUITE_P(
    Names, SafeFileNameTest,
    ::testing::Values(NameCase{"Lumbrexo/HXR/HXR.db", "HXR.db"},
                      NameCase{"Lumbrexo\\HXR\\Users.db", "Users.db"},
                      NameCase{"HXR.Ini", "HXR.Ini"},
                      NameCase{"Lumbrexo/HXR/Cópia de Globais.db", "Cópia de Globais.db"},
                      NameCase{"..x/y..", "y.."},
                      NameCase{"", ""},
                      NameCase{".", ""},
                      NameCase{"..", ""},
                      NameCase{"../x", ""},
                      NameCase{"..\\x", ""},
                      NameCase{"Lumbrexo/../../x", ""},
                      NameCase{"Lumbrexo/./x", ""},
                      NameCase{"Lumbrexo//x", ""},
                      NameCase{"Lumbrexo/HXR/", ""},
                      NameCase{"/etc/passwd", ""},
                      NameCase{"\\\\servidor\\dados\\x", ""},
                      NameCase{"C:\\x", ""},
                      NameCase{"C:x", ""},
                      NameCase{"a\tb", ""}));

}  // namespace
