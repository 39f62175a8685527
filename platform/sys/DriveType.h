#pragma once
// What kind of drive holds a folder: the backup and restore treat a
// removable drive differently from a fixed one or a network share.

#include <QString>

namespace sys {

enum class DriveType {
    Missing,    // no such folder
    Unknown,    // mounted but not ready, or not recognised
    Removable,
    Fixed,
    Remote,
    CdRom,
    RamDisk,
};

DriveType driveType(const QString& path);

// True only when the drive is known to be removable.
bool isRemovable(const QString& path);

// Whether the block device (such as /dev/sdb1, a partition or a whole disk)
// is marked removable in sysfs; false when it cannot be told.
bool isRemovableDevice(const QString& device, const QString& sysRoot = QStringLiteral("/sys"));

}  // namespace sys
