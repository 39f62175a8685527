// Compaction: SQLite's VACUUM INTO writes a compact copy beside the file,
// the copy is checked (integrity and the row count of every table) and
// flushed to disk, and only then renamed over the original, which is atomic:
// after any failure or crash either the old file or the complete copy stands
// under the file's name. The files are opened here through SQLite directly,
// not through a Connection, since a Connection marks its file in use and
// compaction holds it exclusively. Besides that mark, the engine's own
// exclusive lock is held from the copy to the rename, so that a connection
// that did not mark its use can neither read nor write the old file then.
// The copy takes the old file's mode, owner and group.

#include "platform/db/Schema.h"

#include "platform/db/Definitions.h"
#include "platform/db/FileMode.h"
#include "platform/db/FileUseLock.h"
#include "platform/db/RawFile.h"


#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace db {

namespace {

const char* const compactFunction = "compactFile";
// A writer of another workstation may be in the middle of a save.
const int engineLockWaitMs = 2000;

Error fileError(const QString& description)
{
    return Error(ErrEngine, description, 0, QString(), compactFunction);
}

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

// The copy is sound and has as many rows in every table as the file
// behind the schema of source.
void verifyCopy(const RawFile& source, const QString& copyPath, const QString& schema = "main")
{
    const RawFile copy(copyPath, RawFile::Read, compactFunction);
    if (copy.column("PRAGMA integrity_check") != QStringList{"ok"})
        throw fileError(QString("A cópia compactada '%1' está danificada.").arg(copyPath));
    const QString from = Database::quote(schema) + '.';
    const QStringList tables = source.column(
        "SELECT name FROM " + from + R"(sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\_%' ESCAPE '\')");
    for (const QString& table : tables) {
        const QString count = "SELECT count(*) FROM ";
        if (source.column(count + from + Database::quote(table)) != copy.column(count + Database::quote(table)))
            throw fileError(
                QString("A cópia compactada '%1' não tem todos os registos de '%2'.").arg(copyPath, table));
    }
}

// Writes the checked, flushed copy; a partial copy is removed on failure.
void writeCompactCopy(const RawFile& original, const QString& source, const QString& target)
{
    try {
        original.column("VACUUM INTO ?", target);
        verifyCopy(original, target);
        keepOwnerAndMode(source, target);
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
    RawFile original(path, RawFile::Write, compactFunction);
    original.holdExclusively(engineLockWaitMs);
    writeCompactCopy(original, path, temporary);
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporary);
        throw fileError(QString("Não foi possível substituir '%1' pela cópia compactada.").arg(path));
    }
    sync(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY);
}

void copyTogether(const QList<std::pair<QString, QString>>& files)
{
    std::vector<std::unique_ptr<FileUseLock>> uses;
    for (const auto& [source, target] : files) {
        requireFile(source);
        if (QFileInfo::exists(target))
            throw Error(ErrInvalidArgument, QString("O ficheiro '%1' já existe.").arg(target), 0, QString(),
                        "copyTogether");
        uses.push_back(std::make_unique<FileUseLock>(source, FileUseLock::Shared));
        if (!uses.back()->held())
            throw schemaError(ErrFileInUse, source, "copyTogether");
    }
    if (files.isEmpty())
        return;
    // One read transaction over every file: no save of another workstation
    // can land between the copies of two of them.
    const RawFile all(files.first().first, RawFile::Read, "copyTogether");
    QStringList schemas{"main"};
    for (int i = 1; i < files.size(); ++i) {
        schemas << QString("f%1").arg(i);
        all.column("ATTACH DATABASE ? AS " + schemas.last(), files[i].first);
    }
    all.column("BEGIN");
    try {
        for (const QString& schema : schemas)
            all.column("SELECT count(*) FROM " + Database::quote(schema) + ".sqlite_master");
        for (int i = 0; i < files.size(); ++i) {
            all.backupInto(schemas[i], files[i].second);
            verifyCopy(all, files[i].second, schemas[i]);
            sync(files[i].second, O_RDONLY);
        }
    } catch (...) {
        for (const auto& file : files)
            QFile::remove(file.second);
        throw;
    }
    all.column("COMMIT");
}

}  // namespace db
