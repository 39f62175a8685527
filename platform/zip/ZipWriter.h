#pragma once
// Writes a compressed ZIP archive from files on disk. The archive is built
// under a temporary name beside the target and renamed over it only when
// complete, so a cancelled or failed write leaves no partial archive (an
// archive already there stays as it was).

#include "platform/zip/Progress.h"
#include "platform/zip/Result.h"

#include <QList>
#include <QString>

namespace archive {

struct Entry {
    QString file;        // path of the file on disk
    QString memberName;  // name stored in the archive, folders joined by '/'
};

// Progress counts the bytes read from the files, and files done of all;
// answering false from it cancels. An empty list is refused.
Result writeArchive(const QString& archivePath, const QList<Entry>& entries,
                    const ProgressFn& progress = {});

}  // namespace archive
