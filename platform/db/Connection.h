#pragma once
// One SQLite connection set up as the program's data files need it: rollback
// journal (WAL is atomic only per file and breaks on network shares),
// synchronous=FULL, writes that start with BEGIN IMMEDIATE and a busy timeout
// so that a second workstation waits instead of failing. Further files are
// attached under a schema name and share its transactions.
//
// Every file it opens or attaches is marked in use (a shared lock on a
// companion "-lock" file), so that compaction and restore can tell, across
// processes, that nobody else has the file open.

#include "platform/db/Error.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;

namespace db {

class FileUseLock;

class Connection {
public:
    struct Options {
        bool readOnly = false;
        bool create = false;       // create the file when missing
        int busyTimeoutMs = 30000;
        // False only for a file nobody else knows of yet (a restore's
        // extracted copy under check), which needs no in-use mark.
        bool markInUse = true;
    };

    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens a file as the main database; throws Error (the file name in the
    // description) when it is missing, not a database or in exclusive use.
    void open(const QString& path, const Options& options);
    void open(const QString& path) { open(path, Options()); }
    void close();
    bool isOpen() const { return handle_ != nullptr; }

    void attach(const QString& path, const QString& schema);
    void detach(const QString& schema);
    bool isAttached(const QString& schema) const;
    // The file behind "main" or an attached schema; empty when none.
    QString path(const QString& schema = "main") const;

    // Runs one or more statements without parameters.
    void executeScript(const QString& sql);
    // Runs one statement with bound parameters; returns the rows it changed.
    int execute(const QString& sql, const QVariantList& params = {});
    // The first column of the first row, or a null QVariant.
    QVariant scalar(const QString& sql, const QVariantList& params = {});

    // Engine-wide transaction over every attached file: the outermost level is
    // BEGIN IMMEDIATE, inner levels are savepoints.
    void begin();
    void commit();
    void rollback();
    int transactionDepth() const { return depth_; }
    bool inTransaction() const { return depth_ > 0; }

    qint64 lastInsertRowId() const;
    sqlite3* handle() const { return handle_; }

    // Called by Statement after a failed step: when the engine has rolled the
    // transaction back on its own, later writes must not run outside it.
    void noteFailure();
    // Throws ErrTransactionLost while a transaction the program believes open
    // has been rolled back by the engine.
    void checkTransactionAlive() const;

    // Aborts a long statement at its next step (set from a progress handler).
    void interrupt();

    // How long a statement waits for another workstation's lock before it
    // fails as busy; returns the wait it replaces.
    int setBusyTimeout(int ms);

    // A deterministic SQL function of any number of numbers (Null read as
    // nothing, nothing given back as Null), so that a set-based statement
    // computes exactly as the program does. Defined once per open
    // connection: a later call under the same name keeps the first, since
    // redefining one fails while any statement is running.
    using NumberFunction = std::optional<double> (*)(const std::vector<std::optional<double>>& arguments);
    void defineNumberFunction(const QString& name, NumberFunction function);

private:
    void configure(const Options& options);
    void requireRollbackJournal(const QString& schema);
    Error lastError(int code, const QString& sql, const char* function) const;

    sqlite3* handle_ = nullptr;
    int depth_ = 0;
    int busyTimeoutMs_ = 0;
    bool lost_ = false;
    QStringList functions_;
    std::vector<std::pair<QString, std::unique_ptr<FileUseLock>>> locks_;
};

// A shorter wait for the writes that may give up under a colleague's lock
// (a window's place), the usual one back when it ends.
class ShortBusyWait {
public:
    ShortBusyWait(Connection& connection, int ms) : connection_(connection), previous_(connection.setBusyTimeout(ms)) {}
    ~ShortBusyWait() { connection_.setBusyTimeout(previous_); }
    ShortBusyWait(const ShortBusyWait&) = delete;
    ShortBusyWait& operator=(const ShortBusyWait&) = delete;

private:
    Connection& connection_;
    int previous_;
};

// Whether any process (this one included) has the file open through a
// Connection. A file that does not exist is not in use; one whose lock file
// cannot be opened is.
bool fileInUse(const QString& path);

// Holds a file for exclusive use while it lives: no Connection can open or
// attach it meanwhile. ok() is false when somebody has it open; throws
// Error (naming the lock file) when its lock file cannot be opened.
class ExclusiveUse {
public:
    explicit ExclusiveUse(const QString& path);
    ~ExclusiveUse();
    ExclusiveUse(const ExclusiveUse&) = delete;
    ExclusiveUse& operator=(const ExclusiveUse&) = delete;
    bool ok() const;

private:
    std::unique_ptr<FileUseLock> lock_;
};

}  // namespace db
