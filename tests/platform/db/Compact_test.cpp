/*
 * Tests compactFile, which builds a compacted copy beside the database and puts it in the file's
 * place, and copyTogether, which copies several files as one set. makeFile builds an Animais file
 * with half of its rows deleted, so there is space to give back. contents captures the definition,
 * a property, the integrity check result and every row with its rowid, so that results can be
 * compared. Compaction must be refused while the file is open, attached, used by another account
 * or under the engine's write lock. Failures and kills must leave the file whole, and the mode,
 * owner and group must be kept.
 */
#include "platform/db/Schema.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/FileUseLock.h"
#include "platform/db/RawFile.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/db/Workspace.h"
#include "tests/support/ErrorNumber.h"
#include "tests/support/OtherUser.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class CompactTest : public ::testing::Test {
protected:
    // path is the file that each test compacts, and temporary() names the HXR.CPK copy beside it.
    void SetUp() override { path = dir.filePath("HXR.db"); }

    // Animais with `rows` rows left after deleting every other one of twice
    // as many, so that compaction has space to give back.
    void makeFile(const QString& file, int rows)
    {
        db::createDatabaseFile(file);
        db::Connection c;
        c.open(file);
        db::Database base(c);
        db::TableDef def;
        def.name = "Animais";
        db::Field auricular;
        auricular.name = "Auricular";
        auricular.size = 16;
        db::Field obs;
        obs.name = "Obs";
        obs.type = db::FieldType::Memo;
        obs.allowZeroLength = true;
        def.fields = {auricular, obs};
        db::Index key;
        key.name = "PrimaryKey";
        key.fields = {{"Auricular", false}};
        key.primary = key.unique = key.required = true;
        def.indexes = {key};
        // Gives the table a property, so the tests can see that properties survive.
        def.properties.insert("ModeloB", "True");
        db::createTable(base, def);
        db::Transaction t(c);
        db::Statement insert(c, "INSERT INTO Animais VALUES (?, ?)");
        // Keys run PT000000000, PT000000001 and so on, zero-padded to nine digits. Each row
        // carries 200 copies of one letter, cycling through a to z. reset lets one prepared
        // statement serve every row.
        for (int i = 0; i < rows * 2; ++i) {
            insert.reset();
            insert.bindAll({QString("PT%1").arg(i, 9, 10, QChar('0')), QString(200, QChar('a' + i % 26))});
            insert.execute();
        }
        // Drops the rows with an even rowid. Rowids start at 1 in the new table, so for rows 10000
        // the 20000 inserts leave 10000 rows with rowids 1, 3, 5 and so on.
        c.execute("DELETE FROM Animais WHERE rowid % 2 = 0");
        // All the inserts and the delete land in a single commit.
        t.commit();
    }

    // Definition, properties and every row with its rowid.
    static QStringList contents(const QString& file)
    {
        db::Connection c;
        c.open(file);
        db::Database base(c);
        const db::TableDef def = db::tableDef(base, "Animais");
        // Four header items come first: the table name, the primary key fields, ModeloB and the
        // integrity_check result, which reads ok on a sound file. One item follows per field and
        // one per row.
        QStringList all{def.name, def.primaryKey() ? def.primaryKey()->fieldNames().join(',') : "",
                        def.properties.value("ModeloB"),
                        c.scalar("PRAGMA integrity_check").toString()};
        for (const db::Field& f : def.fields)
            all << QString("%1 %2 %3").arg(f.name).arg(static_cast<int>(f.type)).arg(f.size);
        db::Statement s(c, "SELECT rowid, Auricular, Obs FROM Animais ORDER BY rowid");
        while (s.step())
            all << s.value(0).toString() + '|' + s.value(1).toString() + '|' + s.value(2).toString();
        return all;
    }

    QString temporary() const { return dir.filePath("HXR.CPK"); }

    QTemporaryDir dir;
    QString path;
};

TEST_F(CompactTest, KeepsEveryRowAndDefinitionAndGivesSpaceBack)
{
    makeFile(path, 10000);
    const QStringList before = contents(path);
    // Four header items, two fields and the 10000 rows that remain.
    ASSERT_EQ(before.size(), 4 + 2 + 10000);
    const qint64 sizeBefore = QFileInfo(path).size();

    db::compactFile(path);

    EXPECT_EQ(contents(path), before);
    // Half the rows were deleted, so the compacted file must shrink below three quarters of its
    // old size.
    EXPECT_LT(QFileInfo(path).size(), sizeBefore * 3 / 4);
    // After a successful run, the working copy is gone.
    EXPECT_FALSE(QFile::exists(temporary()));
}

TEST_F(CompactTest, IsRefusedWhileAConnectionHoldsTheFile)
{
    makeFile(path, 100);
    const QString users = dir.filePath("Users.db");
    makeFile(users, 10);
    const QByteArray bytes = testfiles::readFile(path);
    const QByteArray usersBytes = testfiles::readFile(users);
    {
        // One open connection in this same process is enough to get ErrFileInUse.
        db::Connection other;
        other.open(path);
        EXPECT_EQ(errorNumberOf([&] { db::compactFile(path); }), db::ErrFileInUse);
    }
    {
        // Attached to another file's connection it is just as much in use.
        const QString work = dir.filePath("Trabalho.db");
        db::createDatabaseFile(work);
        db::Workspace ws;
        ws.openWork(work);
        ws.attach(db::Workspace::Users, users);
        EXPECT_EQ(errorNumberOf([&] { db::compactFile(users); }), db::ErrFileInUse);
    }
    // The refused runs left both files byte for byte and created no copy.
    EXPECT_EQ(testfiles::readFile(path), bytes);
    EXPECT_EQ(testfiles::readFile(users), usersBytes);
    EXPECT_FALSE(QFile::exists(temporary()));
    // Once the connection and the workspace have gone out of scope, the same call succeeds.
    EXPECT_EQ(errorNumberOf([&] { db::compactFile(path); }), 0);  // free again
}

TEST_F(CompactTest, ALeftoverCopyIsReplaced)
{
    makeFile(path, 50);
    const QStringList before = contents(path);
    // Puts a stray file where the copy goes, as an interrupted run would leave one.
    QFile leftover(temporary());
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write("partial copy of an earlier run");
    leftover.close();

    db::compactFile(path);

    EXPECT_EQ(contents(path), before);
    EXPECT_FALSE(QFile::exists(temporary()));
}

TEST_F(CompactTest, AFailureLeavesTheOriginalUntouched)
{
    struct Case {
        const char* label;
        std::function<void(const QString& file, const QString& temporary)> spoil;
        int error;
    };
    // Each case spoils the setup before the call and names the error it expects.
    const Case cases[] = {
        {"the copy's place cannot be freed",
         [](const QString&, const QString& temporary) {
             // A directory with content sits at the copy's path, so that path cannot be cleared
             // and the run fails with ErrEngine.
             QDir().mkpath(temporary + "/inside");
         },
         db::ErrEngine},
        {"the file is not a database",
         [](const QString& file, const QString&) {
             QFile f(file);
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             // Overwrites the file with 4096 bytes of x, so that it no longer opens as a database.
             f.write(QByteArray(4096, 'x'));
         },
         db::ErrNotADatabase},
        {"the file is missing", [](const QString& file, const QString&) { QFile::remove(file); },
         db::ErrFileNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case uses its own folder, so one case's spoiled copy path cannot reach the next.
        QTemporaryDir folder;
        const QString file = folder.filePath("HXR.db");
        const QString copy = folder.filePath("HXR.CPK");
        makeFile(file, 20);
        c.spoil(file, copy);
        // Records the state before the call; for the missing file, the check is that it is still
        // missing afterwards.
        const bool existed = QFile::exists(file);
        const QByteArray bytes = testfiles::readFile(file);

        EXPECT_EQ(errorNumberOf([&] { db::compactFile(file); }), c.error);

        EXPECT_EQ(QFile::exists(file), existed);
        EXPECT_EQ(testfiles::readFile(file), bytes);
        // Uses isFile rather than exists, because in the first case a directory still sits at that
        // path, and only a regular file left there counts.
        EXPECT_FALSE(QFileInfo(copy).isFile());
    }
}

TEST_F(CompactTest, AKilledCompactionLeavesTheOldFileOrTheWholeCopy)
{
    const QString pristine = dir.filePath("pristine.db");
    // 40000 rows make the run long enough for kills after 0 to 150 ms to land at different points
    // within it.
    makeFile(pristine, 40000);
    const QStringList before = contents(pristine);
    for (int delayMs : {0, 5, 20, 60, 150}) {
        SCOPED_TRACE(delayMs);
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(pristine, path));
        // The child compacts and leaves through _exit, which skips destructors and the test
        // framework's teardown. The parent kills it after delayMs whether or not it has finished.
        const pid_t child = fork();
        if (child == 0) {
            try {
                db::compactFile(path);
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        usleep(delayMs * 1000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        // Wherever the kill landed, the file reads as before: either the untouched original or the
        // complete copy.
        EXPECT_EQ(contents(path), before);
        db::compactFile(path);  // clears what the killed run left
        EXPECT_EQ(contents(path), before);
        EXPECT_FALSE(QFile::exists(temporary()));
    }
}

TEST_F(CompactTest, CopiesTakenTogetherLeaveTheSourcesAndNoHalfSet)
{
    makeFile(path, 100);
    const QString users = dir.filePath("Users.db");
    makeFile(users, 30);
    const QByteArray bytes = testfiles::readFile(path);
    const QString target = dir.filePath("Copia.db");
    const QString usersTarget = dir.filePath("CopiaUsers.db");

    // Each pair is a source and its target.
    db::copyTogether({{path, target}, {users, usersTarget}});
    EXPECT_EQ(contents(target), contents(path));
    EXPECT_EQ(contents(usersTarget), contents(users));
    EXPECT_EQ(testfiles::readFile(path), bytes);

    const QByteArray targetBytes = testfiles::readFile(target);
    // This one-pair call is refused with ErrInvalidArgument and leaves the existing target byte
    // for byte.
    EXPECT_EQ(errorNumberOf([&] { db::copyTogether({{path, target}}); }), db::ErrInvalidArgument);
    EXPECT_EQ(testfiles::readFile(target), targetBytes);

    // Holding Users exclusively makes the whole set fail, so neither target is created, not even
    // the one for the free file.
    const db::ExclusiveUse held(users);
    ASSERT_TRUE(held.ok());
    const QString other = dir.filePath("Outra.db");
    const QString otherUsers = dir.filePath("OutraUsers.db");
    EXPECT_EQ(errorNumberOf([&] { db::copyTogether({{path, other}, {users, otherUsers}}); }), db::ErrFileInUse);
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_FALSE(QFile::exists(otherUsers));
}

// The permission bits and owner of a file, compared before and after compaction.
struct Owner {
    unsigned mode;
    uid_t uid;
    gid_t gid;
};

Owner ownerOf(const QString& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type
    // bits.
    return {unsigned(st.st_mode & 07777), st.st_uid, st.st_gid};
}

// A group other than the process's own, so that keeping it shows.
gid_t otherGroup()
{
    const group* users = ::getgrnam("users");
    // With no users group, this falls back to the effective group, and the test then only shows
    // that the group stays the same.
    return users ? users->gr_gid : ::getegid();
}

TEST_F(CompactTest, AnotherUsersOpenFileIsNotReplacedAndKeepsItsCommit)
{
    // A shared folder whose lock file an older version left with the
    // creator's umask: the other user may only read it.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    makeFile(path, 10);
    // The database is writable by every account, while its lock file at 0644 can be written only
    // by its owner.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(db::FileUseLock::lockPath(path)).constData(), 0644), 0);
    {
        // colleague works on path as a different account, and the test is skipped when this
        // process cannot switch accounts.
        OtherUser colleague(path);
        if (!colleague.canSwitch())
            GTEST_SKIP() << colleague.why().toStdString();
        ASSERT_TRUE(colleague.available()) << colleague.why().toStdString();

        // While the colleague holds the file, compaction is refused, and the colleague can still
        // commit a row.
        EXPECT_EQ(errorNumberOf([&] { db::compactFile(path); }), db::ErrFileInUse);
        EXPECT_TRUE(colleague.commit("INSERT INTO Animais VALUES ('PT-COLEGA', 'linha do colega')"));
    }
    db::compactFile(path);  // free once the colleague has gone
    db::Connection c;
    c.open(path);
    // The colleague's row survived the later compaction.
    EXPECT_EQ(c.scalar("SELECT count(*) FROM Animais WHERE Auricular = 'PT-COLEGA'").toInt(), 1);
}

TEST_F(CompactTest, KeepsTheFilesModeAndGroup)
{
    for (const unsigned mode : {0600u, 0640u, 0664u}) {
        SCOPED_TRACE(mode);
        QFile::remove(path);
        makeFile(path, 20);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        // The file is given to another group only when running as root; otherwise it keeps the
        // group it was created with.
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 0, otherGroup()), 0);
        }
        const Owner before = ownerOf(path);

        db::compactFile(path);

        const Owner after = ownerOf(path);
        EXPECT_EQ(after.mode, before.mode);
        EXPECT_EQ(after.uid, before.uid);
        EXPECT_EQ(after.gid, before.gid);
    }
}

TEST_F(CompactTest, IsRefusedWhileTheEngineLockIsHeldElsewhere)
{
    // A connection that never marked its use (another program, an older
    // version) in the middle of a write.
    makeFile(path, 20);
    const QByteArray bytes = testfiles::readFile(path);
    // writer keeps holding the file until the end of the test, so every check below runs while the
    // lock is held.
    db::RawFile writer(path, db::RawFile::Write, "test");
    writer.holdExclusively(0);

    EXPECT_EQ(errorNumberOf([&] { db::compactFile(path); }), db::ErrFileInUse);
    EXPECT_EQ(testfiles::readFile(path), bytes);
    EXPECT_FALSE(QFile::exists(temporary()));
}

}  // namespace
