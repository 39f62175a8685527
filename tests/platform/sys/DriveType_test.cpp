/*
 * Tests the drive classification of a path, and checks whether a device is removable against a
 * fake sysfs tree built in a temporary folder. The fixture lays out disk folders with their
 * removable flags and the class/block links the lookup follows, so device names resolve to their
 * disks without real hardware.
 */
#include "platform/sys/DriveType.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DriveType, TemporaryFolderIsNotRemovable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(sys::isRemovable(dir.path()));
    // An existing folder must be classified as something other than Missing, whatever its actual
    // kind.
    EXPECT_NE(sys::driveType(dir.path()), sys::DriveType::Missing);
}

TEST(DriveType, MissingFolderIsMissing)
{
    QTemporaryDir dir;
    EXPECT_EQ(sys::driveType(dir.filePath(QStringLiteral("nowhere"))), sys::DriveType::Missing);
    // An empty path counts as Missing too.
    EXPECT_EQ(sys::driveType(QString()), sys::DriveType::Missing);
    EXPECT_FALSE(sys::isRemovable(dir.filePath(QStringLiteral("nowhere"))));
}

// A small sysfs: a removable stick sdb with partition sdb1, a fixed disk sda
// with sda1, as the kernel links them under class/block.
class RemovableDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sys.isValid());
        disk(QStringLiteral("devices/usb1/block/sdb"), "1\n");
        disk(QStringLiteral("devices/ata1/block/sda"), "0\n");
        QDir().mkpath(sys.filePath(QStringLiteral("class/block")));
        link(QStringLiteral("sdb"), QStringLiteral("devices/usb1/block/sdb"));
        link(QStringLiteral("sdb1"), QStringLiteral("devices/usb1/block/sdb/sdb1"));
        link(QStringLiteral("sda"), QStringLiteral("devices/ata1/block/sda"));
        link(QStringLiteral("sda1"), QStringLiteral("devices/ata1/block/sda/sda1"));
    }

    // Creates the disk folder together with a partition folder named after the disk plus "1" (sdb
    // and sdb/sdb1). The removable flag file goes in the disk folder only, not the partition.
    void disk(const QString& path, const QByteArray& flag)
    {
        QDir().mkpath(sys.filePath(path + QStringLiteral("/") + QDir(path).dirName() + QStringLiteral("1")));
        QFile file(sys.filePath(path + QStringLiteral("/removable")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(flag);
    }

    void link(const QString& name, const QString& target)
    {
        // Links class/block/<name> to the device folder. A partition resolves to a folder inside
        // its disk, and the disk folder holds the flag.
        ASSERT_TRUE(QFile::link(sys.filePath(target), sys.filePath(QStringLiteral("class/block/") + name)));
    }

    QTemporaryDir sys;
};

TEST_F(RemovableDeviceTest, ReadsTheFlagOfTheDiskOrItsPartition)
{
    const struct {
        const char* device;
        bool removable;
    } cases[] = {
        {"/dev/sdb", true}, {"/dev/sdb1", true}, {"/dev/sda", false}, {"/dev/sda1", false},
        {"/dev/sdc1", false}, {"overlay", false}, {"", false},
    };
    // /dev/sdc1 has no link, "overlay" is no /dev path, and the empty name names nothing. All
    // three must read as not removable.
    for (const auto& c : cases)
        EXPECT_EQ(sys::isRemovableDevice(QString::fromLatin1(c.device), sys.path()), c.removable) << c.device;
}

}  // namespace
