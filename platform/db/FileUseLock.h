#pragma once
// A lock on the companion file "<file>-lock" that says who has a data file
// open: shared while a connection uses the file, exclusive while compaction
// or restore replaces it. flock locks are per open file and independent of
// the byte-range locks SQLite takes on the file itself.
//
// Several operating-system users share one data folder, so the lock file is
// created with the folder's permissions and opened read-only by a user who
// may not write it (flock needs no write access). A lock file that cannot be
// opened at all is an error naming it, never a use that goes on unmarked.

#include <QString>

namespace db {

class FileUseLock {
public:
    enum Mode { Shared, Exclusive };

    // Tries the lock without waiting; held() tells whether it was granted.
    // Throws Error (ErrCantOpen, the lock file's path) when the lock file
    // cannot be opened or created.
    FileUseLock(const QString& dataFile, Mode mode);
    ~FileUseLock();
    FileUseLock(const FileUseLock&) = delete;
    FileUseLock& operator=(const FileUseLock&) = delete;

    bool held() const { return held_; }
    static QString lockPath(const QString& dataFile);

private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace db
