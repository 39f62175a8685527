#include "platform/db/FileUseLock.h"

#include "platform/db/Error.h"
#include "platform/db/FileMode.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

// Opens the lock file for writing when allowed, read-only otherwise, and
// creates it when missing with the folder's permissions (not the creator's
// umask, which would shut the other users out of it).
int openLockFile(const QByteArray& path)
{
    for (;;) {
        int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
        if (fd >= 0)
            return fd;
        if (errno == EACCES || errno == EPERM || errno == EROFS)
            return ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (errno != ENOENT)
            return -1;
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::fchmod(fd, companionMode(QFile::decodeName(path)));
            return fd;
        }
        if (errno != EEXIST)
            return -1;
        // Another process created it meanwhile: open theirs.
    }
}

}  // namespace

QString FileUseLock::lockPath(const QString& dataFile)
{
    return QFileInfo(dataFile).absoluteFilePath() + "-lock";
}

FileUseLock::FileUseLock(const QString& dataFile, Mode mode)
{
    const QString path = lockPath(dataFile);
    fd_ = openLockFile(QFile::encodeName(path));
    if (fd_ < 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        throw Error(ErrCantOpen,
                    QString("Não foi possível abrir o ficheiro de bloqueio '%1' (%2).").arg(path, reason),
                    0, QString(), "FileUseLock");
    }
    held_ = ::flock(fd_, (mode == Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0;
}

FileUseLock::~FileUseLock()
{
    if (fd_ >= 0)
        ::close(fd_);  // releases the lock
}

}  // namespace db
