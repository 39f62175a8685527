// Compaction: SQLite's VACUUM INTO writes a compact copy beside the file,
// the copy is checked (integrity and the row count of every table) and
// flushed to disk, and only then renamed over the original, which is atomic:
// after any failure or crash either the old file or the complete copy stands
// under the file's name. The files are opened here through SQLite directly,
// not through a Connection, since a Connection marks its file in use and
// compaction holds it exclusively.

#include "platform/db/Schema.h"

#include "platform/db/Collation.h"
#include "platform/db/Definitions.h"
#include "platform/db/FileUseLock.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace db {

namespace {

const char* const compactFunction = "compactFile";

Error fileError(const QString& description)
{
    return Error(ErrEngine, description, 0, QString(), compactFunction);
}

class RawFile {
public:
    RawFile(const QString& path, int flags)
    {
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle_, flags, nullptr);
        if (rc != SQLITE_OK) {
            const QString message = handle_ ? QString::fromUtf8(sqlite3_errmsg(handle_)) : QString();
            sqlite3_close_v2(handle_);
            throw Error(ErrCantOpen, describe(ErrCantOpen, path) + " (" + message + ")", rc,
                        QString(), compactFunction);
        }
        sqlite3_extended_result_codes(handle_, 1);
        sqlite3_busy_timeout(handle_, 30000);
        registerPortugueseCollation(handle_);
    }
    ~RawFile() { sqlite3_close_v2(handle_); }
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    // The first column of every row, as text.
    QStringList column(const QString& sql, const QString& parameter = QString()) const
    {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(handle_, sql.toUtf8().constData(), -1, &stmt, nullptr);
        if (rc == SQLITE_OK && !parameter.isNull())
            rc = sqlite3_bind_text16(stmt, 1, parameter.utf16(), -1, SQLITE_TRANSIENT);
        QStringList values;
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW)
                values << QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            throw fromSqlite(rc, QString::fromUtf8(sqlite3_errmsg(handle_)), sql, compactFunction);
        return values;
    }

private:
    sqlite3* handle_ = nullptr;
};

void requireFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        throw schemaError(ErrFileNotFound, path, compactFunction);
}

QString compactionTemporary(const QString& path)
{
    const QFileInfo info(path);
    const QString temporary = info.dir().filePath(info.completeBaseName() + ".CPK");
    return temporary == info.filePath() ? path + ".CPK" : temporary;
}

void sync(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!ok)
        throw fileError(QString("Não foi possível gravar em disco '%1'.").arg(path));
}

void verifyCopy(const RawFile& source, const QString& copyPath)
{
    const RawFile copy(copyPath, SQLITE_OPEN_READONLY);
    if (copy.column("PRAGMA integrity_check") != QStringList{"ok"})
        throw fileError(QString("A cópia compactada '%1' está danificada.").arg(copyPath));
    const QStringList tables = source.column(
        R"(SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\_%' ESCAPE '\')");
    for (const QString& table : tables) {
        const QString count = "SELECT count(*) FROM " + Database::quote(table);
        if (source.column(count) != copy.column(count))
            throw fileError(
                QString("A cópia compactada '%1' não tem todos os registos de '%2'.").arg(copyPath, table));
    }
}

// Writes the checked, flushed copy; a partial copy is removed on failure.
void writeCompactCopy(const QString& source, const QString& target)
{
    try {
        const RawFile original(source, SQLITE_OPEN_READWRITE);
        original.column("VACUUM INTO ?", target);
        verifyCopy(original, target);
        sync(target, O_RDONLY);
    } catch (...) {
        QFile::remove(target);
        throw;
    }
}

}  // namespace

void compactFile(const QString& path)
{
    requireFile(path);
    const ExclusiveUse use(path);
    if (!use.ok())
        throw schemaError(ErrFileInUse, path, compactFunction);
    const QString temporary = compactionTemporary(path);
    // A copy left by an interrupted compaction.
    if (QFileInfo::exists(temporary) && !QFile::remove(temporary))
        throw fileError(QString("Não foi possível apagar o ficheiro temporário '%1'.").arg(temporary));
    writeCompactCopy(path, temporary);
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporary);
        throw fileError(QString("Não foi possível substituir '%1' pela cópia compactada.").arg(path));
    }
    sync(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY);
}

void compactInto(const QString& source, const QString& target)
{
    requireFile(source);
    if (QFileInfo::exists(target))
        throw Error(ErrInvalidArgument, QString("O ficheiro '%1' já existe.").arg(target), 0,
                    QString(), "compactInto");
    const FileUseLock use(source, FileUseLock::Shared);
    if (!use.held())
        throw schemaError(ErrFileInUse, source, "compactInto");
    writeCompactCopy(source, target);
}

}  // namespace db
