/*
 * Classifies the storage behind a folder as missing, as a remote, optical or memory file system by
 * its type name, or else as removable or fixed by the block device's removable flag read under
 * sysRoot. driveType checks existence first, then QStorageInfo, then the file system type, and
 * only then the block device.
 */
#include "platform/sys/DriveType.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStorageInfo>

namespace sys {

namespace {

// A type not listed gives Unknown, which sends driveType on to the removable check.
DriveType typeOfFileSystem(const QByteArray& type)
{
    static const QList<QByteArray> remote = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p", "afs", "ceph"};
    if (remote.contains(type))
        return DriveType::Remote;
    if (type == "iso9660" || type == "udf")
        return DriveType::CdRom;
    if (type == "tmpfs" || type == "ramfs")
        return DriveType::RamDisk;
    return DriveType::Unknown;
}

QString readFlag(const QString& folder)
{
    QFile flag(folder + QStringLiteral("/removable"));
    return flag.open(QIODevice::ReadOnly) ? QString::fromLatin1(flag.readAll().trimmed()) : QString();
}

}  // namespace

bool isRemovableDevice(const QString& device, const QString& sysRoot)
{
    // Names such as "overlay" or "tmpfs" are no device path.
    const QString canonical = device.startsWith(QLatin1Char('/')) ? QFileInfo(device).canonicalFilePath() : QString();
    // A link such as a by-uuid path resolves to its device, so the name looked up is, for example,
    // sdb1.
    const QString name = QFileInfo(canonical.isEmpty() ? device : canonical).fileName();
    if (name.isEmpty())
        return false;
    const QString node = QFileInfo(sysRoot + QStringLiteral("/class/block/") + name).canonicalFilePath();
    if (node.isEmpty())
        return false;
    // A partition carries no flag of its own: its disk, the folder above, does.
    QString flag = readFlag(node);
    // For sdb1 the node resolves to .../sdb/sdb1, and the disk's flag is then read from .../sdb.
    if (flag.isEmpty())
        flag = readFlag(QFileInfo(node).path());
    return flag == QLatin1String("1");
}

DriveType driveType(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return DriveType::Missing;
    const QStorageInfo storage(path);
    if (!storage.isValid())
        return DriveType::Missing;
    // A volume that is mounted but not ready is not classified further.
    if (!storage.isReady())
        return DriveType::Unknown;
    const DriveType byFileSystem = typeOfFileSystem(storage.fileSystemType());
    if (byFileSystem != DriveType::Unknown)
        return byFileSystem;
    return isRemovableDevice(QString::fromLocal8Bit(storage.device())) ? DriveType::Removable : DriveType::Fixed;
}

bool isRemovable(const QString& path)
{
    return driveType(path) == DriveType::Removable;
}

}  // namespace sys
