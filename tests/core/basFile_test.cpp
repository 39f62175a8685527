/*
 * Tests the path helpers of basFile. RaizCaminho gives the root of a drive, a share or a local
 * folder. Other helpers split a path into name, folder and extension, and two more handle text.
 * The rest check files and folders on disk and create folders. RaizCaminhoTest runs one parameter
 * table through RaizCaminho, while FileTest makes a temporary folder holding a 2048-byte HXR.db
 * for the checks that touch the disk.
 */
#include "core/basFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Root {
    const char* path;
    const char* root;  // nullptr: no root
};

class RaizCaminhoTest : public ::testing::TestWithParam<Root> {};

TEST_P(RaizCaminhoTest, TakesTheRootOrLeavesTheOutArgument)
{
    // Preset so that a case with no root can show the out argument is left as it was when
    // RaizCaminho returns false.
    QString raiz = QStringLiteral("unchanged");
    const bool found = basFile::RaizCaminho(QString::fromUtf8(GetParam().path), raiz);
    if (GetParam().root) {
        EXPECT_TRUE(found) << GetParam().path;
        EXPECT_EQ(raiz, QString::fromUtf8(GetParam().root)) << GetParam().path;
    } else {
        EXPECT_FALSE(found) << GetParam().path;
        EXPECT_EQ(raiz, u"unchanged") << GetParam().path;
    }
}

// Drive roots come back lower-cased and ending in one backslash, from a bare letter, a letter and
// colon, or a drive-relative path. A share needs both a server and a share name. An extra slash
// before either one, or a two-letter drive, gives no root.
INSTANTIATE_TEST_SUITE_P(DriveAndShareForms, RaizCaminhoTest,
    ::testing::Values(
        Root{"C", "c:\\"}, Root{"C:", "c:\\"}, Root{"C:\\Dados\\HXR.mdb", "c:\\"}, Root{"C:Dados\\x", "c:\\"},
        Root{"\\\\Servidor\\Dados\\Lumbrexo", "\\\\servidor\\dados\\"},
        Root{"\\\\Servidor\\Dados", "\\\\servidor\\dados\\"}, Root{"\\\\Servidor\\", nullptr},
        Root{"\\\\Servidor", nullptr}, Root{"\\\\\\Servidor\\Dados", nullptr},
        Root{"\\\\Servidor\\\\Dados", nullptr}, Root{"\\Dados", nullptr}, Root{"a\\b", nullptr},
        Root{"Dados\\x", nullptr}, Root{"", nullptr}, Root{"\\", nullptr}, Root{"ab:\\x", nullptr},
        // The same forms written with "/"
        Root{"D:/Dados/HXR.db", "d:\\"}, Root{"//Servidor/Dados/Lumbrexo", "\\\\servidor\\dados\\"},
        Root{"//Servidor/", nullptr}));

// Absolute local paths are normalised: "." and ".." are resolved, doubled slashes collapse, a
// backslash becomes "/" and exactly one trailing "/" is added.
INSTANTIATE_TEST_SUITE_P(FoldersOfThisSystem, RaizCaminhoTest,
    ::testing::Values(Root{"/", "/"}, Root{"/home/Ana/Dados", "/home/Ana/Dados/"},
                      Root{"/home/Ana/Dados/", "/home/Ana/Dados/"}, Root{"/home//Ana/./x/../Dados", "/home/Ana/Dados/"},
                      Root{"/srv\\Dados", "/srv/Dados/"}));

TEST(basFile, NamesAndFoldersOfPaths)
{
    EXPECT_EQ(basFile::NomeFicheiro("C:\\Dados\\HXR.mdb"), u"HXR.mdb");
    // A path ending in a separator gives an empty name, and so does a bare name with no separator
    // at all.
    EXPECT_EQ(basFile::NomeFicheiro("C:\\Dados\\"), u"");
    EXPECT_EQ(basFile::NomeFicheiro("HXR.mdb"), u"");
    EXPECT_EQ(basFile::NomeFicheiro("/srv/dados/HXR.db"), u"HXR.db");
    EXPECT_EQ(basFile::PastaFicheiro("C:\\Dados\\HXR.mdb"), u"C:\\Dados\\");
    EXPECT_EQ(basFile::PastaFicheiro("HXR.mdb"), u"");
    EXPECT_EQ(basFile::PastaFicheiro("/srv/dados/HXR.db"), u"/srv/dados/");
    EXPECT_EQ(basFile::SemExtensao("HXR.mdb"), u"HXR");
    EXPECT_EQ(basFile::SemExtensao("HXR"), u"HXR");
    // Only the text from the last dot is removed. The last case shows that this dot is sought over
    // the whole path, so a dot in a folder name cuts the path there.
    EXPECT_EQ(basFile::SemExtensao("a.b.c"), u"a.b");
    EXPECT_EQ(basFile::SemExtensao("."), u"");
    EXPECT_EQ(basFile::SemExtensao(""), u"");
    EXPECT_EQ(basFile::SemExtensao("C:\\a.b\\ficheiro"), u"C:\\a");
}

TEST(basFile, TextHelpers)
{
    EXPECT_EQ(basFile::InverterTexto("abc"), u"cba");
    EXPECT_EQ(basFile::InverterTexto(""), u"");
    // TextoAteNulo keeps what comes before the first null and trims spaces on the left only: the
    // trailing spaces of "ab  " survive.
    EXPECT_EQ(basFile::TextoAteNulo(QStringLiteral("  ab") + QChar(u'\0') + QStringLiteral("  ")), u"ab");
    EXPECT_EQ(basFile::TextoAteNulo(QStringLiteral("ab  ") + QChar(u'\0')), u"ab  ");
    EXPECT_EQ(basFile::TextoAteNulo(""), u"");
}

class FileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The ASSERTs stop the test at once if the temporary folder or the file cannot be made.
        ASSERT_TRUE(dir.isValid());
        QFile file(dir.filePath("HXR.db"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'x'));
    }
    // The argument brings its own leading separator, so tests can try both "/" and "\\".
    QString path(const QString& relative) const { return dir.path() + relative; }
    QTemporaryDir dir;
};

TEST_F(FileTest, ExisteFicheiroAcceptsOnlyReadableFiles)
{
    EXPECT_TRUE(basFile::ExisteFicheiro(path("/HXR.db")));
    // A trailing slash or a backslash separator still finds the file. A folder, an empty path, a
    // missing name or a drive path absent here does not.
    EXPECT_TRUE(basFile::ExisteFicheiro(path("/HXR.db/")));
    EXPECT_TRUE(basFile::ExisteFicheiro(path("\\HXR.db")));
    EXPECT_FALSE(basFile::ExisteFicheiro(path("/Outro.db")));
    EXPECT_FALSE(basFile::ExisteFicheiro(dir.path()));
    EXPECT_FALSE(basFile::ExisteFicheiro("C:\\HXR.db"));
    EXPECT_FALSE(basFile::ExisteFicheiro(""));
}

TEST_F(FileTest, ExistePastaAcceptsOnlyFolders)
{
    EXPECT_TRUE(basFile::ExistePasta(dir.path()));
    EXPECT_TRUE(basFile::ExistePasta(path("/")));
    EXPECT_FALSE(basFile::ExistePasta(path("/HXR.db")));
    EXPECT_FALSE(basFile::ExistePasta(path("/Falta")));
    // A share path that does not exist here is not reported as a folder.
    EXPECT_FALSE(basFile::ExistePasta("\\\\servidor\\dados"));
}

TEST_F(FileTest, CriarPastasCreatesEveryMissingFolder)
{
    EXPECT_TRUE(basFile::CriarPastas(path("/Lumbrexo/HXR/Segura")));
    EXPECT_TRUE(QDir(path("/Lumbrexo/HXR/Segura")).exists());
    // Backslashes and a trailing separator are accepted, and calling again on folders that already
    // exist still returns true.
    EXPECT_TRUE(basFile::CriarPastas(path("\\Outra\\Pasta\\")));
    EXPECT_TRUE(QDir(path("/Outra/Pasta")).exists());
    EXPECT_TRUE(basFile::CriarPastas(path("/Lumbrexo/HXR/Segura")));
}

TEST_F(FileTest, CriarPastasReportsWhatItCouldNotCreate)
{
    // Creation fails when a file stands in the path, and also for a drive-letter path and a share
    // path on this system.
    EXPECT_FALSE(basFile::CriarPastas(path("/HXR.db/Dentro")));
    EXPECT_FALSE(basFile::CriarPastas("z:\\Lumbrexo\\HXR"));
    EXPECT_FALSE(basFile::CriarPastas("\\\\servidor\\dados\\Lumbrexo"));
}

}  // namespace
