/*
 * Makes a uniquely named empty file through QTemporaryFile and keeps it on disk.
 */
#include "platform/sys/TempFile.h"

#include <QDir>
#include <QTemporaryFile>

namespace sys {

QString temporaryFileName(const QString& prefix)
{
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(prefix + QStringLiteral("XXXXXX.tmp")));
    // Without this the file is deleted when file goes out of scope, leaving the returned name
    // pointing at nothing.
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    return file.fileName();
}

}  // namespace sys
