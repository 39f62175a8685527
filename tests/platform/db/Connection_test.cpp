/*
 * Runs db::Connection and the pieces around it against real SQLite files in a temporary folder.
 * The areas covered are number functions, nested and multi-file transactions, a waiting second
 * writer, error numbers, lock files, journal modes, how values bind, the PT collation, and
 * file-in-use checks across processes. Each test builds its files with the fixture's makeFile and
 * then reopens them on its own connections. Several tests fork a child process and use pipes or
 * waitpid, so the parent can see what the other process holds or leaves behind.
 */
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/FileUseLock.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/db/Workspace.h"
#include "platform/db/WriteTransactions.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QDir>
#include <QTemporaryDir>

#include <atomic>
#include <optional>
#include <vector>
#include <chrono>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ConnectionTest : public ::testing::Test {
protected:
    // Only joins the name onto the temporary folder; the file need not exist yet.
    QString file(const QString& name) { return dir.filePath(name); }

    // A fresh file with one table T(k TEXT UNIQUE, v INTEGER).
    QString makeFile(const QString& name)
    {
        // The connection lives only in this scope, so callers reopen the file on connections of
        // their own.
        db::Connection c;
        db::Connection::Options options;
        options.create = true;
        c.open(file(name), options);
        // The NOCASE unique key is what later tests clash on: 'X' against 'x', and 'PT1' against
        // 'pt1'.
        c.executeScript("CREATE TABLE T(k TEXT COLLATE NOCASE UNIQUE, v INTEGER)");
        return file(name);
    }

    // The table name is pasted into the SQL as given, so a schema-qualified name such as "users.T"
    // works.
    static qlonglong count(db::Connection& c, const QString& table)
    {
        return c.scalar("SELECT count(*) FROM " + table).toLongLong();
    }

    // A fresh folder per test, so file names like "a.db" never collide between tests.
    QTemporaryDir dir;
};

// A NULL first argument makes the result NULL, and any later NULL counts as 1000. For example,
// Somar(1, NULL) gives 1 + 1000 = 1001. It reads front(), so it needs at least one argument.
std::optional<double> firstPlusRest(const std::vector<std::optional<double>>& values)
{
    if (!values.front())
        return std::nullopt;
    double sum = *values.front();
    for (size_t i = 1; i < values.size(); ++i)
        sum += values[i].value_or(1000);
    return sum;
}

// Ignores its arguments; a result of 7 shows that this definition, not firstPlusRest, is the
// active one.
std::optional<double> alwaysSeven(const std::vector<std::optional<double>>&)
{
    return 7;
}

// The lowercase "somar" clashes with "Somar" while a statement runs, so firstPlusRest keeps
// answering. Somar(1, 2, '3') gives 6.0, which shows the text '3' is read as a number. After a
// reopen, the new definition takes effect.
TEST_F(ConnectionTest, ANumberFunctionTakesAnyArgumentsAndIsDefinedOncePerOpening)
{
    db::Connection c;
    c.open(makeFile("f.db"));
    c.defineNumberFunction("Somar", firstPlusRest);
    // Running statements would make a redefinition fail: the first stays.
    db::Statement running(c, "SELECT 1 UNION ALL SELECT 2");
    // Stepping once leaves the statement mid-run rather than just prepared, which is what blocks
    // the redefinition.
    ASSERT_TRUE(running.step());
    c.defineNumberFunction("somar", alwaysSeven);
    const struct {
        const char* sql;
        QVariant expected;
    } cases[] = {{"SELECT Somar(1.5)", 1.5},          {"SELECT Somar(1, 2, '3')", 6.0},
                 {"SELECT Somar(1, NULL)", 1001.0},  {"SELECT Somar(NULL, 2)", QVariant()},
                 {"SELECT typeof(Somar(2, 3))", "real"}};
    for (const auto& t : cases)
        EXPECT_EQ(c.scalar(t.sql), t.expected) << t.sql;
    // Ends the running statement so none is left open when the connection closes.
    running.reset();
    c.close();
    c.open(file("f.db"));
    c.defineNumberFunction("Somar", alwaysSeven);
    EXPECT_EQ(c.scalar("SELECT Somar(1, 2)"), QVariant(7.0));
}

// The Users and Globals files are reached in SQL under the schema names users and globais. An
// uncommitted Transaction leaving its scope must undo the writes in all three files, including the
// UPDATE of the row inserted before it began.
TEST_F(ConnectionTest, RollbackUndoesWritesInAllThreeFiles)
{
    db::Workspace ws;
    ws.openWork(makeFile("HXR.db"));
    ws.attach(db::Workspace::Users, makeFile("Users.db"));
    ws.attach(db::Workspace::Globals, makeFile("Globais.db"));
    auto& c = ws.connection();
    c.execute("INSERT INTO main.T VALUES('a', 1)");

    {
        db::Transaction t(c);
        c.execute("INSERT INTO main.T VALUES('b', 2)");
        c.execute("INSERT INTO users.T VALUES('b', 2)");
        c.execute("INSERT INTO globais.T VALUES('b', 2)");
        c.execute("UPDATE main.T SET v = 9 WHERE k = 'a'");
    }  // not committed

    EXPECT_EQ(count(c, "main.T"), 1);
    EXPECT_EQ(count(c, "users.T"), 0);
    EXPECT_EQ(count(c, "globais.T"), 0);
    EXPECT_EQ(c.scalar("SELECT v FROM main.T").toInt(), 1);
    EXPECT_FALSE(c.inTransaction());

    db::Transaction t(c);
    c.execute("INSERT INTO users.T VALUES('c', 3)");
    c.execute("INSERT INTO globais.T VALUES('c', 3)");
    t.commit();
    // Closing the workspace first means the separate connection below reads what is in the file,
    // not the workspace's view.
    ws.close();

    // The commit reached the files themselves.
    db::Connection users;
    users.open(file("Users.db"));
    EXPECT_EQ(count(users, "T"), 1);
}

// The inner Transaction leaves scope uncommitted, at depth 2. Only 'inner' is undone, and the
// outer commit keeps 'outer'.
TEST_F(ConnectionTest, InnerRollbackKeepsOuterWork)
{
    db::Connection c;
    c.open(makeFile("a.db"));
    db::Transaction outer(c);
    c.execute("INSERT INTO T VALUES('outer', 1)");
    {
        db::Transaction inner(c);
        c.execute("INSERT INTO T VALUES('inner', 2)");
        EXPECT_EQ(c.transactionDepth(), 2);
    }
    outer.commit();
    EXPECT_EQ(count(c, "T"), 1);
    EXPECT_EQ(c.scalar("SELECT k FROM T").toString(), "outer");
}

TEST_F(ConnectionTest, SecondWriterWaitsForTheFirstAndSeesItsCommit)
{
    const QString path = makeFile("shared.db");
    db::Connection first;
    first.open(path);
    first.begin();
    first.execute("INSERT INTO T VALUES('first', 1)");

    // Atomic because the main thread reads it while the writer thread may still be setting it.
    // failure and seenBySecond are read only after join.
    std::atomic<bool> secondDone = false;
    QString failure;
    qlonglong seenBySecond = -1;
    std::thread second([&] {
        try {
            db::Connection c;
            c.open(path);
            db::Transaction t(c);  // waits on the busy timeout
            seenBySecond = count(c, "T");
            c.execute("INSERT INTO T VALUES('second', 2)");
            t.commit();
        } catch (const db::Error& e) {
            failure = e.description();
        }
        secondDone = true;
    });

    // After 400 ms the second thread must still be blocked in its Transaction. Once first commits,
    // it sees first's one row, adds its own, and the total becomes 2.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_FALSE(secondDone) << "the second writer should wait while the first writes";
    first.commit();
    second.join();

    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(seenBySecond, 1);
    EXPECT_EQ(count(first, "T"), 2);
}

// 'X' clashes with 'x' under NOCASE, so OR ROLLBACK ends the whole transaction in the engine. The
// connection must then refuse further writes with ErrTransactionLost and refuse commit. Only
// rollback closes the level, leaving the single row 'x', because 'y' was undone.
TEST_F(ConnectionTest, WritesRefusedAfterTheEngineDroppedTheTransaction)
{
    db::Connection c;
    c.open(makeFile("a.db"));
    c.execute("INSERT INTO T VALUES('x', 1)");
    c.begin();
    c.execute("INSERT INTO T VALUES('y', 2)");
    // OR ROLLBACK makes SQLite end the whole transaction on the clash.
    EXPECT_THROW(c.execute("INSERT OR ROLLBACK INTO T VALUES('X', 3)"), db::Error);
    try {
        c.execute("INSERT INTO T VALUES('z', 4)");
        FAIL() << "a write ran outside the transaction";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::ErrTransactionLost);
    }
    EXPECT_THROW(c.commit(), db::Error);
    c.rollback();
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(count(c, "T"), 1);

    // The connection is usable again.
    db::Transaction t(c);
    c.execute("INSERT INTO T VALUES('w', 5)");
    t.commit();
    EXPECT_EQ(count(c, "T"), 2);
}

// A procedure's own transaction nested in its caller's: when the engine drops
// the whole transaction inside it, the caller's later writes must still be
// refused and its rollback must end cleanly.
TEST_F(ConnectionTest, OuterLevelStaysClosedToWritesAfterTheEngineDroppedAnInnerOne)
{
    db::Connection c;
    c.open(makeFile("a.db"));
    c.execute("INSERT INTO T VALUES('x', 1)");
    db::Transaction outer(c);
    c.execute("INSERT INTO T VALUES('y', 2)");
    try {
        db::Transaction inner(c);
        c.execute("INSERT OR ROLLBACK INTO T VALUES('X', 3)");
        inner.commit();
        FAIL() << "the clash should have failed";
    } catch (const db::Error&) {
    }
    // The engine has dropped the transaction, but the outer Transaction is still open on the
    // connection's side, so it still reports one.
    EXPECT_TRUE(c.inTransaction());
    try {
        c.execute("INSERT INTO T VALUES('z', 4)");
        FAIL() << "a write ran outside the transaction";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::ErrTransactionLost);
    }
    // Rolling back the dropped level must not throw; afterwards only the row 'x', from before the
    // outer level, is left.
    EXPECT_NO_THROW(outer.rollback());
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(count(c, "T"), 1);
}

// Pairs a statement with the db error number it must fail with.
struct ErrorCase {
    const char* sql;
    int number;
};

// Each statement runs through executeScript on a file that holds 'pt1'. The duplicate case depends
// on 'PT1' matching it under NOCASE.
TEST_F(ConnectionTest, EngineFailuresComeBackWithTheirNumbers)
{
    db::Connection c;
    c.open(makeFile("a.db"));
    c.execute("INSERT INTO T VALUES('pt1', 1)");
    const ErrorCase cases[] = {
        {"SELECT * FROM Missing", db::ErrTableNotFound},
        {"CREATE TABLE T(x)", db::ErrTableExists},
        {"SELEC 1", db::ErrSyntax},
        {"INSERT INTO T VALUES('PT1', 2)", db::ErrDuplicateKey},
        {"SELECT nothere FROM T", db::ErrItemNotFound},
    };
    for (const auto& ec : cases) {
        try {
            c.executeScript(ec.sql);
            ADD_FAILURE() << "no error for " << ec.sql;
        } catch (const db::Error& e) {
            EXPECT_EQ(e.number(), ec.number) << ec.sql << ": " << e.description().toStdString();
            EXPECT_FALSE(e.description().isEmpty());
        }
    }
}

// Without the create option, a missing file fails with ErrFileNotFound. A file of 4096 'x' bytes
// fails with ErrNotADatabase. Each description must name the file.
TEST_F(ConnectionTest, OpeningAMissingOrForeignFileFails)
{
    db::Connection c;
    try {
        c.open(file("nothere.db"));
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::ErrFileNotFound);
        EXPECT_TRUE(e.description().contains("nothere.db"));
    }
    QFile junk(file("junk.db"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    try {
        c.open(file("junk.db"));
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::ErrNotADatabase);
        EXPECT_TRUE(e.description().contains(file("junk.db"))) << e.description().toStdString();
    }
    // A failed open leaves the connection closed, and the same object can then open a good file.
    EXPECT_FALSE(c.isOpen());
    c.open(makeFile("work.db"));
    try {
        c.attach(file("junk.db"), "users");
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::ErrNotADatabase);
        EXPECT_TRUE(e.description().contains(file("junk.db"))) << e.description().toStdString();
    }
    // A failed attach leaves no users schema behind.
    EXPECT_FALSE(c.isAttached("users"));
}

// The umask is forced to 022, so a mode taken from it would differ. For folder mode 0775, the lock
// file must be 0664, while the umask alone would give at most 0644.
TEST_F(ConnectionTest, TheLockFileTakesTheFoldersPermissionsNotTheUmask)
{
    // Keeps the caller's umask, which is restored after the loop.
    const mode_t umask = ::umask(022);
    for (const unsigned folderMode : {0700u, 0750u, 0775u, 0777u}) {
        SCOPED_TRACE(folderMode);
        QTemporaryDir folder;
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), folderMode), 0);
        const QString path = folder.filePath("HXR.db");
        {
            db::Connection c;
            db::Connection::Options options;
            options.create = true;
            c.open(path, options);
        }
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(db::FileUseLock::lockPath(path)).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, folderMode & 0666);
    }
    ::umask(umask);
}

// A directory sitting at the lock path makes the lock file impossible to open. The open must fail
// with ErrCantOpen, naming the lock path, and fileInUse must still report the file as in use.
TEST_F(ConnectionTest, ALockFileThatCannotBeOpenedIsAnErrorNamingIt)
{
    const QString path = makeFile("a.db");
    ASSERT_TRUE(QFile::remove(db::FileUseLock::lockPath(path)));
    ASSERT_TRUE(QDir().mkdir(db::FileUseLock::lockPath(path)));
    db::Connection c;
    try {
        c.open(path);
        FAIL() << "opened without its lock";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::ErrCantOpen);
        EXPECT_TRUE(e.description().contains(db::FileUseLock::lockPath(path))) << e.description().toStdString();
    }
    EXPECT_FALSE(c.isOpen());
    EXPECT_EQ(db::fileInUse(path), true) << "an unopenable lock never reads as free";
}

// A file left in WAL mode must come back in delete journal mode, both when opened as main and when
// attached.
TEST_F(ConnectionTest, AFileLeftInWalIsSwitchedBackToTheRollbackJournal)
{
    const QString path = makeFile("a.db");
    {
        db::Connection c;
        c.open(path);
        ASSERT_EQ(c.scalar("PRAGMA journal_mode=WAL").toString(), "wal");
    }
    db::Connection c;
    c.open(path);
    EXPECT_EQ(c.scalar("PRAGMA journal_mode").toString(), "delete");
    const QString work = makeFile("b.db");
    {
        db::Connection other;
        other.open(path);
        other.scalar("PRAGMA journal_mode=WAL");
    }
    db::Connection attached;
    attached.open(work);
    attached.attach(path, "users");
    EXPECT_EQ(attached.scalar("PRAGMA users.journal_mode").toString(), "delete");
}

// CREATE TABLE returns 0 even though the statement before it changed 3 rows. A SELECT also returns
// 0.
TEST_F(ConnectionTest, ExecuteCountsOnlyTheRowsOfItsOwnStatement)
{
    db::Connection c;
    c.open(makeFile("a.db"));
    EXPECT_EQ(c.execute("INSERT INTO T VALUES ('a', 1), ('b', 2), ('c', 3)"), 3);
    EXPECT_EQ(c.execute("CREATE TABLE U (x)"), 0);
    EXPECT_EQ(c.execute("UPDATE T SET v = 0 WHERE k = 'none'"), 0);
    EXPECT_EQ(c.execute("UPDATE T SET v = 0 WHERE v > 1"), 2);
    EXPECT_EQ(c.execute("SELECT * FROM T"), 0);
}

// The child writes, flushes its cache to the file, and calls _exit, which skips destructors, so
// the journal stays beside the file. A read-only open must refuse with ErrReadOnly, naming the
// journal. A writable open undoes the save, leaving only 'antes1'.
TEST_F(ConnectionTest, ASaveInterruptedByACrashIsUndoneOrNamed)
{
    const QString path = makeFile("a.db");
    {
        db::Connection c;
        c.open(path);
        c.execute("INSERT INTO T VALUES ('antes', 1)");
    }
    const pid_t child = fork();
    if (child == 0) {
        db::Connection c;
        c.open(path);
        c.begin();
        c.execute("UPDATE T SET v = 2");
        // Adds three rows, each with a key of 4000 hex characters, from the three-row UNION.
        c.execute("INSERT INTO T SELECT hex(randomblob(2000)), 3 FROM (SELECT 1 UNION SELECT 2 UNION SELECT 3)");
        sqlite3_db_cacheflush(c.handle());  // the change reaches the file
        _exit(0);                           // a crash: no rollback, the journal stays
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(QFile::exists(path + "-journal"));

    db::Connection reader;
    db::Connection::Options readOnly;
    readOnly.readOnly = true;
    try {
        reader.open(path, readOnly);
        FAIL() << "read a file with a save to undo";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::ErrReadOnly);
        EXPECT_TRUE(e.description().contains(path + "-journal")) << e.description().toStdString();
    }
    db::Connection c;
    c.open(path);
    EXPECT_EQ(c.scalar("SELECT group_concat(k || v) FROM T"), "antes1");
}

// An empty QString binds as '' and an invalid QVariant binds as NULL. true is stored as -1 and
// false as 0. A QDate becomes "yyyy-MM-dd" text and a QDateTime becomes "yyyy-MM-dd hh:mm:ss"
// text.
TEST_F(ConnectionTest, EmptyTextIsNotNullAndDatesAreIsoText)
{
    db::Connection c;
    c.open(makeFile("a.db"));
    c.execute("INSERT INTO T VALUES(?, ?)", {QString(""), QVariant()});
    c.execute("INSERT INTO T VALUES(?, ?)", {QDate(2024, 2, 29), true});
    c.execute("INSERT INTO T VALUES(?, ?)", {QDateTime(QDate(2024, 3, 1), QTime(13, 5, 9)), false});
    EXPECT_EQ(c.scalar("SELECT count(*) FROM T WHERE k IS NULL").toInt(), 0);
    EXPECT_EQ(c.scalar("SELECT count(*) FROM T WHERE k = ''").toInt(), 1);
    EXPECT_EQ(c.scalar("SELECT count(*) FROM T WHERE v IS NULL").toInt(), 1);
    EXPECT_EQ(c.scalar("SELECT k FROM T WHERE v = -1").toString(), "2024-02-29");
    EXPECT_EQ(c.scalar("SELECT k FROM T WHERE v = 0").toString(), "2024-03-01 13:05:09");
    EXPECT_EQ(db::textToDateTime("2024-03-01 13:05:09"),
              QDateTime(QDate(2024, 3, 1), QTime(13, 5, 9)));
}

// A stored date reads as the format parser reads it, well formed or not.
TEST(TextToDateTime, ADateReadsAsTheFormatParserReadsIt)
{
    for (const char* texto : {"2024-03-01", " 2024-02-29 ", "2023-02-29", "2024-02-30", "0000-01-01", "9999-12-31",
                              "2024-13-01", "2024-00-10", "2024-01-00", "2024/03/01", "2024-3-011", "+024-03-01",
                              "2024-03-0x", "abcdefghij", "1899-12-30"}) {
        SCOPED_TRACE(texto);
        // The expectation trims first, so texts with surrounding spaces must parse like their
        // trimmed form.
        const QString t = QString(texto).trimmed();
        // A text that fails to parse gives a date-time with a null date at 00:00, matching what
        // textToDateTime returns.
        EXPECT_EQ(db::textToDateTime(texto), QDateTime(QDate::fromString(t, "yyyy-MM-dd"), QTime(0, 0)));
        EXPECT_EQ(db::textToDate(texto), db::textToDateTime(texto).date());
    }
    // textToDate reads only the date part of a full date-time text.
    EXPECT_EQ(db::textToDate("2024-03-01 13:05:09"), QDate(2024, 3, 1));
}

// Invalid QDate and QDateTime values must both bind as NULL, so both rows count.
TEST_F(ConnectionTest, DateThatIsNoDateIsNullNotEmptyText)
{
    db::Connection c;
    c.open(makeFile("a.db"));
    c.execute("INSERT INTO T VALUES(?, 1)", {QDate()});
    c.execute("INSERT INTO T VALUES(?, 2)", {QDateTime()});
    EXPECT_EQ(c.scalar("SELECT count(*) FROM T WHERE k IS NULL").toInt(), 2);
}

// Under PT, accents and case do not affect the order: "alberto" comes before "Álvaro", and
// "Eduardo" before "Évora".
TEST_F(ConnectionTest, PortugueseOrderIgnoresAccentsAndCase)
{
    db::Connection c;
    c.open(makeFile("a.db"));
    for (const char* name : {"Bruno", "Évora", "Álvaro", "alberto", "Eduardo", "Ana"})
        c.execute("INSERT INTO T(k) VALUES(?)", {QString::fromUtf8(name)});
    db::Statement s(c, "SELECT k FROM T ORDER BY k COLLATE PT");
    QStringList order;
    while (s.step())
        order << s.value(0).toString();
    EXPECT_EQ(order, QStringList({"alberto", "Álvaro", "Ana", "Bruno", "Eduardo", "Évora"}));
}

// The child opens the file, writes to ready, and waits on done. While it waits, the parent must
// see the file in use and fail to get ExclusiveUse. Once the child exits, the file is free, and a
// held ExclusiveUse makes open fail with ErrFileInUse.
TEST_F(ConnectionTest, FileInUseIsSeenFromAnotherProcess)
{
    const QString path = makeFile("a.db");
    EXPECT_FALSE(db::fileInUse(path));

    int ready[2];
    int done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t child = fork();
    if (child == 0) {
        db::Connection c;
        c.open(path);
        char byte = 1;
        (void)!write(ready[1], &byte, 1);
        (void)!read(done[0], &byte, 1);
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_TRUE(db::fileInUse(path));
    {
        db::ExclusiveUse exclusive(path);
        EXPECT_FALSE(exclusive.ok());
    }
    (void)!write(done[1], &byte, 1);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_FALSE(db::fileInUse(path));

    db::ExclusiveUse exclusive(path);
    ASSERT_TRUE(exclusive.ok());
    db::Connection c;
    try {
        c.open(path);
        FAIL() << "opened a file held for exclusive use";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::ErrFileInUse);
    }
}

// What no message may be shown under: a write transaction of any open
// connection, on any of its files; reading, or a connection closed in the
// middle of a transaction, is none.
TEST_F(ConnectionTest, AnyWriteTransactionLooksAtEveryOpenConnection)
{
    // A running SELECT and a savepoint with no writes do not count as write transactions. A plain
    // begin counts, and so does a write to an attached file. Closing b in the middle of its
    // transaction clears it.
    const QString main = makeFile("main.db");
    const QString other = makeFile("other.db");
    db::Connection a;
    a.open(main);
    db::Connection b;
    b.open(main);
    b.attach(other, "outro");
    EXPECT_FALSE(db::anyWriteTransaction());
    {
        db::Statement reading(a, "SELECT k FROM T");
        reading.step();
        a.executeScript("SAVEPOINT leitura");
        EXPECT_FALSE(db::anyWriteTransaction());
        a.executeScript("RELEASE leitura");
    }
    b.begin();
    EXPECT_TRUE(db::anyWriteTransaction());
    b.rollback();
    b.executeScript("BEGIN; INSERT INTO outro.T VALUES ('x', 1)");
    EXPECT_TRUE(db::anyWriteTransaction());
    b.close();
    EXPECT_FALSE(db::anyWriteTransaction());
    a.begin();
    a.commit();
    EXPECT_FALSE(db::anyWriteTransaction());
}

}  // namespace
