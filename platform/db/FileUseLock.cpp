#include "platform/db/FileUseLock.h"

#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace db {

QString FileUseLock::lockPath(const QString& dataFile)
{
    return QFileInfo(dataFile).absoluteFilePath() + "-lock";
}

FileUseLock::FileUseLock(const QString& dataFile, Mode mode)
{
    const QByteArray path = lockPath(dataFile).toLocal8Bit();
    fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        // A read-only folder: nobody can write there, so nobody can hold the
        // file exclusively either; a shared use goes on unmarked.
        held_ = mode == Shared;
        return;
    }
    held_ = ::flock(fd_, (mode == Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0;
}

FileUseLock::~FileUseLock()
{
    if (fd_ >= 0)
        ::close(fd_);  // releases the lock
}

}  // namespace db
