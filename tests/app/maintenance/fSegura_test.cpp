/*
 * Tests the backup window fSegura and Segura::CopiarParaDisco: how archive names follow the date,
 * which members are written and in what order, the location saved under uDriveSeg, a missing
 * location or missing files, and cancelling a running backup. Each fixture test works on the data
 * folder that DataFolderFixture prepares. ScriptedMessages declares which message boxes must
 * appear, with their title and icon or style. The window tests set DataCopia before clicking
 * bCopiar, so the archive name is always built from backupDay.
 */
#include "app/maintenance/fSegura.h"

#include "core/ProgramState.h"
#include "core/Settings.h"
#include "app/maintenance/Segura.h"
#include "platform/db/Connection.h"
#include "platform/zip/ZipReader.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A fixed date keeps the archive names predictable: 2007-03-05 gives HXR_2007-03-05.SEG.
const QDate backupDay(2007, 3, 5);

// Returns the member names in archive order. If the archive cannot be opened it returns an empty
// list, so a missing archive never equals an expected list.
QStringList membersOf(const QString& archivePath)
{
    archive::ZipReader reader;
    if (!reader.open(archivePath).ok())
        return {};
    QStringList names;
    for (const archive::Member& member : reader.members())
        names << member.name;
    return names;
}

// The success box must appear with this text, the "Cópia de Segurança" title and the Information
// icon.
void expectSuccess(ScriptedMessages& messages)
{
    messages.expect("Cópia de Segurança efectuada com sucesso!...")
        .exactly()
        .withTitle("Cópia de Segurança")
        .withIcon(msg::Information);
}

}  // namespace

class SeguraTest : public DataFolderFixture {
protected:
    // The location passed in ends with '/', because every caller appends one, so the relative path
    // is joined on directly.
    QString archiveIn(const QString& where) const
    {
        return where + "Lumbrexo/HXR/Segura/HXR_2007-03-05.SEG";
    }
};

// Names use a zero-padded year-month-day. isArchiveName accepts a different letter case but
// rejects unpadded months or days and any suffix after .SEG.
TEST(SeguraArchive, NameFollowsTheDateWhateverTheLocale)
{
    EXPECT_EQ(maintenance::NomeArquivoSeguranca(backupDay), "HXR_2007-03-05.SEG");
    EXPECT_EQ(maintenance::NomeArquivoSeguranca(QDate(2010, 12, 31)), "HXR_2010-12-31.SEG");
    EXPECT_TRUE(maintenance::isArchiveName("HXR_2007-03-05.SEG"));
    EXPECT_TRUE(maintenance::isArchiveName("hxr_2007-03-05.seg"));
    EXPECT_FALSE(maintenance::isArchiveName("HXR_2007-3-5.SEG"));
    EXPECT_FALSE(maintenance::isArchiveName("HXR_2007-03-05.SEG.tmp"));
    EXPECT_EQ(maintenance::archiveDate("HXR_2007-03-05.SEG"), "2007-03-05");
}

TEST_F(SeguraTest, WritesTheDatedArchiveWithItsMembersInOrder)
{
    GravarIni("Configuracao", "Modelo", "1");
    execute("CREATE TABLE Marca (v TEXT); INSERT INTO Marca VALUES ('na cópia');");
    ScriptedMessages messages;
    expectSuccess(messages);
    // No uDriveSeg has been saved yet, so the location field starts on the fixture's location.
    fSegura window;
    window.DataCopia = backupDay;
    EXPECT_EQ(window.LocCopia->text(), location);
    window.bCopiar->click();

    // With every choice ticked, the four members come in this order: work database, settings,
    // users, globals.
    EXPECT_EQ(membersOf(archiveIn(location)),
              QStringList({"Lumbrexo/HXR/HXR.db", "Lumbrexo/HXR/HXR.ini", "Lumbrexo/HXR/Users.db",
                           "Lumbrexo/HXR/Globais.db"}));
    // Only a successful backup stores its location as the one to remember.
    EXPECT_EQ(LerIni("Configuracao", "uDriveSeg", ""), location);
    EXPECT_EQ(window.Fita->value(), 100);
    EXPECT_EQ(window.lFicheiro->text(), "Terminado!");
    EXPECT_EQ(window.bCopiar->text(), "Copiar");
    EXPECT_TRUE(window.bSair->isEnabled());
    EXPECT_TRUE(allOpen()) << "the backup leaves the files open";

    // The work file in the archive is a database holding what was written.
    archive::ZipReader reader;
    ASSERT_TRUE(reader.open(archiveIn(location)).ok());
    const QString copy = temp.filePath("HXR.db");
    // Member 0 is HXR.db, by the order checked above.
    ASSERT_TRUE(reader.extract({{0, copy}}).ok());
    db::Connection c;
    c.open(copy);
    EXPECT_EQ(c.scalar("SELECT v FROM Marca").toString(), "na cópia");
}

TEST_F(SeguraTest, FindsTheSettingsFileWhateverItsCaseOnDisk)
{
    QFile ini(dataFile("hxr.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Configuracao]\r\nModelo=1\r\n");
    ini.close();
    ScriptedMessages messages;
    // Only EscolhaVariaveis is chosen, and it yields the database and the settings file. The file
    // on disk is named hxr.INI, but the archive still stores it as HXR.ini.
    ASSERT_TRUE(Segura::CopiarParaDisco(location, {maintenance::EscolhaVariaveis}, backupDay, {}));

    archive::ZipReader reader;
    ASSERT_TRUE(reader.open(archiveIn(location)).ok());
    ASSERT_EQ(membersOf(archiveIn(location)), QStringList({"Lumbrexo/HXR/HXR.db", "Lumbrexo/HXR/HXR.ini"}));
    const QString copy = temp.filePath("ini");
    // Member 1 is the settings file. Its bytes, CRLF endings included, must come back unchanged.
    ASSERT_TRUE(reader.extract({{1, copy}}).ok());
    QFile extracted(copy);
    extracted.open(QIODevice::ReadOnly);
    EXPECT_EQ(extracted.readAll(), "[Configuracao]\r\nModelo=1\r\n");
}

TEST_F(SeguraTest, OnlyTheTickedChoicesGoIn)
{
    const QString other = temp.filePath("copias") + u'/';
    QDir().mkpath(other);
    // pickFolder sets the answer the folder dialog will give. The folder is created before bCopiar
    // is clicked, and the field shows it with a trailing '/'.
    pickFolder(other + "sub/pasta");
    QDir().mkpath(other + "sub/pasta");
    ScriptedMessages messages;
    expectSuccess(messages);
    fSegura window;
    window.DataCopia = backupDay;
    window.bLocCopia->click();
    EXPECT_EQ(window.LocCopia->text(), other + "sub/pasta/");
    // Unticking cVariaveis and cGlobais leaves Users.db as the only member.
    window.cVariaveis->setChecked(false);
    window.cGlobais->setChecked(false);
    window.bCopiar->click();
    EXPECT_EQ(membersOf(archiveIn(other + "sub/pasta/")), QStringList({"Lumbrexo/HXR/Users.db"}));
}

// A location that does not exist creates no folder and leaves the saved uDriveSeg as it was.
TEST_F(SeguraTest, ALocationThatIsNotThereWritesNothing)
{
    GravarIni("Configuracao", "uDriveSeg", temp.filePath("antiga") + u'/');
    fSegura window;
    window.LocCopia->setText(temp.filePath("nao-existe") + u'/');
    ScriptedMessages messages;
    messages.expect("A drive seleccionada não está preparada ou não existe...")
        .exactly()
        .withTitle("Drive Inválida")
        .withIcon(msg::Exclamation);
    window.bCopiar->click();
    EXPECT_FALSE(QDir(temp.filePath("nao-existe")).exists());
    EXPECT_EQ(LerIni("Configuracao", "uDriveSeg", ""), temp.filePath("antiga") + u'/');
}

// The data folder exists but holds no files. CopiarParaDisco must report failure and leave no
// archive. The error box is matched without exactly().
TEST_F(SeguraTest, ABackupThatFindsNoFileIsNotASuccess)
{
    const QString empty = temp.filePath("vazia") + u'/';
    QDir().mkpath(Arranque::PastaDados(empty));
    Arranque::DriveTrabalhoActual = empty;
    ScriptedMessages messages;
    messages.expect("Ocorreu um erro de ficheiro ao compactar dados...\r\n\r\nDescrição: ")
        .withTitle("Cópia de Segurança para Disco")
        .withIcon(msg::Exclamation);
    EXPECT_FALSE(Segura::CopiarParaDisco(empty, {maintenance::EscolhaUsers}, backupDay, {}));
    EXPECT_FALSE(QFile::exists(archiveIn(empty)));
}

// The user presses "Cancelar" as soon as the backup has started.
class SeguraCancel : public SeguraTest, public ::testing::WithParamInterface<msg::Answer> {};

// The test runs once for each answer. Yes confirms the cancel; No lets the backup run to its end.
TEST_P(SeguraCancel, OnlyAConfirmedCancelStopsTheBackupAndKeepsTheLastLocation)
{
    const QString previous = temp.filePath("anterior") + u'/';
    const QString chosen = temp.filePath("escolhida") + u'/';
    QDir().mkpath(previous);
    QDir().mkpath(chosen);
    GravarIni("Configuracao", "uDriveSeg", previous);
    pickFolder(chosen);
    fSegura window;
    window.DataCopia = backupDay;
    EXPECT_EQ(window.LocCopia->text(), previous);
    window.bLocCopia->click();

    const bool cancelled = GetParam() == msg::Answer::Yes;
    ScriptedMessages messages;
    messages.expect("Confirma o cancelamento da cópia de segurança?", GetParam())
        .exactly()
        .withTitle("Cópia de Segurança")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    if (!cancelled)
        expectSuccess(messages);
    bool closed = false;
    QObject::connect(&window, &QDialog::rejected, [&closed] { closed = true; });
    // The zero-delay timer fires inside the event loop of the running backup. There the button
    // reads "Cancelar", a reject is refused, and a second click asks for confirmation.
    QTimer::singleShot(0, &window, [&window] {
        EXPECT_EQ(window.bCopiar->text(), "Cancelar");
        window.reject();  // refused while the backup runs
        window.bCopiar->click();
    });
    window.bCopiar->click();

    // A confirmed cancel keeps the previous location; a completed backup saves the chosen one.
    EXPECT_EQ(LerIni("Configuracao", "uDriveSeg", ""), cancelled ? previous : chosen);
    EXPECT_EQ(QFile::exists(archiveIn(chosen)), !cancelled);
    // Hidden entries are counted too. Segura must hold nothing after a cancel and only the archive
    // after a completed backup.
    EXPECT_TRUE(QDir(chosen + "Lumbrexo/HXR/Segura").entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden)
                    .size()
                == (cancelled ? 0 : 1))
        << "no temporary copy is left behind";
    // The reject sent during the backup must never close the dialog.
    EXPECT_FALSE(closed);
    EXPECT_EQ(window.bCopiar->text(), "Copiar");
    EXPECT_TRUE(window.Frame1->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Answers, SeguraCancel, ::testing::Values(msg::Answer::Yes, msg::Answer::No));
