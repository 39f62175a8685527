/*
 * Tests fRepoe, the restore window, against archives written by Segura::CopiarParaDisco or built
 * directly with archive::writeArchive. The window lists the .SEG archives of the Segura folder
 * under LocCopia, oldest first, and loads an archive's file nodes only when it is expanded or
 * ticked. Clicking bCopiar restores the ticked files archive by archive and reopens the data. The
 * fixture marks the work and users files with 'copiado' so each test can tell a restored file from
 * one changed afterwards. Other tests cover refused copies, locked files, stored paths that would
 * leave the data folder, kept modes and owners, and deleting an archive.
 */
#include "app/maintenance/fRepoe.h"

#include "core/ProgramState.h"
#include "core/Settings.h"
#include "app/start/Arranque_BasesDados.h"
#include "app/maintenance/Repoe.h"
#include "app/maintenance/Segura.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/zip/ZipWriter.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/support/OtherUser.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The texts of a node's direct children in order, used to see whether an archive's files were
// loaded.
QStringList texts(const QTreeWidgetItem* parent)
{
    QStringList result;
    for (int i = 0; i < parent->childCount(); ++i)
        result << parent->child(i)->text(0);
    return result;
}

// The first direct child whose text matches, or null when there is none.
QTreeWidgetItem* child(QTreeWidgetItem* parent, const QString& text)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    }
    return nullptr;
}

// One success message is expected for each archive restored, so two archives need two calls.
void expectRestored(ScriptedMessages& messages)
{
    messages.expect("Reposição de dados efectuada com sucesso!...\r\n")
        .exactly()
        .withTitle("Reposição")
        .withIcon(msg::Information);
}

}  // namespace

class RepoeTest : public DataFolderFixture {
protected:
    void SetUp() override
    {
        DataFolderFixture::SetUp();
        // The marker rows exist before any backup, so every archive holds 'copiado', and a later
        // UPDATE tells the live file apart from a restored one.
        execute("CREATE TABLE Marca (v TEXT); INSERT INTO Marca VALUES ('copiado');"
                "CREATE TABLE users.Marca (v TEXT); INSERT INTO users.Marca VALUES ('copiado');");
    }

    // The archive folder inside the current work location.
    QString segura() const { return location + "Lumbrexo/HXR/Segura/"; }

    // A backup of every file, as the backup window writes it.
    QString backUp(const QDate& day)
    {
        // Backs up all three files dated day with no message expected, and returns the archive
        // path built by NomeArquivoSeguranca for that date.
        ScriptedMessages none;
        EXPECT_TRUE(Segura::CopiarParaDisco(location,
                                            {maintenance::EscolhaVariaveis, maintenance::EscolhaUsers,
                                             maintenance::EscolhaGlobais},
                                            day, {}));
        return segura() + maintenance::NomeArquivoSeguranca(day);
    }

    // Writes contents to a file of that name in the temporary folder and returns its path; QFile
    // closes the file when it leaves scope.
    QString fileWith(const QString& name, const QByteArray& contents) const
    {
        const QString path = temp.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(contents);
        return path;
    }

    // The marker of one schema: main is the work file and users is Users.db.
    static QString marca(const QString& schema)
    {
        return scalar("SELECT v FROM " + schema + ".Marca").toString();
    }
};

TEST_F(RepoeTest, ListsTheArchivesOldestFirstAndTheirFilesOnDemand)
{
    GravarIni("Configuracao", "Modelo", "1");
    backUp(QDate(2007, 3, 5));
    backUp(QDate(2007, 2, 1));
    // A copy with an extra ".old" suffix sits beside the archives and must not be listed, so only
    // two rows remain.
    QFile::copy(segura() + "HXR_2007-02-01.SEG", segura() + "HXR_2007-02-01.SEG.old");

    fRepoe window;
    EXPECT_EQ(window.LocCopia->text(), location);
    // 2007-02-01 comes first although it was written second, so the list is ordered by date, not
    // by when the files were made.
    ASSERT_EQ(window.Lista->topLevelItemCount(), 2);
    QTreeWidgetItem* first = window.Lista->topLevelItem(0);
    EXPECT_EQ(first->text(0), "2007-02-01");
    EXPECT_EQ(window.Lista->topLevelItem(1)->text(0), "2007-03-05");
    // Before expanding, a single "Dummy" child stands in for the files; expanding replaces it with
    // the three file nodes.
    EXPECT_EQ(texts(first), QStringList({"Dummy"}));

    first->setExpanded(true);
    EXPECT_EQ(texts(first), QStringList({"Variáveis", "Utilizadores", "Globais"}));
}

// Ticking an archive loads and ticks its files without expanding it. Unticking every file unticks
// the archive, and ticking any one file ticks it again.
TEST_F(RepoeTest, TickingAnArchiveTicksItsFilesAndUntickingTheLastUnticksIt)
{
    backUp(QDate(2007, 3, 5));
    fRepoe window;
    QTreeWidgetItem* archive = window.Lista->topLevelItem(0);
    archive->setCheckState(0, Qt::Checked);
    EXPECT_FALSE(archive->isExpanded());
    ASSERT_EQ(texts(archive), QStringList({"Variáveis", "Utilizadores", "Globais"}));
    for (int i = 0; i < archive->childCount(); ++i)
        EXPECT_EQ(archive->child(i)->checkState(0), Qt::Checked);
    for (int i = 0; i < archive->childCount(); ++i)
        archive->child(i)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(archive->checkState(0), Qt::Unchecked);
    child(archive, "Globais")->setCheckState(0, Qt::Checked);
    EXPECT_EQ(archive->checkState(0), Qt::Checked);
}

// Only Utilizadores is ticked, so the users marker goes back to 'copiado' while the work marker
// keeps 'depois'. No Users.db.ANT is left once the restore succeeds.
TEST_F(RepoeTest, RestoresOnlyTheChosenFileAndReopensTheData)
{
    backUp(QDate(2007, 3, 5));
    execute("UPDATE Marca SET v = 'depois'; UPDATE users.Marca SET v = 'depois';");

    fRepoe window;
    QTreeWidgetItem* archive = window.Lista->topLevelItem(0);
    archive->setExpanded(true);
    child(archive, "Utilizadores")->setCheckState(0, Qt::Checked);
    ScriptedMessages messages;
    expectRestored(messages);
    window.bCopiar->click();

    ASSERT_TRUE(allOpen());
    EXPECT_EQ(marca("users"), "copiado");
    EXPECT_EQ(marca("main"), "depois");
    EXPECT_FALSE(QFile::exists(dataFile("Users.db.ANT"))) << "the kept copy goes once the restore is sound";
    EXPECT_TRUE(window.bCopiar->isEnabled());
    EXPECT_TRUE(window.Lista->isEnabled());
}

// The February archive holds 'copiado' and the March one 'mais recente'. Restoring oldest first
// leaves March's value; the other order would end with 'copiado'.
TEST_F(RepoeTest, TwoArchivesAreRestoredOldestFirst)
{
    backUp(QDate(2007, 2, 1));
    execute("UPDATE Marca SET v = 'mais recente';");
    backUp(QDate(2007, 3, 5));
    execute("UPDATE Marca SET v = 'depois';");

    fRepoe window;
    for (int i = 0; i < 2; ++i)
        window.Lista->topLevelItem(i)->setCheckState(0, Qt::Checked);
    ScriptedMessages messages;
    expectRestored(messages);
    expectRestored(messages);
    window.bCopiar->click();
    EXPECT_EQ(marca("main"), "mais recente");
}

// The archive mixes entries whose stored names climb out with "..", are absolute or pass through
// "Lumbrexo/HXR/..", with one sound copy of Users.db. Only the sound entry may be listed and
// restored, and no file may appear anywhere.
TEST_F(RepoeTest, StoredPathsNeverLeaveTheDataFolder)
{
    const QString outside = temp.filePath("fora");
    QDir().mkpath(outside);
    // Creating and then removing the file leaves a free path in the temporary folder for
    // db::copyTogether to write its copy of Users.db to.
    const QString users = fileWith("users-copy", QByteArray());
    QFile::remove(users);
    db::copyTogether({{dataFile("Users.db"), users}});
    const QString evil = fileWith("evil", "não deve sair da pasta");
    const QList<archive::Entry> entries = {
        {evil, "../x"},
        {evil, "../../HXR.db"},
        {evil, outside + "/absoluto"},
        {evil, "/Users.db"},
        {evil, "Lumbrexo/HXR/../../Globais.db"},
        {users, "Lumbrexo/HXR/Users.db"},
    };
    QDir().mkpath(segura());
    ASSERT_TRUE(archive::writeArchive(segura() + "HXR_2007-03-05.SEG", entries).ok());
    execute("UPDATE users.Marca SET v = 'depois';");
    // A snapshot of every file under the temporary folder, compared after the restore to show that
    // nothing was added.
    const QStringList before = testfiles::filesUnder(temp.path());
    const QByteArray work = testfiles::digest(dataFile("HXR.db"));
    const QByteArray globals = testfiles::digest(dataFile("Globais.db"));

    fRepoe window;
    window.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(texts(window.Lista->topLevelItem(0)).contains("Utilizadores"));
    EXPECT_FALSE(texts(window.Lista->topLevelItem(0)).contains("Variáveis"));
    EXPECT_FALSE(texts(window.Lista->topLevelItem(0)).contains("Globais"));
    ScriptedMessages messages;
    expectRestored(messages);
    window.bCopiar->click();

    EXPECT_EQ(marca("users"), "copiado");
    Arranque::Dados().close();
    EXPECT_EQ(testfiles::filesUnder(temp.path()), before) << "no file was added anywhere";
    EXPECT_EQ(testfiles::digest(dataFile("HXR.db")), work);
    EXPECT_EQ(testfiles::digest(dataFile("Globais.db")), globals);
    EXPECT_FALSE(QFile::exists("/Users.db"));
}

// An entry that is not a database replaces nothing: the error message is shown, the files are
// reopened, Users.db keeps its bytes and no .ANT copy is left.
TEST_F(RepoeTest, ARestoredFileThatDoesNotOpenGivesWayToTheOldOne)
{
    const QString broken = fileWith("Users.db", "isto não é uma base de dados, mas tem tamanho suficiente");
    QDir().mkpath(segura());
    ASSERT_TRUE(archive::writeArchive(segura() + "HXR_2007-03-05.SEG", {{broken, "Lumbrexo/HXR/Users.db"}}).ok());
    execute("UPDATE users.Marca SET v = 'actual';");
    // Closing makes the digest read the file with the 'actual' update in it, and reopening puts
    // the program back as it is at start-up.
    Arranque::Dados().close();
    const QByteArray users = testfiles::digest(dataFile("Users.db"));
    ASSERT_TRUE(Arranque::AbrirBasesDados(location));

    fRepoe window;
    window.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
    ScriptedMessages messages;
    messages.expect("Ocorreu o Erro: ").withTitle("Reposição").withIcon(msg::Exclamation);
    window.bCopiar->click();

    ASSERT_TRUE(allOpen()) << "the files are reopened after a failure too";
    EXPECT_EQ(marca("users"), "actual");
    Arranque::Dados().close();
    EXPECT_EQ(testfiles::digest(dataFile("Users.db")), users);
    EXPECT_FALSE(QFile::exists(dataFile("Users.db.ANT")));
}

// The ini holds Modelo=1 while a stale .ANT copy of it from an earlier run sits beside it. A
// non-empty folder named HXR.db.ANT makes this restore fail. The ini must end with its current
// bytes, not the stale copy's.
TEST_F(RepoeTest, AFailedRestoreNeverPutsBackACopyLeftFromAnEarlierOne)
{
    GravarIni("Configuracao", "Modelo", "0");
    backUp(QDate(2007, 3, 5));
    GravarIni("Configuracao", "Modelo", "1");
    const QString ini = dataFile(maintenance::settingsFileName());
    const QByteArray current = testfiles::digest(ini);
    testfiles::writeFile(ini + ".ANT", "[Configuracao]\r\nModelo=antigo\r\n");
    QDir().mkpath(dataFile("HXR.db.ANT") + "/ocupado");

    fRepoe window;
    window.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
    ScriptedMessages messages;
    messages.expect("Ocorreu o Erro: ").withTitle("Reposição").withIcon(msg::Exclamation);
    window.bCopiar->click();

    ASSERT_TRUE(allOpen());
    EXPECT_EQ(testfiles::digest(ini), current) << "the settings file keeps what it held";
}

TEST_F(RepoeTest, AFakeANewerOrATruncatedCopyIsRefusedBeforeAnySwap)
{
    // Each case below replaces only HXR.db in the archive. The three live files must keep their
    // exact bytes, and no .REP or .ANT file may remain afterwards.
    Arranque::Dados().close();
    const QByteArray workBytes = testfiles::readFile(dataFile("HXR.db"));
    const QString newer = temp.filePath("newer.db");
    testfiles::writeFile(newer, workBytes);
    {
        // The block scope closes this connection before the bytes of newer.db are read for the
        // case list.
        db::Connection c;
        c.open(newer);
        c.execute("UPDATE xVersao SET Major = 99");
    }
    struct Case {
        const char* label;
        QByteArray bytes;
        const char* message;
    };
    // A 4 MB file of zero bytes is refused with 3049. A copy whose xVersao Major is 99 is refused
    // with 3051 and a text naming the copy. Half of the work file is refused with some error.
    const Case cases[] = {
        {"zeros", QByteArray(4 * 1024 * 1024, '\0'), "Ocorreu o Erro: 3049\r\n"},
        {"newer version", testfiles::readFile(newer), "Ocorreu o Erro: 3051\r\nA cópia de "},
        {"truncated", workBytes.left(workBytes.size() / 2), "Ocorreu o Erro: "},
    };
    const QStringList files{"HXR.db", "Users.db", "Globais.db"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh Segura folder for each case, so the window lists only this case's archive.
        QDir(segura()).removeRecursively();
        QDir().mkpath(segura());
        const QString copy = fileWith("HXR.db", c.bytes);
        ASSERT_TRUE(archive::writeArchive(segura() + "HXR_2007-03-05.SEG", {{copy, "Lumbrexo/HXR/HXR.db"}}).ok());
        // The data is reopened to mark the work file 'actual', closed to take the bytes from disk,
        // then reopened for the window.
        ASSERT_TRUE(Arranque::AbrirBasesDados(location));
        execute("UPDATE Marca SET v = 'actual';");
        Arranque::Dados().close();
        QList<QByteArray> before;
        for (const QString& name : files)
            before << testfiles::readFile(dataFile(name));
        ASSERT_TRUE(Arranque::AbrirBasesDados(location));

        fRepoe window;
        window.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
        ScriptedMessages messages;
        messages.expect(c.message).withTitle("Reposição").withIcon(msg::Exclamation);
        window.bCopiar->click();

        ASSERT_TRUE(allOpen()) << "the program goes on with its own files";
        EXPECT_EQ(marca("main"), "actual");
        Arranque::Dados().close();
        for (int i = 0; i < files.size(); ++i)
            EXPECT_EQ(testfiles::readFile(dataFile(files[i])), before[i]) << files[i].toStdString();
        for (const char* leftover : {"HXR.db.REP", "HXR.db.ANT"})
            EXPECT_FALSE(QFile::exists(dataFile(leftover))) << leftover;
    }
}

// The folders are opened to everyone, the data files are made 0666 and the lock files 0644. A
// colleague running as another user then holds Users.db open, and the test is skipped when the
// user cannot be switched. The restore must stop with 3045, and the colleague's later commit must
// be what the users marker shows.
TEST_F(RepoeTest, AColleaguesOpenFileIsNotReplacedAndKeepsTheirCommit)
{
    backUp(QDate(2007, 3, 5));
    // The folder shared with a colleague who is another user; the lock
    // files as an older version left them, writable by their creator only.
    for (QString folder = QFileInfo(dataFile("Users.db")).absolutePath(); folder.startsWith(temp.path());
         folder = QFileInfo(folder).absolutePath())
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    for (const char* name : {"HXR.db", "Users.db", "Globais.db"}) {
        ASSERT_EQ(::chmod(QFile::encodeName(dataFile(name)).constData(), 0666), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(dataFile(name) + "-lock").constData(), 0644), 0);
    }
    {
        OtherUser colleague(dataFile("Users.db"));
        if (!colleague.canSwitch())
            GTEST_SKIP() << colleague.why().toStdString();
        ASSERT_TRUE(colleague.available()) << colleague.why().toStdString();

        fRepoe window;
        window.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
        ScriptedMessages messages;
        messages.expect("Ocorreu o Erro: 3045\r\n").withTitle("Reposição");
        window.bCopiar->click();

        EXPECT_TRUE(colleague.commit("UPDATE Marca SET v = 'colega'"));
    }
    ASSERT_TRUE(allOpen());
    EXPECT_EQ(marca("users"), "colega");
}

TEST_F(RepoeTest, KeepsTheFilesModeAndGroup)
{
    // For each mode, the restored Users.db is a new file, as its inode shows, yet it keeps the
    // permission bits, owner and group. When run as root it is first given owner 0 and group 100,
    // so that keeping the group is really tested.
    for (const unsigned mode : {0600u, 0640u, 0664u}) {
        SCOPED_TRACE(mode);
        QDir(segura()).removeRecursively();
        backUp(QDate(2007, 3, 5));
        Arranque::Dados().close();
        const QByteArray path = QFile::encodeName(dataFile("Users.db"));
        ASSERT_EQ(::chmod(path.constData(), mode), 0);
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(path.constData(), 0, 100), 0);
        }
        struct stat before {};
        ASSERT_EQ(::stat(path.constData(), &before), 0);
        ASSERT_TRUE(Arranque::AbrirBasesDados(location));

        fRepoe window;
        window.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
        ScriptedMessages messages;
        expectRestored(messages);
        window.bCopiar->click();

        struct stat after {};
        ASSERT_EQ(::stat(path.constData(), &after), 0);
        // Masking with 07777 compares the permission, setuid, setgid and sticky bits but not the
        // file type bits.
        EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_NE(after.st_ino, before.st_ino) << "the file was replaced";
    }
}

// A second connection on Users.db stops the restore with 3045. The users marker keeps 'depois' and
// the work marker keeps 'copiado'.
TEST_F(RepoeTest, AFileHeldByAnotherConnectionIsNotReplaced)
{
    backUp(QDate(2007, 3, 5));
    execute("UPDATE users.Marca SET v = 'depois';");
    db::Connection other;
    other.open(dataFile("Users.db"));

    fRepoe window;
    window.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
    ScriptedMessages messages;
    messages.expect("Ocorreu o Erro: 3045\r\n").withTitle("Reposição");
    window.bCopiar->click();

    other.close();
    ASSERT_TRUE(allOpen());
    EXPECT_EQ(marca("users"), "depois");
    EXPECT_EQ(marca("main"), "copiado") << "nothing of that archive is restored";
}

// bEliminar with nothing selected, or with a file node selected, does nothing and shows nothing.
// On an archive node it asks with No as the default button, and a Yes deletes the file and removes
// its row.
TEST_F(RepoeTest, DeletesTheSelectedArchiveAfterAYes)
{
    const QString path = backUp(QDate(2007, 3, 5));
    fRepoe window;
    {
        ScriptedMessages none;
        window.bEliminar->click();  // nothing selected: a beep
        QTreeWidgetItem* archive = window.Lista->topLevelItem(0);
        archive->setExpanded(true);
        window.Lista->setCurrentItem(archive->child(0));
        window.bEliminar->click();  // a file node: nothing
    }
    EXPECT_TRUE(QFile::exists(path));

    window.Lista->setCurrentItem(window.Lista->topLevelItem(0));
    ScriptedMessages messages;
    messages.expect("Confirma a eliminação do ficheiro de segurança:\r\n" + path, msg::Answer::Yes)
        .exactly()
        .withTitle("Eliminar Ficheiro")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    window.bEliminar->click();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(window.Lista->topLevelItemCount(), 0);
}

TEST_F(RepoeTest, ANewLocationListsItsOwnArchives)
{
    // The archive copied to the other location is renamed to 2001-01-01, and that row is what is
    // listed, so the date shown comes from the file name and not from the archive's contents.
    const QString other = temp.filePath("outra") + u'/';
    QDir().mkpath(other + "Lumbrexo/HXR/Segura");
    QFile::copy(backUp(QDate(2007, 3, 5)), other + "Lumbrexo/HXR/Segura/HXR_2001-01-01.SEG");
    pickFolder(other);
    fRepoe window;
    ScriptedMessages none;
    window.bLocCopia->click();
    EXPECT_EQ(window.LocCopia->text(), other);
    ASSERT_EQ(window.Lista->topLevelItemCount(), 1);
    EXPECT_EQ(window.Lista->topLevelItem(0)->text(0), "2001-01-01");
}
