/*
 * Checks clsControlarUser against the Registo and Utilizadores tables of Users.db. ControlarUser
 * with 1 opens a session row and sets Usado; with 0 it closes the row and clears Usado. GetUser
 * runs the login window and sets the Arranque user globals only on success. Each test starts from
 * installed files, and all checks go through the fixture's own connection.
 */
#include "app/start/clsControlarUser.h"

#include "core/ProgramState.h"
#include "tests/support/LoginDriver.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/StartFixture.h"

#include <QDate>
#include <QRegularExpression>

namespace {

const QString kUsers = QStringLiteral("Users.db");

// Every test needs the users file present, so SetUp copies it from its template before anything
// else.
class ClsControlarUserTest : public StartFixture {
protected:
    void SetUp() override
    {
        StartFixture::SetUp();
        installFiles();
    }

    // The last argument picks the action: 1 records an entry and 0 an exit.
    void entry(const QString& user) { controlo.ControlarUser(drive(), user, 1); }
    void exit(const QString& user) { controlo.ControlarUser(drive(), user, 0); }

    int rows(const QString& where = QStringLiteral("1"), const QVariantList& params = {}) const
    {
        return scalar(kUsers, QStringLiteral("SELECT count(*) FROM Registo WHERE ") + where, params).toInt();
    }
    int open(const QString& user) const
    {
        // Counts the open sessions of one exact name as stored.
        return rows(QStringLiteral("Utilizador = ? AND Activa = 1"), {user});
    }
    int usado() const
    {
        return scalar(kUsers, QStringLiteral("SELECT Usado FROM Utilizadores WHERE Nome = 'Administrador'")).toInt();
    }
    // A session of the same user on another workstation.
    void otherWorkstation(const QString& user, const QDate& date) const
    {
        // Adds an open row directly, as another workstation's login would. The hour uses the same
        // "1899-12-30 hh:mm:ss" form the class writes.
        exec(kUsers, QStringLiteral("INSERT INTO Registo (Utilizador, Activa, DtEntrada, HrEntrada) VALUES (?, 1, ?, ?)"),
             {user, date.toString(Qt::ISODate), QStringLiteral("1899-12-30 10:00:00")});
    }

    clsControlarUser controlo;
};

TEST_F(ClsControlarUserTest, EntryOpensARowAndTheExitClosesIt)
{
    ScriptedMessages none;
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    entry(QStringLiteral("Administrador"));
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(rows(QStringLiteral("Utilizador = 'Administrador' AND Activa = 1 AND DtEntrada = ? AND DtSaida IS NULL"),
                   {today}),
              1);
    const QString hour = scalar(kUsers, QStringLiteral("SELECT HrEntrada FROM Registo")).toString();
    // The entry hour is stored as a time on the date 1899-12-30, as this pattern requires.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^1899-12-30 \\d\\d:\\d\\d:\\d\\d$")).match(hour).hasMatch()) << hour.toStdString();
    EXPECT_EQ(usado(), 1);

    // The exit is given the name in upper case and still closes the row, so the exit matches names
    // without regard to case.
    exit(QStringLiteral("ADMINISTRADOR"));
    EXPECT_EQ(rows(QStringLiteral("Activa = 0 AND DtSaida = ? AND HrSaida LIKE '1899-12-30 %'"), {today}), 1);
    EXPECT_EQ(usado(), 0);
}

// A login closes every earlier open session of its user, whatever the case
// of the name (a crashed run would stay active for ever); the exit closes
// its own row only, never a later login's.
TEST_F(ClsControlarUserTest, ALoginClosesEarlierSessionsAndTheExitItsOwn)
{
    ScriptedMessages none;
    otherWorkstation(QStringLiteral("Administrador"), QDate::currentDate().addDays(-1));
    otherWorkstation(QStringLiteral("ADMINISTRADOR"), QDate::currentDate().addDays(-2));
    otherWorkstation(QStringLiteral("Outro"), QDate::currentDate().addDays(-1));
    entry(QStringLiteral("Administrador"));
    // The two remaining open rows are today's new one and Outro's; both earlier Administrador
    // rows, whatever their case, were closed.
    EXPECT_EQ(rows(QStringLiteral("Activa = 1")), 2);
    EXPECT_EQ(rows(QStringLiteral("Activa = 1 AND Utilizador = 'Outro'")), 1);
    // This row is dated tomorrow, so it stands for a session opened after this login.
    otherWorkstation(QStringLiteral("Administrador"), QDate::currentDate().addDays(1));
    EXPECT_EQ(open(QStringLiteral("Administrador")), 2);
    exit(QStringLiteral("Administrador"));
    EXPECT_EQ(open(QStringLiteral("Administrador")), 1);
    // The exit closed only today's row; tomorrow's row stays open.
    EXPECT_EQ(rows(QStringLiteral("Activa = 0 AND DtEntrada = ?"), {QDate::currentDate().toString(Qt::ISODate)}), 1);
}

TEST_F(ClsControlarUserTest, ChangeOfUserClosesTheSessionItEnds)
{
    ScriptedMessages none;
    entry(QStringLiteral("Administrador"));
    // Maria's entry closes Administrador's open row without any exit call.
    entry(QStringLiteral("Maria"));
    EXPECT_EQ(open(QStringLiteral("Administrador")), 0);
    EXPECT_EQ(open(QStringLiteral("Maria")), 1);
    // Exiting a user who is no longer open leaves Maria's session alone.
    exit(QStringLiteral("Administrador"));
    EXPECT_EQ(open(QStringLiteral("Maria")), 1);
    exit(QStringLiteral("Maria"));
    EXPECT_EQ(rows(QStringLiteral("Activa = 1")), 0);
}

TEST_F(ClsControlarUserTest, LongNameWithApostropheIsCutToTwentyCharacters)
{
    ScriptedMessages none;
    // The name has 28 characters and is stored cut to its first 20, "D'Artagnan de Olivei", with
    // the apostrophe kept. The exit cuts it the same way, so it finds the row.
    const QString name = QStringLiteral("D'Artagnan de Oliveira Costa");
    entry(name);
    EXPECT_EQ(open(QStringLiteral("D'Artagnan de Olivei")), 1);
    exit(name);
    EXPECT_EQ(rows(QStringLiteral("Activa = 1")), 0);
}

TEST_F(ClsControlarUserTest, EmptyNameWritesNothing)
{
    ScriptedMessages none;
    // A name of blanks and an empty name are both treated as no user; neither writes a row.
    entry(QStringLiteral("   "));
    exit(QString());
    EXPECT_EQ(rows(), 0);
}

TEST_F(ClsControlarUserTest, MissingUsersFileIsToldAndNothingWritten)
{
    // With Users.db gone, the entry reports it and does not create the file again.
    QFile::remove(file(kUsers));
    ScriptedMessages messages;
    messages.expect(QStringLiteral("O ficheiro de Utilizadores não está disponível..."))
        .exactly()
        .withTitle(QStringLiteral("Ficheiro Não Existe"))
        .withIcon(msg::Exclamation);
    entry(QStringLiteral("Administrador"));
    EXPECT_FALSE(QFile::exists(file(kUsers)));
}

TEST_F(ClsControlarUserTest, DatabaseErrorIsToldAndChangesNothing)
{
    // With Registo gone, the update fails; Usado staying 0 shows that nothing was committed.
    exec(kUsers, QStringLiteral("DROP TABLE Registo"));
    ScriptedMessages messages;
    messages.expect(QStringLiteral("Não foi possível actualizar o registo de acessos."))
        .withTitle(QStringLiteral("Controlo de Acesso"));
    entry(QStringLiteral("Administrador"));
    EXPECT_EQ(usado(), 0);
}

TEST_F(ClsControlarUserTest, CancelledLoginKeepsThePreviousUser)
{
    Arranque::NomeUtilizador = QStringLiteral("Maria");
    Arranque::UtilizadorAdministrador = true;
    Arranque::PerfilUtilizador = 7;
    LoginDriver login;
    login.cancel();
    // A cancelled login returns with Passou false and leaves the earlier user, profile and admin
    // flag unchanged.
    controlo.GetUser(drive());
    EXPECT_FALSE(controlo.Passou());
    EXPECT_EQ(Arranque::NomeUtilizador, QStringLiteral("Maria"));
    EXPECT_TRUE(Arranque::UtilizadorAdministrador);
    EXPECT_EQ(Arranque::PerfilUtilizador, 7);
    EXPECT_EQ(rows(), 0);
}

TEST_F(ClsControlarUserTest, AcceptedLoginSetsTheUser)
{
    LoginDriver login;
    // Mixed case is accepted; the name, admin flag and profile are all taken from the user's row
    // in Utilizadores.
    login.enter(QStringLiteral("aDMINISTRADOR"));
    controlo.GetUser(drive());
    EXPECT_TRUE(controlo.Passou());
    EXPECT_EQ(Arranque::NomeUtilizador, QStringLiteral("Administrador"));
    EXPECT_TRUE(Arranque::UtilizadorAdministrador);
    EXPECT_EQ(Arranque::PerfilUtilizador,
              scalar(kUsers, QStringLiteral("SELECT Perfil FROM Utilizadores WHERE Nome = 'Administrador'")).toInt());
}

}  // namespace
