/*
 * Tests login::check against the Users.db file that the fixture installs. The tests cover how
 * passwords match, how a name is looked up, how a clear password is swapped for its hash, which
 * rights come back from a row, and what happens when the file is missing. Each test adds rows to
 * Utilizadores through addUser, calls check with the path from users(), and compares the outcome,
 * administrador or perfil of the Result.
 */
#include "users/login/LoginCheck.h"

#include "data/schema/PasswordHash.h"
#include "platform/db/Connection.h"
#include "tests/support/StartFixture.h"

#include <optional>

namespace {

using login::Result;

class LoginCheckTest : public StartFixture {
protected:
    // The base setup runs before installFiles, so Users.db is in place before any helper below
    // opens it.
    void SetUp() override
    {
        StartFixture::SetUp();
        installFiles();
    }
    QString users() const { return file(QStringLiteral("Users.db")); }
    // Inserts one row with Usado fixed at 0. By default administrador is 0 and perfil is 3, so a
    // caller that only cares about the password gets a plain non-administrator. A default QVariant
    // for senha is how the tests store a Null password.
    void addUser(const QString& nome, const QVariant& senha, const QVariant& administrador = 0,
                 const QVariant& perfil = 3) const
    {
        exec(QStringLiteral("Users.db"),
             QStringLiteral("INSERT INTO Utilizadores (Nome, Senha, Administrador, Perfil, Usado) VALUES (?, ?, ?, ?, 0)"),
             {nome, senha, administrador, perfil});
    }
    // Reads back the Senha column so a test can see whether check rewrote the stored value.
    QVariant storedPassword(const QString& nome) const
    {
        return scalar(QStringLiteral("Users.db"), QStringLiteral("SELECT Senha FROM Utilizadores WHERE Nome = ?"), {nome});
    }
};

// One row of the password table. It holds what is stored (nullopt for a Null column, otherwise the
// text, hashed first with password::hash when hashed is set), what the user types, and the outcome
// check must give.
struct PasswordCase {
    const char* name;
    std::optional<QString> stored;  // nullopt: Null
    bool hashed;                    // stored as its hash
    QString typed;
    Result::Outcome outcome;
};

class PasswordTest : public LoginCheckTest, public ::testing::WithParamInterface<PasswordCase> {};

// HashOtherCase stores the hash of "Ovelha", types "oVELHA" and expects Accepted. So the hashed
// comparison ignores case just as the clear one does.
TEST_P(PasswordTest, ComparesWithoutRegardToCase)
{
    const PasswordCase& c = GetParam();
    QVariant stored;
    // With no stored text, stored stays a default QVariant, which is how the two NullAnd cases get
    // a Null column.
    if (c.stored)
        stored = c.hashed ? password::hash(*c.stored) : *c.stored;
    addUser(QStringLiteral("Maria"), stored);
    EXPECT_EQ(login::check(users(), QStringLiteral("Maria"), c.typed).outcome, c.outcome);
}

// A Null or empty stored password accepts only an empty entry, whether clear or hashed. A
// non-empty one refuses both a prefix such as "segred" and an empty entry. The lambda names each
// instance after the case's name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordTest,
    ::testing::Values(PasswordCase{"NullAndEmpty", std::nullopt, false, "", Result::Accepted},
                      PasswordCase{"NullAndTyped", std::nullopt, false, "x", Result::WrongPassword},
                      PasswordCase{"EmptyAndEmpty", QString(""), false, "", Result::Accepted},
                      PasswordCase{"ClearOtherCase", QString("segredo"), false, "SEGREDO", Result::Accepted},
                      PasswordCase{"ClearWrong", QString("segredo"), false, "segred", Result::WrongPassword},
                      PasswordCase{"ClearAndEmpty", QString("segredo"), false, "", Result::WrongPassword},
                      PasswordCase{"HashOtherCase", QString("Ovelha"), true, "oVELHA", Result::Accepted},
                      PasswordCase{"HashWrong", QString("Ovelha"), true, "Ovelhas", Result::WrongPassword},
                      PasswordCase{"HashOfEmpty", QString(""), true, "", Result::Accepted},
                      PasswordCase{"HashOfEmptyTyped", QString(""), true, "a", Result::WrongPassword}),
    [](const auto& info) { return std::string(info.param.name); });

// Names that differ only in case are found, and this holds for accented letters too: JOSÉ is found
// as "josé". An unaccented "jose", a trailing blank, or a name full of quotes gives UnknownUser.
TEST_F(LoginCheckTest, NameIsFoundInAnyCaseButNotTrimmed)
{
    addUser(QStringLiteral("João Silva"), QVariant());
    addUser(QStringLiteral("JOSÉ"), QVariant());
    EXPECT_EQ(login::check(users(), QStringLiteral("JOÃO SILVA"), QString()).outcome, Result::Accepted);
    EXPECT_EQ(login::check(users(), QStringLiteral("josé"), QString()).outcome, Result::Accepted);
    EXPECT_EQ(login::check(users(), QStringLiteral("jose"), QString()).outcome, Result::UnknownUser);
    EXPECT_EQ(login::check(users(), QStringLiteral("João Silva "), QString()).outcome, Result::UnknownUser);
    EXPECT_EQ(login::check(users(), QStringLiteral("O'Neil'; --"), QString()).outcome, Result::UnknownUser);
}

TEST_F(LoginCheckTest, ClearPasswordIsReplacedByItsHashAtTheFirstLogin)
{
    addUser(QStringLiteral("Rui"), QStringLiteral("Vaca1"));
    // A refused login does not trigger the rewrite, so the stored value is still the clear
    // "Vaca1".
    EXPECT_EQ(login::check(users(), QStringLiteral("Rui"), QStringLiteral("x")).outcome, Result::WrongPassword);
    EXPECT_EQ(storedPassword(QStringLiteral("Rui")).toString(), QStringLiteral("Vaca1"));

    // Both the name and the password differ in case from the row, and this accepted login is the
    // one that replaces the clear text.
    EXPECT_EQ(login::check(users(), QStringLiteral("rui"), QStringLiteral("VACA1")).outcome, Result::Accepted);
    const QString stored = storedPassword(QStringLiteral("Rui")).toString();
    // The replacement is an argon2id-encoded string and contains no copy of the password in any
    // case.
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_FALSE(stored.contains(QStringLiteral("Vaca1"), Qt::CaseInsensitive));
    // After the rewrite, matching goes through the hash and still ignores case, while "vaca2" is
    // refused.
    EXPECT_EQ(login::check(users(), QStringLiteral("Rui"), QStringLiteral("vaca1")).outcome, Result::Accepted);
    EXPECT_EQ(login::check(users(), QStringLiteral("Rui"), QStringLiteral("vaca2")).outcome, Result::WrongPassword);
}

struct RightsCase {
    QVariant administrador;
    QVariant perfil;
    bool isAdministrador;
    qint16 profile;
};

// Each case gets its own user, U1 to U4, with a Null password and an empty entry, so every login
// is accepted and only the rights differ. Only an Administrador of exactly 1 gives true (2 does
// not), and a Null Perfil is reported as 0.
TEST_F(LoginCheckTest, AdministratorOnlyForOneAndNullProfileIsZero)
{
    const QList<RightsCase> cases = {
        {1, 4, true, 4}, {0, 2, false, 2}, {2, 1, false, 1}, {QVariant(), QVariant(), false, 0}};
    int n = 0;
    for (const RightsCase& c : cases) {
        const QString nome = QStringLiteral("U%1").arg(++n);
        addUser(nome, QVariant(), c.administrador, c.perfil);
        const Result result = login::check(users(), nome, QString());
        // Streaming n labels a failure with the number of the case.
        EXPECT_EQ(result.administrador, c.isAdministrador) << n;
        EXPECT_EQ(result.perfil, c.profile) << n;
    }
}

// A path to a file that was never installed makes check throw db::Error rather than return an
// outcome.
TEST_F(LoginCheckTest, MissingFileThrows)
{
    EXPECT_THROW(login::check(file(QStringLiteral("Nada.db")), QStringLiteral("Administrador"), QString()), db::Error);
}

}  // namespace
