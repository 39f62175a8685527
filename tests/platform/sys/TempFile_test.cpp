/*
 * Checks that each call creates a new empty file in the system temporary folder, named with the
 * given prefix. Two calls must give two distinct files, which the test deletes at the end.
 */
#include "platform/sys/TempFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(TempFile, MakesAFreshEmptyFileInTheTemporaryFolder)
{
    const QString first = sys::temporaryFileName(QStringLiteral("Crivex1"));
    const QString second = sys::temporaryFileName(QStringLiteral("Crivex1"));

    for (const QString& name : {first, second}) {
        const QFileInfo info(name);
        EXPECT_TRUE(info.isFile()) << name.toStdString();
        EXPECT_EQ(info.size(), 0);
        // Both sides are made absolute before comparing the file's folder with the temporary
        // folder.
        EXPECT_EQ(info.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        EXPECT_TRUE(info.fileName().startsWith(QStringLiteral("Crivex1")));
    }
    EXPECT_NE(first, second);
    QFile::remove(first);
    QFile::remove(second);
}
