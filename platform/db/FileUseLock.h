#pragma once
// A lock on the companion file "<file>-lock" that says who has a data file
// open: shared while a connection uses the file, exclusive while compaction
// or restore replaces it. flock locks are per open file and independent of
// the byte-range locks SQLite takes on the file itself.

#include <QString>

namespace db {

class FileUseLock {
public:
    enum Mode { Shared, Exclusive };

    // Tries the lock without waiting; held() tells whether it was granted.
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
