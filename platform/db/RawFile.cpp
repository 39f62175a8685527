/*
 * Opens a SQLite file through the C interface with extended result codes, a 30-second busy wait
 * and the program's collations, and closes it on destruction. column(), backupInto() and
 * holdExclusively() work on that handle and report engine failures through fromSqlite.
 * requireDatabaseHeader() reads a file's first bytes without SQLite.
 */
#include "platform/db/RawFile.h"

#include "platform/db/Collation.h"
#include "platform/db/Error.h"

#include <sqlite3.h>

#include <QFile>

namespace db {

RawFile::RawFile(const QString& path, Access access, const char* function) : path_(path), function_(function)
{
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle_,
                                   access == Write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        // The open may leave a handle even when it fails, so its message is read before the handle
        // is closed.
        const QString message = handle_ ? QString::fromUtf8(sqlite3_errmsg(handle_)) : QString();
        sqlite3_close_v2(handle_);
        throw Error(ErrCantOpen, describe(ErrCantOpen, path) + " (" + message + ")", rc, QString(), function);
    }
    sqlite3_extended_result_codes(handle_, 1);
    sqlite3_busy_timeout(handle_, 30000);
    try {
        // A constructor that throws runs no destructor, so the handle is closed here before the
        // exception goes on.
        registerCollations(handle_);
    } catch (...) {
        sqlite3_close_v2(handle_);
        throw;
    }
}

RawFile::~RawFile()
{
    sqlite3_close_v2(handle_);
}

QStringList RawFile::column(const QString& sql, const QString& parameter) const
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle_, sql.toUtf8().constData(), -1, &stmt, nullptr);
    if (rc == SQLITE_OK && !parameter.isNull())
        rc = sqlite3_bind_text16(stmt, 1, parameter.utf16(), -1, SQLITE_TRANSIENT);
    QStringList values;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
            values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    // A failed prepare skips the loop with its error code still in rc, so it fails here as well.
    if (rc != SQLITE_DONE)
        throw fromSqlite(rc, QString::fromUtf8(sqlite3_errmsg(handle_)) + " (" + path_ + ")", sql, function_);
    return values;
}

void RawFile::backupInto(const QString& schema, const QString& target) const
{
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(target).constData(), &copy,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", handle_, schema.toUtf8().constData());
        if (!backup) {
            rc = sqlite3_errcode(copy);
        } else {
            // A page count of -1 copies every page in one step, which returns SQLITE_DONE when it
            // completes.
            rc = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            // An error from the step is kept over the finish result; only after SQLITE_DONE does
            // the finish result decide.
            rc = rc == SQLITE_DONE ? finished : rc;
        }
    }
    const QString message = copy ? QString::fromUtf8(sqlite3_errmsg(copy)) : QString();
    sqlite3_close_v2(copy);
    if (rc != SQLITE_OK)
        throw fromSqlite(rc, message + " (" + target + ")", QString(), function_);
}

void RawFile::holdExclusively(int waitMs)
{
    sqlite3_busy_timeout(handle_, waitMs);
    // In exclusive locking mode the lock a write takes stays after its
    // commit; an empty exclusive transaction takes it.
    const int rc = sqlite3_exec(handle_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr,
                                nullptr, nullptr);
    // The wait goes back to the constructor's 30 seconds whether or not the lock was taken.
    sqlite3_busy_timeout(handle_, 30000);
    if (rc == SQLITE_OK)
        return;
    sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
    // Extended result codes are on, so the low byte gives the primary code and every busy or
    // locked variant counts here.
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        throw Error(ErrFileInUse, describe(ErrFileInUse, path_), rc, QString(), function_);
    throw fromSqlite(rc, QString::fromUtf8(sqlite3_errmsg(handle_)) + " (" + path_ + ")", QString(), function_);
}

void requireDatabaseHeader(const QString& path, const char* function)
{
    // The explicit length keeps the terminating NUL among the 16 bytes compared.
    static const QByteArray header("SQLite format 3\0", 16);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(ErrCantOpen, describe(ErrCantOpen, path), 0, QString(), function);
    if (file.read(header.size()) != header)
        throw Error(ErrNotADatabase, describe(ErrNotADatabase, path), 0, QString(), function);
}

}  // namespace db
