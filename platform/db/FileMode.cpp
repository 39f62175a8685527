/*
 * Reads and copies POSIX permission bits and ownership between files in a shared data folder,
 * using stat, chown and chmod.
 */
#include "platform/db/FileMode.h"

#include "platform/db/Error.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

Error modeError(const QString& path)
{
    return Error(ErrEngine, QString("Não foi possível manter as permissões do ficheiro '%1'.").arg(path), 0,
                 QString(), "keepOwnerAndMode");
}

}  // namespace

unsigned companionMode(const QString& file)
{
    struct stat folder {};
    const QByteArray path = QFile::encodeName(QFileInfo(file).absolutePath());
    // When the folder cannot be read, 0644 is used; otherwise a folder with mode 0775, for
    // example, gives 0664, with the execute bits dropped.
    if (::stat(path.constData(), &folder) != 0)
        return 0644;
    return folder.st_mode & 0666;
}

void keepOwnerAndMode(const QString& original, const QString& replacement)
{
    struct stat before {};
    const QByteArray from = QFile::encodeName(original);
    const QByteArray to = QFile::encodeName(replacement);
    if (::stat(from.constData(), &before) != 0)
        throw modeError(replacement);
    // Owner and group together where allowed, else the group alone (any
    // member of the group may give it).
    if (::chown(to.constData(), before.st_uid, before.st_gid) != 0
        && ::chown(to.constData(), static_cast<uid_t>(-1), before.st_gid) != 0)
        throw modeError(replacement);
    // chmod comes after chown because chown may clear the set-user-ID and set-group-ID bits;
    // masking with 07777 keeps those bits and the sticky bit.
    if (::chmod(to.constData(), before.st_mode & 07777) != 0)
        throw modeError(replacement);
}

}  // namespace db
