/*
 * Wraps one SQLite handle. open marks the file in use with a shared FileUseLock, opens it,
 * registers the collations and puts it in rollback-journal mode; close rolls back, unregisters and
 * drops the locks. Attached files get the same lock and checks, and each lock is kept in locks_
 * for as long as its schema is attached. Transactions nest: the outer level is BEGIN IMMEDIATE,
 * and the inner levels are numbered savepoints counted by depth_. When the engine ends a
 * transaction on its own after a failure, lost_ makes later scripts and commits throw until every
 * level is rolled back.
 */
#include "platform/db/Connection.h"

#include "platform/db/Collation.h"
#include "platform/db/FileUseLock.h"
#include "platform/db/Statement.h"
#include "platform/db/WriteTransactions.h"

#include <sqlite3.h>

#include <QFileInfo>

#include <algorithm>
#include <mutex>

namespace db {

namespace {

// Inner quotes are doubled: a"b becomes "a""b".
QString quoteIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

// When creation is not allowed, a missing path is reported here as not found rather than as
// SQLite's generic open failure.
void throwIfMissing(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        throw Error(ErrFileNotFound, describe(ErrFileNotFound, path), SQLITE_CANTOPEN, QString(),
                    "open");
}

// The lock is shared, so several connections can mark the same file, while the exclusive lock of
// ExclusiveUse or fileInUse still notices them.
std::unique_ptr<FileUseLock> markInUse(const QString& path)
{
    auto lock = std::make_unique<FileUseLock>(path, FileUseLock::Shared);
    if (!lock->held())
        throw Error(ErrFileInUse, describe(ErrFileInUse, path), SQLITE_BUSY, QString(), "open");
    return lock;
}

// The same error, its description naming the file it happened on.
Error namingFile(const Error& error, const QString& path)
{
    // The engine found a journal to roll back but cannot write; the message says who is able to
    // open the file and undo it.
    if (error.sqliteCode() == SQLITE_READONLY_ROLLBACK)
        return Error(ErrReadOnly,
                     QString("Uma gravação interrompida deixou em '%1-journal' alterações a desfazer no ficheiro '%1'; "
                             "só quem tem permissão de escrita na pasta o pode abrir para as desfazer.")
                         .arg(path),
                     error.sqliteCode(), error.sql(), error.function());
    const int number = error.number();
    // For these errors the description is rebuilt for the file; for any other, the path is
    // appended unless the text already names it.
    const bool aboutAFile = number == ErrNotADatabase || number == ErrCantOpen || number == ErrFileInUse
                            || number == ErrFileNotFound;
    QString text = aboutAFile ? describe(number, path) : error.description();
    if (!text.contains(path))
        text += QString(" ('%1')").arg(path);
    return Error(error.number(), text, error.sqliteCode(), error.sql(), error.function());
}

// Every open connection of the process, so that one can tell whether any
// holds the write lock.
std::mutex registryMutex;
// Guarded by registryMutex. close removes a handle before closing it, so every handle listed here
// is still open.
std::vector<sqlite3*> openHandles;

// The function pointer travels as SQLite's user data. Each argument is read as a double, with SQL
// NULL as an empty optional, and an empty result becomes NULL.
void callNumberFunction(sqlite3_context* context, int count, sqlite3_value** values)
{
    std::vector<std::optional<double>> arguments;
    arguments.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (sqlite3_value_type(values[i]) == SQLITE_NULL)
            arguments.emplace_back();
        else
            arguments.emplace_back(sqlite3_value_double(values[i]));
    }
    const auto function = reinterpret_cast<Connection::NumberFunction>(sqlite3_user_data(context));
    const std::optional<double> result = function(arguments);
    if (result)
        sqlite3_result_double(context, *result);
    else
        sqlite3_result_null(context);
}

void registerHandle(sqlite3* handle)
{
    const std::lock_guard<std::mutex> guard(registryMutex);
    openHandles.push_back(handle);
}

void unregisterHandle(sqlite3* handle)
{
    const std::lock_guard<std::mutex> guard(registryMutex);
    std::erase(openHandles, handle);
}

}  // namespace

bool anyWriteTransaction()
{
    const std::lock_guard<std::mutex> guard(registryMutex);
    return std::any_of(openHandles.begin(), openHandles.end(),
                       [](sqlite3* handle) { return sqlite3_txn_state(handle, nullptr) == SQLITE_TXN_WRITE; });
}

Connection::Connection() = default;

Connection::~Connection()
{
    close();
}

// The use lock is taken before SQLite opens the file but stored in locks_ only after configure
// succeeds, so on any failure the unique_ptr releases it. The file may be created only when
// creation is allowed and the connection is writable.
void Connection::open(const QString& path, const Options& options)
{
    close();
    if (!options.create)
        throwIfMissing(path);
    auto lock = options.markInUse ? markInUse(path) : nullptr;
    const int flags = (options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE)
                      | (options.create && !options.readOnly ? SQLITE_OPEN_CREATE : 0)
                      | SQLITE_OPEN_FULLMUTEX;
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 can return a handle even when it fails, so its message is read before
        // the handle is closed.
        const QString message = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString();
        sqlite3_close_v2(handle);
        throw Error(ErrCantOpen, describe(ErrCantOpen, path) + " (" + message + ")", rc,
                    QString(), "open");
    }
    handle_ = handle;
    // Extended codes let namingFile recognise SQLITE_READONLY_ROLLBACK.
    sqlite3_extended_result_codes(handle_, 1);
    try {
        configure(options);
    } catch (const Error& error) {
        sqlite3_close_v2(handle_);
        handle_ = nullptr;
        throw namingFile(error, path);
    }
    if (lock)
        locks_.emplace_back("main", std::move(lock));
    // The handle is registered last, so anyWriteTransaction only sees fully configured handles.
    registerHandle(handle_);
}

void Connection::configure(const Options& options)
{
    // The busy timeout comes before the first schema read, so that read waits for another writer
    // instead of failing at once.
    setBusyTimeout(options.busyTimeoutMs);
    registerCollations(handle_);
    // Reading the schema here tells at once whether the file is a database,
    // and rolls back what a save interrupted by a crash left in its journal.
    if (!options.readOnly)
        requireRollbackJournal("main");
    else
        scalar("SELECT count(*) FROM sqlite_master");
    // A page cache of up to 128 MiB (the default is 2 MiB): a save that
    // spreads a value over a pen rewrites tens of thousands of pages, and a
    // small cache writes them out and reads them back in the middle of it.
    executeScript("PRAGMA synchronous=FULL; PRAGMA foreign_keys=OFF; PRAGMA cache_size=-131072;");
}

void Connection::requireRollbackJournal(const QString& schema)
{
    // A file left in WAL by another tool is switched back; the pragma says
    // which mode the file ended in, since it fails silently (say, while
    // another connection still uses the WAL).
    const QString mode =
        scalar(QString("PRAGMA %1.journal_mode=DELETE").arg(quoteIdentifier(schema))).toString();
    // For example, a file that stays in "wal" is refused here, and open then closes the handle.
    if (mode.compare("delete", Qt::CaseInsensitive) != 0)
        throw Error(ErrCantOpen,
                    QString("O ficheiro '%1' está no modo de diário '%2' e não pode voltar ao modo normal.")
                        .arg(path(schema), mode),
                    0, QString(), "open");
}

void Connection::close()
{
    if (!handle_)
        return;
    // SQL ROLLBACK is issued only when a level is open and the engine has not already ended the
    // transaction itself.
    if (depth_ > 0 && !sqlite3_get_autocommit(handle_))
        sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
    unregisterHandle(handle_);
    sqlite3_close_v2(handle_);
    handle_ = nullptr;
    depth_ = 0;
    lost_ = false;
    // Registrations die with the handle, so the names are forgotten and defineNumberFunction can
    // register them again after a reopen.
    functions_.clear();
    locks_.clear();
}

void Connection::defineNumberFunction(const QString& name, NumberFunction function)
{
    if (!handle_)
        throw Error(ErrInvalidArgument, "A base de dados não está aberta.", 0, name, "defineNumberFunction");
    // Names are compared case-insensitively; a second definition under a known name is ignored,
    // even when it gives another function.
    if (functions_.contains(name, Qt::CaseInsensitive))
        return;
    // An arity of -1 accepts any number of arguments.
    const int rc = sqlite3_create_function_v2(handle_, name.toUtf8().constData(), -1,
                                              SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                              reinterpret_cast<void*>(function), callNumberFunction, nullptr,
                                              nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw fromSqlite(rc, QString::fromUtf8(sqlite3_errmsg(handle_)), name, "defineNumberFunction");
    functions_ << name;
}

void Connection::attach(const QString& path, const QString& schema)
{
    throwIfMissing(path);
    auto lock = markInUse(path);
    try {
        // If ATTACH fails, the lock is released when the unique_ptr goes out of scope.
        execute("ATTACH DATABASE ? AS " + quoteIdentifier(schema), {path});
    } catch (const Error& error) {
        throw namingFile(error, path);
    }
    try {
        requireRollbackJournal(schema);
        executeScript(QString("PRAGMA %1.synchronous=FULL;").arg(quoteIdentifier(schema)));
        // Touch the schema so that a file that is not a database fails here.
        scalar(QString("SELECT count(*) FROM %1.sqlite_master").arg(quoteIdentifier(schema)));
    } catch (const Error& error) {
        // Checks that fail after ATTACH detach the schema again, so no half-checked file stays
        // attached.
        execute("DETACH DATABASE " + quoteIdentifier(schema));
        throw namingFile(error, path);
    }
    locks_.emplace_back(schema, std::move(lock));
}

void Connection::detach(const QString& schema)
{
    execute("DETACH DATABASE " + quoteIdentifier(schema));
    // Locks are matched case-insensitively, and each one is released only after DETACH has
    // succeeded.
    std::erase_if(locks_, [&](const auto& entry) {
        return entry.first.compare(schema, Qt::CaseInsensitive) == 0;
    });
}

bool Connection::isAttached(const QString& schema) const
{
    // sqlite3_db_filename returns null for a schema name the handle does not know.
    return handle_ && sqlite3_db_filename(handle_, schema.toUtf8().constData()) != nullptr;
}

QString Connection::path(const QString& schema) const
{
    if (!handle_)
        return QString();
    const char* file = sqlite3_db_filename(handle_, schema.toUtf8().constData());
    return file ? QString::fromUtf8(file) : QString();
}

void Connection::executeScript(const QString& sql)
{
    if (!handle_)
        throw Error(ErrInvalidArgument, "A base de dados não está aberta.", 0, sql,
                    "executeScript");
    // A lost transaction refuses every script before the engine runs it.
    checkTransactionAlive();
    char* message = nullptr;
    const int rc = sqlite3_exec(handle_, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString text = message ? QString::fromUtf8(message) : QString();
        sqlite3_free(message);
        // The failure is noted before throwing, so the caller's rollback sees whether the engine
        // already undid the transaction.
        noteFailure();
        throw fromSqlite(rc, text, sql, "executeScript");
    }
}

int Connection::execute(const QString& sql, const QVariantList& params)
{
    Statement statement(*this, sql);
    statement.bindAll(params);
    return statement.execute();
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params)
{
    Statement statement(*this, sql);
    statement.bindAll(params);
    return statement.step() ? statement.value(0) : QVariant();
}

int Connection::setBusyTimeout(int ms)
{
    // The value is kept even without a handle. The previous value is returned so that a caller can
    // restore it.
    const int previous = busyTimeoutMs_;
    busyTimeoutMs_ = ms;
    if (handle_)
        sqlite3_busy_timeout(handle_, ms);
    return previous;
}

void Connection::begin()
{
    // The write lock is taken at once, and a new outer transaction clears any earlier loss.
    if (depth_ == 0) {
        lost_ = false;
        executeScript("BEGIN IMMEDIATE");
    } else {
        // Savepoints are named by the depth before the increment: the second level opens sp1, and
        // committing at depth 2 releases sp1.
        executeScript(QString("SAVEPOINT sp%1").arg(depth_));
    }
    ++depth_;
}

void Connection::commit()
{
    if (depth_ == 0)
        throw Error(ErrNoTransaction, describe(ErrNoTransaction), 0, QString(), "commit");
    checkTransactionAlive();
    if (depth_ == 1)
        executeScript("COMMIT");
    else
        executeScript(QString("RELEASE SAVEPOINT sp%1").arg(depth_ - 1));
    --depth_;
}

void Connection::rollback()
{
    if (depth_ == 0)
        throw Error(ErrNoTransaction, describe(ErrNoTransaction), 0, QString(), "rollback");
    if (lost_) {
        // The engine already undid everything; each level still ends on its
        // own, and the outer ones stay closed to writes until they do.
        if (--depth_ == 0)
            lost_ = false;
        return;
    }
    if (depth_ == 1) {
        // The engine may already have ended the transaction, and ROLLBACK would then fail.
        if (!sqlite3_get_autocommit(handle_))
            executeScript("ROLLBACK");
    } else {
        // ROLLBACK TO leaves the savepoint open, so RELEASE follows to remove this level.
        executeScript(QString("ROLLBACK TO SAVEPOINT sp%1; RELEASE SAVEPOINT sp%1").arg(depth_ - 1));
    }
    --depth_;
}

qint64 Connection::lastInsertRowId() const
{
    return handle_ ? sqlite3_last_insert_rowid(handle_) : 0;
}

void Connection::noteFailure()
{
    // Open levels while the engine is back in autocommit mean the engine rolled the whole
    // transaction back itself.
    if (depth_ > 0 && handle_ && sqlite3_get_autocommit(handle_))
        lost_ = true;
}

void Connection::checkTransactionAlive() const
{
    if (lost_)
        throw Error(ErrTransactionLost, describe(ErrTransactionLost), 0, QString(),
                    "checkTransactionAlive");
}

void Connection::interrupt()
{
    if (handle_)
        sqlite3_interrupt(handle_);
}

// A missing file is never in use; otherwise it counts as in use when an exclusive FileUseLock
// cannot be taken.
bool fileInUse(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    try {
        return !FileUseLock(path, FileUseLock::Exclusive).held();
    } catch (const Error&) {
        return true;  // a lock nobody can take never reads as free
    }
}

ExclusiveUse::ExclusiveUse(const QString& path)
    : lock_(std::make_unique<FileUseLock>(path, FileUseLock::Exclusive))
{
}

ExclusiveUse::~ExclusiveUse() = default;

// True only while the exclusive lock taken in the constructor is held.
bool ExclusiveUse::ok() const
{
    return lock_->held();
}

}  // namespace db
