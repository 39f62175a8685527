/*
 * Tests the archive reader against archives built directly with libzip, so they can hold names and
 * damage the writer would not produce. A fixture gives each test a temporary root holding a target
 * folder and an archive path. Each test opens a reader, looks members up by full or plain name,
 * and extracts chosen members to paths the caller names, then checks the files on disk. A Result
 * reports ok, failed or cancelled, with a number and a description that names the file.
 */
#include "platform/zip/ZipReader.h"

#include "platform/zip/MemberName.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <utility>

using namespace archive;
using namespace testfiles;

namespace {

// Builds an archive with libzip itself, so that it may hold names our
// writer would never store. Members are kept uncompressed.
void buildArchive(const QString& path, const QList<std::pair<QByteArray, QByteArray>>& members)
{
    int code = 0;
    // ZIP_TRUNCATE drops any earlier archive at the path, so the archive holds only the given
    // members.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, content] : members) {
        // With freep 0 libzip neither copies nor frees the buffer and reads it at zip_close. This
        // works because members, passed by reference, outlives that call.
        zip_source_t* source = zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        // ZIP_FL_ENC_UTF_8 marks the names as UTF-8, so accented names are stored and read back as
        // written.
        const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << name.constData();
        // Stored members keep their bytes verbatim in the file, which lets a test find and alter
        // them by searching the raw archive.
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    // libzip writes the archive only at zip_close, so a failure there fails the test.
    ASSERT_EQ(zip_close(archive), 0);
}

class ZipReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        target = root.filePath(QStringLiteral("drive"));
        archivePath = root.filePath(QStringLiteral("HXR_2007-03-05.SEG"));
    }

    QTemporaryDir root;
    QString target;
    QString archivePath;
};

TEST_F(ZipReaderTest, HostileNamesNeverWriteOutsideTheTarget)
{
    const QString absolute = root.filePath(QStringLiteral("absolute.db"));
    // Three names would land outside a folder if used as paths: a leading .., an inner .. that
    // climbs twice, and an absolute path into the test root.
    buildArchive(archivePath, {{"../x", "dot-dot"},
                               {"Lumbrexo/../../y", "inner dot-dot"},
                               {absolute.toUtf8(), "absolute"},
                               {"Lumbrexo/HXR/Users.db", "users"}});
    ZipReader reader;
    ASSERT_TRUE(reader.open(archivePath).ok());
    ASSERT_EQ(reader.members().size(), 4);
    // members() lists names exactly as stored. Refusal happens only in the plain-name lookup.
    EXPECT_EQ(reader.members()[0].name, QStringLiteral("../x"));

    // The way a caller restores known files: match by plain name, name the
    // output itself. Only the harmless member is found.
    for (const QString& wanted : {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("absolute.db")})
        EXPECT_EQ(reader.indexOfFileName(wanted), -1) << wanted.toStdString();
    const int users = reader.indexOfFileName(QStringLiteral("Users.db"));
    // Index 3 is the fourth member. None of the three refused names can be found by its plain
    // name.
    ASSERT_EQ(users, 3);

    // Even extracting the hostile members on purpose lands where asked.
    ASSERT_TRUE(reader.extract({{0, target + "/one"}, {1, target + "/two"}, {2, target + "/three"},
                                {users, target + "/Lumbrexo/HXR/Users.db"}})
                    .ok());

    // The root must hold only the archive and the four requested outputs, and nothing at root/x,
    // root/y or root/absolute.db. Member names never decide where the bytes go.
    EXPECT_EQ(filesUnder(root.path()),
              (QStringList{QStringLiteral("HXR_2007-03-05.SEG"), QStringLiteral("drive/Lumbrexo/HXR/Users.db"),
                           QStringLiteral("drive/one"), QStringLiteral("drive/three"), QStringLiteral("drive/two")}));
    EXPECT_EQ(readFile(target + "/one"), QByteArray("dot-dot"));
    // The bytes of the member with the absolute name reach the caller's path, not the stored one.
    EXPECT_EQ(readFile(target + "/three"), QByteArray("absolute"));
}

TEST_F(ZipReaderTest, MembersAreFoundByPlainNameIgnoringCaseWhenAsked)
{
    buildArchive(archivePath, {{"Lumbrexo/HXR/HXR.db", "work"}, {"Lumbrexo/HXR/HXR.Ini", "ini"}});
    ZipReader reader;
    ASSERT_TRUE(reader.open(archivePath).ok());

    // The plain-name lookup compares with the last component of each name. Case-insensitive
    // matching finds HXR.Ini for "HXR.ini".
    EXPECT_EQ(reader.indexOfFileName(QStringLiteral("HXR.ini"), Qt::CaseInsensitive), 1);
    EXPECT_EQ(reader.indexOfFileName(QStringLiteral("HXR.ini"), Qt::CaseSensitive), -1);
    // The default is case-sensitive: the exact spelling matches here, and the lowercase full name
    // below does not.
    EXPECT_EQ(reader.indexOfFileName(QStringLiteral("HXR.Ini")), 1);
    // An empty name matches nothing.
    EXPECT_EQ(reader.indexOfFileName(QString()), -1);
    EXPECT_EQ(reader.indexOf(QStringLiteral("lumbrexo/hxr/hxr.db"), Qt::CaseInsensitive), 0);
    EXPECT_EQ(reader.indexOf(QStringLiteral("lumbrexo/hxr/hxr.db")), -1);
    // size is the uncompressed length: three bytes for "ini".
    EXPECT_EQ(reader.members()[1].size, 3);
}

TEST_F(ZipReaderTest, ExtractionReplacesAnExistingFile)
{
    buildArchive(archivePath, {{"Lumbrexo/HXR/Users.db", "restored"}});
    // The existing file is longer than the new content, so a leftover tail would show if the
    // output were not fully replaced.
    writeFile(target + "/Users.db", "current contents, longer than the restored ones");
    ZipReader reader;
    ASSERT_TRUE(reader.open(archivePath).ok());

    ASSERT_TRUE(reader.extract({{0, target + "/Users.db"}}).ok());

    EXPECT_EQ(readFile(target + "/Users.db"), QByteArray("restored"));
    EXPECT_EQ(filesUnder(target), QStringList{QStringLiteral("Users.db")});
}

TEST_F(ZipReaderTest, DamagedMemberFailsAndLeavesTheFileAsItWas)
{
    // 100 KiB of seeded noise, so the damage falls well inside the member's data.
    const QByteArray content = noise(100 * 1024, 7);
    buildArchive(archivePath, {{"Lumbrexo/HXR/Users.db", content}});
    QByteArray bytes = readFile(archivePath);
    // Finds the member's first 64 bytes in the raw archive (stored members keep them verbatim),
    // then moves half the content further. For example, if the data start at byte 80, byte 80 +
    // 51200 is changed.
    const qsizetype at = bytes.indexOf(content.left(64)) + content.size() / 2;
    // XOR with 0x55 always changes the byte, so the member no longer matches its CRC.
    bytes[at] = char(bytes[at] ^ 0x55);
    writeFile(archivePath, bytes);
    writeFile(target + "/Users.db", "current");
    ZipReader reader;
    ASSERT_TRUE(reader.open(archivePath).ok());

    const Result result = reader.extract({{0, target + "/Users.db"}});

    EXPECT_TRUE(result.failed());
    // The number is libzip's CRC error code.
    EXPECT_EQ(result.number, ZIP_ER_CRC);
    EXPECT_TRUE(result.description.contains(QStringLiteral("Users.db"))) << result.description.toStdString();
    // The damaged output must not replace the existing file, and no other file may appear beside
    // it.
    EXPECT_EQ(readFile(target + "/Users.db"), QByteArray("current"));
    EXPECT_EQ(filesUnder(target), QStringList{QStringLiteral("Users.db")});
}

TEST_F(ZipReaderTest, CancelKeepsFinishedFilesAndDropsTheOneInProgress)
{
    // a is 100 KiB and b is 300 KiB, so the halfway mark of 400 KiB falls inside b. The callback
    // returns false once bytesDone reaches 200 KiB, after a has finished.
    buildArchive(archivePath, {{"a", noise(100 * 1024, 1)}, {"b", noise(300 * 1024, 2)}});
    writeFile(target + "/b", "current");
    ZipReader reader;
    ASSERT_TRUE(reader.open(archivePath).ok());
    Progress last;

    const Result result = reader.extract({{0, target + "/a"}, {1, target + "/b"}}, [&](const Progress& p) {
        last = p;
        return p.bytesDone < p.bytesTotal / 2;
    });

    EXPECT_TRUE(result.cancelled());
    EXPECT_EQ(last.bytesTotal, 400 * 1024);
    EXPECT_EQ(last.currentFile, QStringLiteral("b"));
    // One file, a, had finished when the cancel came.
    EXPECT_EQ(last.filesDone, 1);
    EXPECT_EQ(readFile(target + "/a").size(), 100 * 1024);
    // b's partial output is dropped and the earlier b is kept.
    EXPECT_EQ(readFile(target + "/b"), QByteArray("current"));
    EXPECT_EQ(filesUnder(target), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(ZipReaderTest, OpenFailuresComeBackDescribed)
{
    // Two opens that must fail: a file that is not an archive, and a path that does not exist.
    writeFile(archivePath, "not an archive");
    const QString missing = root.filePath(QStringLiteral("HXR_2001-01-01.SEG"));

    for (const QString& path : {archivePath, missing}) {
        ZipReader reader;
        const Result result = reader.open(path);
        EXPECT_TRUE(result.failed());
        // A failed open leaves the reader closed with no members, and the description names the
        // file.
        EXPECT_FALSE(reader.isOpen());
        EXPECT_TRUE(reader.members().isEmpty());
        EXPECT_TRUE(result.description.contains(QFileInfo(path).fileName())) << result.description.toStdString();
    }
}

TEST_F(ZipReaderTest, UnknownMemberIndexIsRefusedBeforeWriting)
{
    buildArchive(archivePath, {{"a", "a"}});
    ZipReader reader;
    ASSERT_TRUE(reader.open(archivePath).ok());

    // Index 1 does not exist, so the whole request is refused before any output. Even the valid
    // member 0 is not written, and the target folder is never created.
    EXPECT_TRUE(reader.extract({{0, target + "/a"}, {1, target + "/b"}}).failed());
    EXPECT_FALSE(QFileInfo::exists(target));
}

}  // namespace
