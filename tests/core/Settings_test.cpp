/*
 * Tests the settings helpers against a temporary data folder. CaminhoIni builds the ini path from
 * the working drive and the program name, GravarIni and LerIni write and read that file, and
 * GravarSetting and LerSetting use the per-user native store. The fixture points
 * Arranque::DriveTrabalhoActual at the temporary folder and names the program HXR, so each test
 * writes into its own folder. ScriptedMessages checks the error box that each failed write must
 * show, with its text, title and style.
 */
#include "core/Settings.h"

#include "core/ProgramState.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDataFolder.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// Each test leaves the program's name, its drive and the workstation store
// as it found them, so that no test depends on the order they run in.
class SettingsTest : public ::testing::Test {
protected:
    // The name HXR fixes the ini file's name, as FileIsNamedAfterTheProgram shows, and the drive
    // becomes the temporary folder's location.
    void SetUp() override
    {
        QCoreApplication::setApplicationName(QStringLiteral("HXR"));
        Arranque::DriveTrabalhoActual = drive.location();
    }
    void TearDown() override
    {
        QCoreApplication::setApplicationName(applicationName_);
        Arranque::DriveTrabalhoActual = drive_;
        // GravarSetting writes into this per-user store under the program's name, so the group is
        // removed to let the next test start with no stored keys.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HXR")).remove(QStringLiteral("ConfiguracaoLocal"));
    }

    QString dataFile(const QString& name) const { return drive.file(name); }

private:
    // Before the data folder, whose temporary name follows the program's.
    const QString applicationName_ = QCoreApplication::applicationName();
    // Read at construction, before SetUp overwrites it, so TearDown can restore the drive the
    // program had.
    const QString drive_ = Arranque::DriveTrabalhoActual;

protected:
    // EmptyFolder means each test starts with no ini file, so LerIni falls back to its defaults
    // until something is written.
    TestDataFolder drive{TestDataFolder::EmptyFolder};
};

struct PathCase {
    const char* drive;
    const char* path;
};

class CaminhoIniTest : public SettingsTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(CaminhoIniTest, DropsOneTrailingSeparator)
{
    // Only this case's drive is set here; TearDown still restores the saved one.
    Arranque::DriveTrabalhoActual = QString::fromUtf8(GetParam().drive);
    EXPECT_EQ(CaminhoIni(), QString::fromUtf8(GetParam().path));
}

// Exactly one trailing "/" or "\\" is dropped before "/Lumbrexo/HXR/HXR.ini" is appended:
// "/dados//" keeps one slash of its two, and "/" leaves an empty root before the appended part.
INSTANTIATE_TEST_SUITE_P(Drives, CaminhoIniTest,
                         ::testing::Values(PathCase{"/dados", "/dados/Lumbrexo/HXR/HXR.ini"},
                                           PathCase{"/dados/", "/dados/Lumbrexo/HXR/HXR.ini"},
                                           PathCase{"/dados\\", "/dados/Lumbrexo/HXR/HXR.ini"},
                                           PathCase{"/dados//", "/dados//Lumbrexo/HXR/HXR.ini"},
                                           PathCase{"/", "/Lumbrexo/HXR/HXR.ini"}));

TEST_F(SettingsTest, GravarIniWritesWhatLerIniReads)
{
    GravarIni(QStringLiteral("Configuracao"), QStringLiteral("IntervaloPartos"), QStringLiteral("280"));
    // The file holds the section and key as spelt in the call, with CRLF line ends.
    EXPECT_EQ(testfiles::readFile(dataFile(QStringLiteral("HXR.ini"))), QByteArray("[Configuracao]\r\nIntervaloPartos=280\r\n"));
    // Section and key match without regard to case, and a key absent from the file returns the
    // default given, here 15.
    EXPECT_EQ(LerIni(QStringLiteral("CONFIGURACAO"), QStringLiteral("intervalopartos"), QStringLiteral("0")),
              QStringLiteral("280"));
    EXPECT_EQ(LerIni(QStringLiteral("Configuracao"), QStringLiteral("IdadeParir"), QStringLiteral("15")),
              QStringLiteral("15"));
}

TEST_F(SettingsTest, LerIniGivesAtMost254Characters)
{
    // A value of 300 characters is read back cut to its first 254.
    testfiles::writeFile(dataFile(QStringLiteral("HXR.ini")), "[Personal]\r\nLogotipo=" + QByteArray(300, 'x') + "\r\n");
    EXPECT_EQ(LerIni(QStringLiteral("Personal"), QStringLiteral("Logotipo"), QString()), QString(254, u'x'));
}

TEST_F(SettingsTest, FileIsNamedAfterTheProgram)
{
    // Renaming the program renames the file: Rebanho.ini is written and no HXR.ini appears beside
    // it.
    QCoreApplication::setApplicationName(QStringLiteral("Rebanho"));
    GravarIni(QStringLiteral("Avisos"), QStringLiteral("IntervaloPartos"), QStringLiteral("1"));
    EXPECT_TRUE(QFile::exists(dataFile(QStringLiteral("Rebanho.ini"))));
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("HXR.ini"))));
}

// The text names the key that could not be written, ValidarCD, between fixed lines.
const QString kWriteError = QStringLiteral("Impossível escrever dados em\r\nValidarCD\r\n\r\nFicou inalterado...");

TEST_F(SettingsTest, GravarIniReportsAMissingDataFolder)
{
    // The subfolder does not exist under the temporary folder, so the write fails, its message is
    // shown and no ini file is created.
    Arranque::DriveTrabalhoActual = drive.location() + QStringLiteral("/outra");
    ScriptedMessages messages;
    messages.expect(kWriteError).exactly().withTitle(QStringLiteral("Erro de escrita")).withStyle(msg::OKOnly);
    GravarIni(QStringLiteral("Configuracao"), QStringLiteral("ValidarCD"), QStringLiteral("0"));
    EXPECT_FALSE(QFile::exists(CaminhoIni()));
}

// A name leaving no room for the temporary file beside it makes the
// replacement fail for any user; the file keeps its bytes.
TEST_F(SettingsTest, GravarIniReportsAFailedWriteAndKeepsTheFile)
{
    // 251 characters plus ".ini" make a 255-character file name.
    QCoreApplication::setApplicationName(QString(251, u'n'));
    const QByteArray original = "[Configuracao]\r\nValidarCD=1\r\n";
    // The file is written directly beforehand, so only GravarIni's own write is made to fail.
    testfiles::writeFile(CaminhoIni(), original);
    ScriptedMessages messages;
    messages.expect(kWriteError).exactly().withTitle(QStringLiteral("Erro de escrita")).withStyle(msg::OKOnly);
    GravarIni(QStringLiteral("Configuracao"), QStringLiteral("ValidarCD"), QStringLiteral("0"));
    // After the failure the file still has exactly its original bytes.
    EXPECT_EQ(testfiles::readFile(CaminhoIni()), original);
}

TEST_F(SettingsTest, GravarSettingStoresWhatLerSettingReads)
{
    EXPECT_EQ(LerSetting(QStringLiteral("ConfiguracaoLocal"), QStringLiteral("uUtilizador"), QStringLiteral("?")),
              QStringLiteral("?"));
    // GravarSetting returns true on success; the read before it shows that a missing key gives the
    // default.
    EXPECT_TRUE(GravarSetting(QStringLiteral("ConfiguracaoLocal"), QStringLiteral("uUtilizador"), QStringLiteral("Ana")));
    EXPECT_EQ(LerSetting(QStringLiteral("ConfiguracaoLocal"), QStringLiteral("uUtilizador"), QStringLiteral("?")),
              QStringLiteral("Ana"));
}

// A folder where the store's file belongs cannot be written by any user.
TEST_F(SettingsTest, GravarSettingReportsAFailedStore)
{
    const QString storeFile = QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HXR")).fileName();
    QFile::remove(storeFile);
    // A folder at the store file's path makes the store unwritable, so the message shows the
    // group/key and the value, and GravarSetting returns false.
    ASSERT_TRUE(QDir().mkpath(storeFile));
    {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Não foi possível gravar na chave:\r\nChave: ConfiguracaoLocal/DriveTrabalho\r\n"
                                       "Valor: /dados/"))
            .exactly()
            .withTitle(QStringLiteral("Gravação de Settings"))
            .withStyle(msg::Exclamation);
        EXPECT_FALSE(GravarSetting(QStringLiteral("ConfiguracaoLocal"), QStringLiteral("DriveTrabalho"), QStringLiteral("/dados/")));
    }
    // Removing the folder lets later tests use the store again.
    QDir(storeFile).removeRecursively();
}

}  // namespace
