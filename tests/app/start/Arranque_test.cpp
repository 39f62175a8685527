/*
 * Runs Arranque::Main from start to finish with every prompt replaced: ScriptedMessages answers
 * and checks the messages, LoginDriver answers the login window, and a lambda stands in for the
 * folder picker. The end-of-process hook is swapped for one that throws Ended. This lets a test
 * see that Main or TerminarAplicacao ended the program while the test binary keeps running. The
 * tests then check the stored DriveTrabalho setting, the ini file, the Users.db register, the file
 * versions and the permissions the main window gets.
 */
#include "app/start/Arranque.h"

#include "ui/JanelaPrincipal.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "app/start/Arranque_BasesDados.h"
#include "platform/sys/FolderPicker.h"
#include "tests/support/LoginDriver.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/StartFixture.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QMainWindow>

namespace {

using msg::Answer;

// Thrown by the replaced end-of-process hook. Only endsTheProgram catches it, so it turns "the
// program ended" into a return value.
struct Ended {};

// The heading of the interval notice, shared by the tests that expect it to be shown.
const QString kNotice = QStringLiteral("-( A T E N Ç Ã O )-");

class MainTest : public StartFixture {
protected:
    void SetUp() override
    {
        StartFixture::SetUp();
        // The earlier hook is kept so that TearDown can put it back; otherwise later suites would
        // go on throwing Ended.
        previousEnd_ = Arranque::setFimProcesso([] { throw Ended{}; });
        // The picker records the title and start folder it was asked with and returns
        // pickedFolder. This way a test can both steer the choice and check the prompt.
        previousPicker_ = sys::setFolderPicker([this](const QString& title, const QString& start) {
            pickerTitle = title;
            pickerStart = start;
            return pickedFolder;
        });
    }
    void TearDown() override
    {
        // A test that left the main window open is shut down here. Its Ended is caught by
        // endProgram, and the next test starts with no window.
        if (JanelaPrincipal::Janela())
            endProgram();
        // The hooks are restored before the base TearDown closes the data files, in the reverse
        // order of SetUp.
        Arranque::setFimProcesso(previousEnd_);
        sys::setFolderPicker(previousPicker_);
        StartFixture::TearDown();
    }

    // True when the step ended the program, false when it left it running.
    static bool endsTheProgram(void (*step)())
    {
        // Anything thrown other than Ended passes through and fails the test, so only the hook
        // counts as an ending.
        try {
            step();
            return false;
        } catch (const Ended&) {
            return true;
        }
    }
    static bool runMain() { return endsTheProgram(Arranque::Main); }
    static bool endProgram() { return endsTheProgram(Arranque::TerminarAplicacao); }

    QString iniFile() const { return file(QCoreApplication::applicationName() + QStringLiteral(".ini")); }
    // The notice has been shown on this data folder.
    void noticeSeen() const
    {
        QFile ini(iniFile());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The marker value 1 is one of the cases AvisoIntervaloPartosTest shows to suppress the
        // notice, so a test that writes it gets no notice message.
        ini.write("[Avisos]\r\nIntervaloPartos=1\r\n");
    }
    int registerRows() const
    {
        // Counts login rows through a separate connection, so the result does not depend on what
        // the program still holds open.
        return scalar(QStringLiteral("Users.db"), QStringLiteral("SELECT count(*) FROM Registo")).toInt();
    }

    QString pickedFolder;
    QString pickerTitle;
    QString pickerStart;

private:
    Arranque::FimProcesso previousEnd_;
    sys::FolderPicker previousPicker_;
};

TEST_F(MainTest, NoDriveAndPickerCancelledEndsWithNothingWritten)
{
    ScriptedMessages messages;
    messages.expect(QStringLiteral("Não está indicada a drive de trabalho...\r\nDeverá agora indicar qual a drive\r\n"
                                   "pretendida para as bases de dados!..."))
        .exactly()
        .withTitle(QStringLiteral("Drive de Trabalho"))
        .withIcon(msg::Information);
    // With no DriveTrabalho stored and a picker that returns nothing, Main ends after the
    // information message, before any window or file is made.
    EXPECT_TRUE(runMain());
    EXPECT_EQ(pickerTitle, QStringLiteral("Indique a Drive dos Dados:"));
    EXPECT_EQ(JanelaPrincipal::Janela(), nullptr);
    EXPECT_TRUE(setting(QStringLiteral("DriveTrabalho")).isEmpty());
    // Neither the setting nor the ini file may exist afterwards, so a cancelled first start leaves
    // no trace.
    EXPECT_FALSE(QFile::exists(iniFile()));
}

// A fresh data folder: both files are made from their templates, the user
// logs in, the notice shows once, and the chosen folder is stored.
TEST_F(MainTest, PickedFolderWithMissingFilesCreatesThemAndRuns)
{
    prepareFolder();
    // The folder is picked with a trailing slash, and the check below expects it stored and used
    // without that slash.
    pickedFolder = drive() + u'/';
    LoginDriver login;
    login.enter(QStringLiteral("Administrador"));
    {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Não está indicada a drive de trabalho"));
        // Answering Yes to both missing-file questions makes the work and users files from the
        // Bases templates.
        messages.expect(QStringLiteral("O ficheiro de Trabalho não existe..."), Answer::Yes);
        messages.expect(QStringLiteral("O ficheiro de Utilizadores não existe..."), Answer::Yes);
        // A fresh folder has no [Avisos] marker, so the interval notice is shown once during this
        // start.
        messages.expect(kNotice).withTitle(QStringLiteral("Configuração")).withIcon(msg::Information);
        ASSERT_FALSE(runMain());
    }
    EXPECT_EQ(Arranque::DriveTrabalhoActual, drive());
    EXPECT_EQ(setting(QStringLiteral("DriveTrabalho")), drive());
    ASSERT_NE(JanelaPrincipal::Janela(), nullptr);
    EXPECT_TRUE(JanelaPrincipal::Janela()->isVisible());
    // Files made from the templates must carry the version the program itself expects, or a later
    // start would refuse them.
    EXPECT_EQ(Arranque::LerVersao(Arranque::DBase()), schema::programVersion);
    EXPECT_EQ(Arranque::LerVersao(Arranque::DBUsers()), schema::programVersion);
    // The login writes exactly one register row.
    EXPECT_EQ(registerRows(), 1);
    // Main must undo any wait cursor it set; a leftover override would stay on the main window.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainTest, WorkFileDeclinedEnds)
{
    prepareFolder();
    setSetting(QStringLiteral("DriveTrabalho"), drive());
    ScriptedMessages messages;
    // Declining to create the work file ends the program before HXR.db is made or opened.
    messages.expect(QStringLiteral("O ficheiro de Trabalho não existe...\r\n\r\nPretende criar um novo?"), Answer::No)
        .exactly();
    EXPECT_TRUE(runMain());
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("HXR.db"))));
    EXPECT_EQ(JanelaPrincipal::Janela(), nullptr);
    EXPECT_FALSE(Arranque::Dados().isOpen(db::Workspace::Work));
}

TEST_F(MainTest, GlobalsFileMissingEnds)
{
    installFiles();
    // Only the globals file is removed; its absence alone ends the start with the file's path in
    // the message.
    QFile::remove(file(QStringLiteral("Globais.db")));
    setSetting(QStringLiteral("DriveTrabalho"), drive());
    ScriptedMessages messages;
    messages.expect(QStringLiteral("O ficheiro de Globais não existe...\r\n") + file(QStringLiteral("Globais.db")))
        .exactly()
        .withTitle(QStringLiteral("Ficheiro Não Existe"));
    EXPECT_TRUE(runMain());
    EXPECT_FALSE(Arranque::Dados().isOpen(db::Workspace::Work));
}

TEST_F(MainTest, NewerStoredVersionEnds)
{
    installFiles();
    // A stored Major larger than the program's version makes Main stop, and the check after shows
    // that the file is left as it was.
    exec(QStringLiteral("Users.db"), QStringLiteral("UPDATE xVersao SET Major = 9"));
    setSetting(QStringLiteral("DriveTrabalho"), drive());
    ScriptedMessages messages;
    messages.expect(QStringLiteral("versão mais recente")).withTitle(QStringLiteral("Abertura de Dados"));
    EXPECT_TRUE(runMain());
    EXPECT_EQ(scalar(QStringLiteral("Users.db"), QStringLiteral("SELECT Major FROM xVersao")).toInt(), 9);
}

TEST_F(MainTest, LoginCancelledEndsWithNothingWritten)
{
    installFiles();
    // The setting keeps its trailing slash, because a cancelled login must not rewrite anything
    // the user stored.
    setSetting(QStringLiteral("DriveTrabalho"), drive() + u'/');
    LoginDriver login;
    login.cancel();
    ScriptedMessages none;
    EXPECT_TRUE(runMain());
    EXPECT_EQ(login.shown(), 1);
    EXPECT_EQ(registerRows(), 0);
    EXPECT_TRUE(setting(QStringLiteral("uUtilizador")).isEmpty());
    EXPECT_EQ(setting(QStringLiteral("DriveTrabalho")), drive() + u'/');
    EXPECT_FALSE(QFile::exists(iniFile()));
    EXPECT_TRUE(Arranque::NomeUtilizador.isEmpty());
}

TEST_F(MainTest, WrongPasswordIsToldAndTheWindowStays)
{
    installFiles();
    noticeSeen();
    setSetting(QStringLiteral("DriveTrabalho"), drive());
    LoginDriver login;
    // The first attempt has a wrong password and the second an upper-cased name with an empty
    // password. shown()==1 proves that the same window stayed open between them.
    login.enter(QStringLiteral("Administrador"), QStringLiteral("errada")).enter(QStringLiteral("ADMINISTRADOR"));
    {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Senha Inválida..."))
            .exactly()
            .withTitle(QStringLiteral("Controlo de Acesso"))
            .withIcon(msg::Exclamation);
        ASSERT_FALSE(runMain());
    }
    EXPECT_EQ(login.shown(), 1);
    // The name ends up in the case stored in the users table, not as it was typed.
    EXPECT_EQ(Arranque::NomeUtilizador, QStringLiteral("Administrador"));
}

// One entry row at login; the shutdown closes it, marks the user no longer
// in use, stores the last user and closes every file and window.
TEST_F(MainTest, RightPasswordWritesOneRowThatTheShutdownCloses)
{
    installFiles();
    noticeSeen();
    setSetting(QStringLiteral("DriveTrabalho"), drive());
    LoginDriver login;
    // A lower-case name is accepted and replaced by the stored spelling, as the NomeUtilizador
    // check shows.
    login.enter(QStringLiteral("administrador"));
    {
        ScriptedMessages none;
        ASSERT_FALSE(runMain());
    }
    EXPECT_EQ(login.proposedName(), QStringLiteral("Administrador"));
    EXPECT_EQ(Arranque::NomeUtilizador, QStringLiteral("Administrador"));
    EXPECT_TRUE(Arranque::UtilizadorAdministrador);
    // These coefficient values are the ones read at this start from the freshly installed files.
    EXPECT_DOUBLE_EQ(Arranque::CoefEncabec6to24, 0.6);
    EXPECT_DOUBLE_EQ(Arranque::CoefEncabec24toN, 1.0);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(registerRows(), 1);
    // The open row has today's entry date, an entry hour, no exit date and Activa=1.
    EXPECT_EQ(scalar(QStringLiteral("Users.db"),
                     QStringLiteral("SELECT count(*) FROM Registo WHERE Utilizador = 'Administrador' AND Activa = 1 "
                                    "AND DtEntrada = ? AND HrEntrada IS NOT NULL AND DtSaida IS NULL"),
                     {today})
                  .toInt(),
              1);
    EXPECT_EQ(scalar(QStringLiteral("Users.db"), QStringLiteral("SELECT Usado FROM Utilizadores")).toInt(), 1);

    {
        ScriptedMessages none;
        // TerminarAplicacao ends through the hook, so endProgram returns true.
        EXPECT_TRUE(endProgram());
    }
    // The shutdown updates the same row instead of adding one: still one row, now with Activa=0
    // and today's exit date and hour.
    EXPECT_EQ(registerRows(), 1);
    EXPECT_EQ(scalar(QStringLiteral("Users.db"),
                     QStringLiteral("SELECT count(*) FROM Registo WHERE Activa = 0 AND DtSaida = ? AND HrSaida IS NOT NULL"),
                     {today})
                  .toInt(),
              1);
    EXPECT_EQ(scalar(QStringLiteral("Users.db"), QStringLiteral("SELECT Usado FROM Utilizadores")).toInt(), 0);
    // The last user is saved for the next start, and the test after this one shows it being
    // proposed.
    EXPECT_EQ(setting(QStringLiteral("uUtilizador")), QStringLiteral("Administrador"));
    EXPECT_FALSE(Arranque::Dados().isOpen(db::Workspace::Work));
    EXPECT_EQ(JanelaPrincipal::Janela(), nullptr);
    // Every top-level widget must be hidden after shutdown; the object name in the failure message
    // tells which one was left.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
}

TEST_F(MainTest, LastUserIsProposedAtTheNextStart)
{
    installFiles();
    noticeSeen();
    setSetting(QStringLiteral("DriveTrabalho"), drive());
    // The setting is stored upper-cased, but the name proposed comes back in the users table's
    // spelling.
    setSetting(QStringLiteral("uUtilizador"), QStringLiteral("ADMINISTRADOR"));
    LoginDriver login;
    login.cancel();
    EXPECT_TRUE(runMain());
    EXPECT_EQ(login.proposedName(), QStringLiteral("Administrador"));
}

// A stored DriveTrabalho value, paired with the form Main is expected to use.
struct DriveCase {
    const char* stored;
    const char* normalised;
};

class DriveFormTest : public MainTest, public ::testing::WithParamInterface<DriveCase> {};

// Drive and share forms are upper-cased and lose one trailing separator;
// they name nothing on this system, so the work file is not found.
TEST_P(DriveFormTest, IsNormalisedBeforeTheFilesAreLookedFor)
{
    // Each case ends at the work-file question, which is answered No, so only the normalised drive
    // is checked.
    setSetting(QStringLiteral("DriveTrabalho"), QString::fromUtf8(GetParam().stored));
    ScriptedMessages messages;
    messages.expect(QStringLiteral("O ficheiro de Trabalho não existe..."), Answer::No);
    EXPECT_TRUE(runMain());
    EXPECT_EQ(Arranque::DriveTrabalhoActual, QString::fromUtf8(GetParam().normalised));
}

// Examples: "c:\\" becomes "C:", "d:" becomes "D:", and the share "\\\\servidor\\dados\\" becomes
// "\\\\SERVIDOR\\DADOS" (upper-cased, final separator dropped).
INSTANTIATE_TEST_SUITE_P(Forms, DriveFormTest,
                         ::testing::Values(DriveCase{"c:\\", "C:"}, DriveCase{"d:", "D:"},
                                           DriveCase{"\\\\servidor\\dados\\", "\\\\SERVIDOR\\DADOS"}));

// A path that is not a drive letter or share keeps its case; only the trailing slash is removed.
TEST_F(MainTest, LocalFolderKeepsItsCase)
{
    installFiles();
    noticeSeen();
    const QString stored = drive() + QStringLiteral("/");
    setSetting(QStringLiteral("DriveTrabalho"), stored);
    LoginDriver login;
    login.enter(QStringLiteral("Administrador"));
    ASSERT_FALSE(runMain());
    EXPECT_EQ(Arranque::DriveTrabalhoActual, drive());
}

struct NoticeCase {
    // Whether the notice is expected for that stored marker value.
    const char* stored;  // nullptr: no key
    bool shown;
};

class AvisoIntervaloPartosTest : public MainTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(AvisoIntervaloPartosTest, ShowsOnceAndResetsTheInterval)
{
    prepareFolder();
    QFile ini(iniFile());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The configured interval starts at 365, so a reset to 280 can be seen.
    ini.write("[Configuracao]\r\nIntervaloPartos=365\r\n");
    if (GetParam().stored)
        ini.write(QByteArray("[Avisos]\r\nIntervaloPartos=") + GetParam().stored + "\r\n");
    ini.close();
    {
        ScriptedMessages messages;
        if (GetParam().shown)
            messages.expect(kNotice + QStringLiteral("\r\n") + QString(56, u'-')
                            + QStringLiteral("\r\nO intervalo mínimo entre partos passou a ser\r\ncontabilizado em DIAS.\r\n"
                                             "\r\nPor favor, confirme na configuração geral da\r\naplicação o valor inserido."))
                .exactly();
        // Called directly, without Main, so only the notice logic and its ini writes run.
        Arranque::AvisoIntervaloPartos();
    }
    // When the notice shows, the interval becomes 280 and the marker becomes 1; otherwise the
    // interval stays 365.
    EXPECT_EQ(LerIni(QStringLiteral("Configuracao"), QStringLiteral("IntervaloPartos"), QString()),
              GetParam().shown ? QStringLiteral("280") : QStringLiteral("365"));
    if (GetParam().shown) {
        EXPECT_EQ(LerIni(QStringLiteral("Avisos"), QStringLiteral("IntervaloPartos"), QString()), QStringLiteral("1"));
    }
}

// A missing marker, "0", "abc" and "0.4" all show the notice; "1" and "7" do not.
INSTANTIATE_TEST_SUITE_P(Values, AvisoIntervaloPartosTest,
                         ::testing::Values(NoticeCase{nullptr, true}, NoticeCase{"0", true}, NoticeCase{"abc", true},
                                           NoticeCase{"0.4", true}, NoticeCase{"1", false}, NoticeCase{"7", false}));

TEST_F(MainTest, AplicarPermissoesFollowsTheProfileRows)
{
    installFiles();
    noticeSeen();
    setSetting(QStringLiteral("DriveTrabalho"), drive());
    LoginDriver login;
    login.enter(QStringLiteral("Administrador"));
    ASSERT_FALSE(runMain());
    QMainWindow* window = JanelaPrincipal::Janela();
    auto* denied = new QAction(window);
    denied->setObjectName(QStringLiteral("TesteNegado"));
    auto* granted = new QAction(window);
    granted->setObjectName(QStringLiteral("TesteConcedido"));
    granted->setEnabled(false);
    auto* untouched = new QAction(window);
    untouched->setObjectName(QStringLiteral("TesteSemLinha"));
    untouched->setEnabled(false);
    // The table name goes through qualify so that the insert reaches the users file's Perfis1
    // through the program's own connection.
    const QString insert = QStringLiteral("INSERT INTO %1 (Perfil, Comando, Acede, Nivel) VALUES (?, ?, ?, 2)")
                               .arg(Arranque::DBUsers().qualify(QStringLiteral("Perfis1")));
    Arranque::DBUsers().connection().execute(insert, {Arranque::PerfilUtilizador, QStringLiteral("TesteNegado"), 0});
    Arranque::DBUsers().connection().execute(insert, {Arranque::PerfilUtilizador, QStringLiteral("TesteConcedido"), 1});
    // This row belongs to another profile, so AplicarPermissoes must leave that action disabled as
    // set above.
    Arranque::DBUsers().connection().execute(insert, {Arranque::PerfilUtilizador + 1, QStringLiteral("TesteSemLinha"), 1});
    // Actions are matched to rows by object name: Acede=0 disables and Acede=1 enables, for the
    // current profile only.
    Arranque::AplicarPermissoes();
    EXPECT_FALSE(denied->isEnabled());
    EXPECT_TRUE(granted->isEnabled());
    EXPECT_FALSE(untouched->isEnabled());
}

TEST_F(MainTest, RightsThatCannotBeReadDisableTheGuardedCommandsWithOneMessage)
{
    installFiles();
    noticeSeen();
    setSetting(QStringLiteral("DriveTrabalho"), drive());
    // Renaming Acede makes the rights query fail at login.
    exec(QStringLiteral("Users.db"), QStringLiteral("ALTER TABLE Perfis1 RENAME COLUMN Acede TO AcedeAntigo"));
    LoginDriver login;
    login.enter(QStringLiteral("Administrador"));
    {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Não foi possível ler as permissões do perfil do utilizador"))
            .withTitle(QStringLiteral("Permissões"))
            .withIcon(msg::Exclamation);
        ASSERT_FALSE(runMain());
    }
    QMainWindow* window = JanelaPrincipal::Janela();
    ASSERT_NE(window, nullptr);
    const auto enabled = [window](const char* name) {
        const QList<QAction*> actions = window->findChildren<QAction*>(QString::fromLatin1(name));
        return !actions.isEmpty() && actions.first()->isEnabled();
    };
    // When the rights cannot be read, guarded commands are disabled, while exit and about stay
    // enabled.
    for (const char* guarded : {"Proprietarios", "Geral_Users", "Geral_Configura1"})
        EXPECT_FALSE(enabled(guarded)) << guarded;
    for (const char* free : {"Geral_Sair", "Ajuda_Acerca"})
        EXPECT_TRUE(enabled(free)) << free;

    ScriptedMessages none;
    // Running it again after the failure stays silent and keeps the guarded commands disabled.
    Arranque::AplicarPermissoes();  // a later activation tells no more
    EXPECT_FALSE(enabled("Proprietarios"));
}

}  // namespace
