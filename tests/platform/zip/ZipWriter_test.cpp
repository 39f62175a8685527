/*
 * Tests writing an archive from a list of source files and the names to store them under, checking
 * each result through the reader. The fixture creates two noise files of 300 and 200 KiB, and a
 * target archive path in a folder of its own, so any temporary or partial file the writer leaves
 * shows up in that folder's listing. A progress callback cancels by returning false. A failed or
 * cancelled write must leave either no archive or the earlier archive unchanged.
 */
#include "platform/zip/ZipWriter.h"

#include "platform/zip/ZipReader.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace archive;
using namespace testfiles;

namespace {

class ZipWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        work = dir.filePath(QStringLiteral("Lumbrexo/HXR/HXR.db"));
        users = dir.filePath(QStringLiteral("Lumbrexo/HXR/Users.db"));
        writeFile(work, noise(300 * 1024, 1));
        writeFile(users, noise(200 * 1024, 2));
        target = dir.filePath(QStringLiteral("Segura/HXR_2007-03-05.SEG"));
        QDir().mkpath(QFileInfo(target).absolutePath());
    }

    QList<Entry> entries() const
    {
        // Each entry pairs a source path on disk with the name stored in the archive. The order
        // here is the order expected in the archive.
        return {{work, QStringLiteral("Lumbrexo/HXR/HXR.db")}, {users, QStringLiteral("Lumbrexo/HXR/Users.db")}};
    }

    // Lists the target's folder, where only a finished archive may appear.
    QStringList backupFolder() const { return filesUnder(QFileInfo(target).absolutePath()); }

    QTemporaryDir dir;
    QString work;
    QString users;
    QString target;
};

TEST_F(ZipWriterTest, RoundTripKeepsNamesOrderContentAndDates)
{
    ASSERT_TRUE(writeArchive(target, entries()).ok());

    ZipReader reader;
    ASSERT_TRUE(reader.open(target).ok());
    ASSERT_EQ(reader.members().size(), 2);
    EXPECT_EQ(reader.members()[0].name, QStringLiteral("Lumbrexo/HXR/HXR.db"));
    EXPECT_EQ(reader.members()[1].name, QStringLiteral("Lumbrexo/HXR/Users.db"));
    EXPECT_EQ(reader.members()[1].size, 200 * 1024);
    // ZIP keeps times to two seconds.
    EXPECT_LE(qAbs(reader.members()[0].modified.secsTo(QFileInfo(work).lastModified())), 2);

    const QString out = dir.filePath(QStringLiteral("out"));
    // Extracting to new names and comparing bytes checks that the content survives the round trip.
    ASSERT_TRUE(reader.extract({{0, out + "/a"}, {1, out + "/b"}}).ok());
    EXPECT_EQ(readFile(out + "/a"), readFile(work));
    EXPECT_EQ(readFile(out + "/b"), readFile(users));
}

TEST_F(ZipWriterTest, ProgressClimbsToTheTotalAndNamesEachFile)
{
    QList<Progress> seen;
    ASSERT_TRUE(writeArchive(target, entries(), [&](const Progress& p) {
                    seen << p;
                    return true;
                }).ok());

    ASSERT_GT(seen.size(), 2);
    // bytesDone never decreases between callbacks.
    for (int i = 1; i < seen.size(); ++i)
        EXPECT_GE(seen[i].bytesDone, seen[i - 1].bytesDone);
    // currentFile holds the source path, not the stored name.
    EXPECT_EQ(seen.first().currentFile, work);
    EXPECT_EQ(seen.last().currentFile, users);
    // 300 + 200 KiB.
    EXPECT_EQ(seen.last().bytesTotal, 500 * 1024);
    EXPECT_EQ(seen.last().bytesDone, seen.last().bytesTotal);
    EXPECT_EQ(seen.last().filesDone, 2);
    EXPECT_EQ(seen.last().fileCount, 2);
    // percent() must reach 100 once bytesDone equals bytesTotal.
    EXPECT_EQ(seen.last().percent(), 100);
}

TEST_F(ZipWriterTest, CancelHalfWayLeavesNoArchiveNorLeftovers)
{
    // Cancels once bytesDone reaches 250 KiB, partway through the second file.
    const Result result = writeArchive(target, entries(), [](const Progress& p) {
        return p.bytesDone < p.bytesTotal / 2;
    });

    EXPECT_TRUE(result.cancelled());
    // Neither an archive nor any temporary file may remain in the folder.
    EXPECT_TRUE(backupFolder().isEmpty()) << backupFolder().join(' ').toStdString();
}

TEST_F(ZipWriterTest, CancelledRewriteKeepsTheEarlierArchiveWhole)
{
    // An earlier archive holding HXR.db only.
    ASSERT_TRUE(writeArchive(target, {entries().first()}).ok());
    const QByteArray earlier = readFile(target);

    // Cancels as soon as the first file has finished.
    EXPECT_TRUE(writeArchive(target, entries(), [](const Progress& p) { return p.filesDone == 0; }).cancelled());

    EXPECT_EQ(readFile(target), earlier);
    // The folder still holds only the earlier archive, byte for byte, so the target is replaced
    // only when a write completes.
    EXPECT_EQ(backupFolder(), QStringList{QFileInfo(target).fileName()});
}

TEST_F(ZipWriterTest, RewriteReplacesTheEarlierArchive)
{
    ASSERT_TRUE(writeArchive(target, entries()).ok());
    // A second write with fewer members replaces the archive instead of adding to it.
    ASSERT_TRUE(writeArchive(target, {entries().last()}).ok());

    ZipReader reader;
    ASSERT_TRUE(reader.open(target).ok());
    ASSERT_EQ(reader.members().size(), 1);
    EXPECT_EQ(reader.members()[0].name, QStringLiteral("Lumbrexo/HXR/Users.db"));
}

TEST_F(ZipWriterTest, MissingFileFailsNamingItAndWritesNothing)
{
    QList<Entry> list = entries();
    // A third entry whose source file does not exist.
    list.append({dir.filePath(QStringLiteral("Lumbrexo/HXR/Globais.db")), QStringLiteral("Lumbrexo/HXR/Globais.db")});

    const Result result = writeArchive(target, list);

    EXPECT_TRUE(result.failed());
    EXPECT_NE(result.number, 0);
    EXPECT_TRUE(result.description.contains(QStringLiteral("Globais.db"))) << result.description.toStdString();
    // Even with two readable sources listed first, nothing is left in the folder.
    EXPECT_TRUE(backupFolder().isEmpty());
}

TEST_F(ZipWriterTest, UnwritableTargetFailsWithADescription)
{
    // The target's parent folders do not exist.
    const Result result = writeArchive(dir.filePath(QStringLiteral("missing/folder/x.SEG")), entries());

    EXPECT_TRUE(result.failed());
    EXPECT_TRUE(result.description.contains(QStringLiteral("x.SEG"))) << result.description.toStdString();
}

TEST_F(ZipWriterTest, EmptyListIsRefused)
{
    // An empty list is an error, not an empty archive.
    const Result result = writeArchive(target, {});

    EXPECT_TRUE(result.failed());
    EXPECT_FALSE(result.description.isEmpty());
    EXPECT_TRUE(backupFolder().isEmpty());
}

}  // namespace
