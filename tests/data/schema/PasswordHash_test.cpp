/*
 * Checks that password::hash gives a salted value fitting the Utilizadores Senha column, and that
 * password::matches ignores case and treats a null or empty stored value as no password.
 */
#include "data/schema/PasswordHash.h"

#include "data/schema/BaseTables.h"

#include <gtest/gtest.h>

TEST(PasswordHash, MatchesTheTypedPasswordWithoutRegardToCase)
{
    const QString stored = password::hash("Vaca2024");

    EXPECT_TRUE(password::matches(stored, "Vaca2024"));
    EXPECT_TRUE(password::matches(stored, "VACA2024"));
    EXPECT_TRUE(password::matches(stored, "vaca2024"));
    EXPECT_FALSE(password::matches(stored, "vaca2025"));
    EXPECT_FALSE(password::matches(stored, ""));
    // The stored form never shows the password, even in another case.
    EXPECT_FALSE(stored.contains("Vaca2024", Qt::CaseInsensitive));
}

TEST(PasswordHash, IsSaltedAndFitsTheUsersTable)
{
    const QString first = password::hash("segredo");
    const QString second = password::hash("segredo");

    // Equal passwords hash differently, so each hash carries its own salt.
    EXPECT_NE(first, second);
    const db::Field* senha = schema::baseTable("Utilizadores").field("Senha");
    ASSERT_NE(senha, nullptr);
    EXPECT_LE(first.size(), senha->size);
    // Even a long password of 20 non-ASCII characters must still fit.
    EXPECT_LE(password::hash(QString(20, QChar(0x00E7))).size(), senha->size);
}

TEST(PasswordHash, AUserWithoutPasswordTakesOnlyAnEmptyOne)
{
    for (const QVariant& none : {QVariant(), QVariant(QString(""))}) {
        EXPECT_TRUE(password::matches(none, ""));
        EXPECT_FALSE(password::matches(none, "x"));
    }
    const QString emptyHash = password::hash("");
    EXPECT_TRUE(password::matches(emptyHash, ""));
    EXPECT_FALSE(password::matches(emptyHash, " "));
}
