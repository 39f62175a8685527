/*
 * Checks two shared helpers. DuplicarPlicas must double every ASCII apostrophe and nothing else,
 * turn a number into its text and throw on a null variant. AcrescentarBarra and RetirarBarra must
 * leave exactly one trailing separator of either kind, or none.
 */
#include "core/Partilhados.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(DuplicarPlicas, DoublesOnlyTheApostrophe)
{
    EXPECT_EQ(Mod_Geral::DuplicarPlicas(QStringLiteral("O'Neill's")), u"O''Neill''s");
    EXPECT_EQ(Mod_Geral::DuplicarPlicas(QStringLiteral("''")), u"''''");
    // Double quotes and typographic right quotes pass through untouched; only the plain apostrophe
    // is doubled.
    EXPECT_EQ(Mod_Geral::DuplicarPlicas(QString::fromUtf8("sem \"aspas\" \u2019x\u2019")),
              QString::fromUtf8("sem \"aspas\" \u2019x\u2019"));
    EXPECT_EQ(Mod_Geral::DuplicarPlicas(QString()), u"");
    EXPECT_EQ(Mod_Geral::DuplicarPlicas(12), u"12");
}

TEST(DuplicarPlicas, NullHasNoTextForm)
{
    EXPECT_THROW(Mod_Geral::DuplicarPlicas(QVariant()), std::invalid_argument);
}

TEST(Barras, OneTrailingSeparator)
{
    const struct {
        const char* in;
        const char* added;
        const char* removed;
    } cases[] = {
        {"", "\\", ""},
        {"C:", "C:\\", "C:"},
        {"C:\\", "C:\\", "C:"},
        {"C:\\Dados\\\\", "C:\\Dados\\\\", "C:\\Dados\\"},
        {"\\\\servidor\\dados", "\\\\servidor\\dados\\", "\\\\servidor\\dados"},
        {"/srv/dados", "/srv/dados/", "/srv/dados"},
        {"/srv/dados/", "/srv/dados/", "/srv/dados"},
        {"/", "/", ""},
    };
    // Each row feeds one input to both helpers. "C:\\Dados\\\\" shows that RetirarBarra drops only
    // one of two trailing backslashes, and "/" shows that it can leave an empty string.
    for (const auto& c : cases) {
        EXPECT_EQ(basFile::AcrescentarBarra(c.in), QString::fromUtf8(c.added)) << c.in;
        EXPECT_EQ(basFile::RetirarBarra(c.in), QString::fromUtf8(c.removed)) << c.in;
    }
}

}  // namespace
