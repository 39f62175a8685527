#pragma once
// Progress of a write or an extraction, reported as the bytes go through.
// The callback answers false to cancel the work in progress.

#include <QString>

#include <functional>

namespace archive {

struct Progress {
    qint64 bytesDone = 0;
    qint64 bytesTotal = 0;
    int filesDone = 0;
    int fileCount = 0;
    QString currentFile;  // file on disk being packed, or member being extracted

    // Whole percent, 0 to 100; an empty total counts as complete.
    int percent() const
    {
        if (bytesTotal <= 0)
            return 100;
        return int(qBound(qint64(0), bytesDone * 100 / bytesTotal, qint64(100)));
    }
};

using ProgressFn = std::function<bool(const Progress&)>;

}  // namespace archive
