/*
 * Tests the start-up step that opens the work, users and globals database files in a drive folder.
 * When the work or users file is missing, the start offers to create it from a template under
 * Bases. It refuses a missing globals file, a damaged file or a file written by a newer program.
 * It also folds the indexes of the older text form, runs the table pass only when the stored
 * version differs, and shows progress while the totals indexes are rebuilt. Each test prepares the
 * folder through StartFixture, captures every message box with ScriptedMessages, and then inspects
 * the files or the open Arranque::Dados() workspaces. The stored version lives in the xVersao
 * table, which LerVersao reads and GravarVersao writes.
 */
#include "app/start/Arranque_BasesDados.h"

#include "core/ProgramState.h"
#include "platform/db/Refold.h"
#include "platform/db/Schema.h"
#include "ui/JanelaPrincipal.h"
#include "tests/support/OlderForms.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/StartFixture.h"
#include "tests/support/StockSqlite.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>

#include <optional>

namespace {

using msg::Answer;

// The version that every successful start must leave in each file.
const schema::Version program = schema::programVersion;

class AbrirBasesDadosTest : public StartFixture {
protected:
    // Opens its own connection, so the version can be read even after Arranque's workspaces are
    // closed.
    schema::Version storedVersion(const QString& name) const
    {
        db::Connection connection;
        connection.open(file(name));
        return Arranque::LerVersao(db::Database(connection));
    }
    void setVersion(const QString& name, const std::optional<schema::Version>& version) const
    {
        // No version means no xVersao table at all, which LerVersao reads as 0.0.0.
        if (!version) {
            exec(name, QStringLiteral("DROP TABLE xVersao"));
            return;
        }
        // The update has no WHERE clause, so every row takes the given triple.
        exec(name, QStringLiteral("UPDATE xVersao SET Major = ?, Minor = ?, Revision = ?"),
             {version->major, version->minor, version->revision});
    }
    bool hasTable(const QString& name, const QString& table) const
    {
        db::Connection connection;
        connection.open(file(name));
        return db::tableExists(db::Database(connection), table);
    }
};

TEST_F(AbrirBasesDadosTest, FreshFolderOffersBothFilesThenCompletesAtTheProgramVersion)
{
    // In this folder the start finds neither the work file nor the users file, as the two
    // questions below show.
    prepareFolder();
    {
        ScriptedMessages messages;
        // The work file is asked about first, and its question has Yes/No buttons with the
        // information icon.
        messages.expect(QStringLiteral("O ficheiro de Trabalho não existe...\r\n\r\nPretende criar um novo?"), Answer::Yes)
            .exactly()
            .withTitle(QStringLiteral("Ficheiro Não Existe"))
            .withStyle(msg::YesNo | msg::Information);
        messages.expect(QStringLiteral("O ficheiro de Utilizadores não existe...\r\n\r\nPretende criar um novo?"),
                        Answer::Yes)
            .exactly()
            .withTitle(QStringLiteral("Ficheiro Não Existe"));
        // Answering Yes to both questions creates both files; the globals file needs no question.
        ASSERT_TRUE(Arranque::AbrirBasesDados(drive()));
    }
    EXPECT_TRUE(Arranque::Dados().isOpen(db::Workspace::Work));
    EXPECT_TRUE(Arranque::Dados().isOpen(db::Workspace::Users));
    EXPECT_TRUE(Arranque::Dados().isOpen(db::Workspace::Globals));
    EXPECT_EQ(Arranque::LerVersao(Arranque::DBase()), program);
    EXPECT_EQ(Arranque::LerVersao(Arranque::DBUsers()), program);
    EXPECT_EQ(Arranque::LerVersao(Arranque::DBGlobais()), program);
    // The work file is placed directly in the drive folder as HXR.db.
    EXPECT_EQ(Arranque::DBase().path(), file(QStringLiteral("HXR.db")));

    // A second start asks nothing and finds nothing to do.
    Arranque::Dados().close();
    // The workspaces are closed first so that the same start can run again on the files it made.
    // With no messages expected, this second start must show none. The trailing slash shows that a
    // drive path ending in / is accepted too.
    ScriptedMessages none;
    EXPECT_TRUE(Arranque::AbrirBasesDados(drive() + u'/'));
}

TEST_F(AbrirBasesDadosTest, ReadOnlyTemplateGivesWritableFile)
{
    prepareFolder();
    // A read-only template must not pass its permissions on to the work file created from it.
    QFile::setPermissions(file(QStringLiteral("Bases/HXR.db")), QFile::ReadOwner | QFile::ReadOther);
    // The users file is put in place so that only the work file is asked about.
    QFile::copy(file(QStringLiteral("Bases/Users.db")), file(QStringLiteral("Users.db")));
    ScriptedMessages messages;
    messages.expect(QStringLiteral("O ficheiro de Trabalho não existe..."), Answer::Yes);
    ASSERT_TRUE(Arranque::AbrirBasesDados(drive()));
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("HXR.db"))).permissions() & QFile::WriteOwner);
}

TEST_F(AbrirBasesDadosTest, DeclinedWorkFileEndsWithoutFurtherMessage)
{
    prepareFolder();
    ScriptedMessages messages;
    messages.expect(QStringLiteral("O ficheiro de Trabalho não existe..."), Answer::No);
    // Answering No ends the start, and no work file is created.
    EXPECT_FALSE(Arranque::AbrirBasesDados(drive()));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("HXR.db"))));
}

TEST_F(AbrirBasesDadosTest, MissingWorkTemplateIsTold)
{
    prepareFolder();
    // With the template gone, answering Yes leads to the missing-source message with an
    // exclamation icon.
    QFile::remove(file(QStringLiteral("Bases/HXR.db")));
    ScriptedMessages messages;
    messages.expect(QStringLiteral("O ficheiro de Trabalho não existe..."), Answer::Yes);
    messages.expect(QStringLiteral("Não existe o ficheiro base da Base de Dados..."))
        .exactly()
        .withTitle(QStringLiteral("Ficheiro de Origem"))
        .withIcon(msg::Exclamation);
    EXPECT_FALSE(Arranque::AbrirBasesDados(drive()));
}

// Each case is one way for the users file to stay missing: declined, or accepted with no template.
struct MissingUsersCase {
    const char* name;
    Answer answer;
    bool templatePresent;
};

class MissingUsersFileTest : public AbrirBasesDadosTest, public ::testing::WithParamInterface<MissingUsersCase> {};

// Declined, or without a template: the open that follows fails and says so.
TEST_P(MissingUsersFileTest, EndsWithTheOpenError)
{
    // Installs all three files, then removes only the users file.
    installFiles();
    QFile::remove(file(QStringLiteral("Users.db")));
    if (!GetParam().templatePresent)
        QFile::remove(file(QStringLiteral("Bases/Users.db")));
    ScriptedMessages messages;
    messages.expect(QStringLiteral("O ficheiro de Utilizadores não existe..."), GetParam().answer);
    if (!GetParam().templatePresent)
        messages.expect(QStringLiteral("Não existe o ficheiro base da Base de Dados..."));
    // Both ways end in open error 3024, which names the users file's full path followed by CR LF.
    messages.expect(QStringLiteral("Ocorreu o erro 3024 ao tentar abrir:\r\n") + file(QStringLiteral("Users.db")) + "\r\n")
        .exactly()
        .withTitle(QStringLiteral("Erro de Abertura"))
        .withIcon(msg::Exclamation);
    EXPECT_FALSE(Arranque::AbrirBasesDados(drive()));
    // Neither way leaves a users file behind.
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Users.db"))));
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingUsersFileTest,
                         ::testing::Values(MissingUsersCase{"Declined", Answer::No, true},
                                           MissingUsersCase{"NoTemplate", Answer::Yes, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AbrirBasesDadosTest, MissingGlobalsFileEnds)
{
    installFiles();
    QFile::remove(file(QStringLiteral("Globais.db")));
    ScriptedMessages messages;
    // The globals file is not offered for creation; the start only names its full path and ends.
    messages.expect(QStringLiteral("O ficheiro de Globais não existe...\r\n") + file(QStringLiteral("Globais.db")))
        .exactly()
        .withTitle(QStringLiteral("Ficheiro Não Existe"))
        .withIcon(msg::Exclamation);
    EXPECT_FALSE(Arranque::AbrirBasesDados(drive()));
}

TEST_F(AbrirBasesDadosTest, DamagedWorkFileGivesTheOpenError)
{
    installFiles();
    QFile damaged(file(QStringLiteral("HXR.db")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 4096 bytes of x replace the whole file, so it is no longer a database.
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();
    ScriptedMessages messages;
    // The open error names the damaged file.
    messages.expect(QStringLiteral("ao tentar abrir:\r\n") + file(QStringLiteral("HXR.db")))
        .withTitle(QStringLiteral("Erro de Abertura"));
    EXPECT_FALSE(Arranque::AbrirBasesDados(drive()));
}

// Files of the older text form, whose indexes a stock tool may have built
// in its own order, come right before anything reads by their keys.
TEST_F(AbrirBasesDadosTest, FilesOfTheOlderTextFormComeRightAtTheStart)
{
    installFiles();
    // Keys that start with accented capitals or small letters, plus one plain key.
    exec(QStringLiteral("HXR.db"),
         QStringLiteral("INSERT INTO Matadouros (Codigo) VALUES ('Úx'), ('éy'), ('Áz'), ('b')"));
    // Puts all three files into the older text form.
    for (const QString& name : {QStringLiteral("HXR.db"), QStringLiteral("Users.db"), QStringLiteral("Globais.db")})
        older::makeEngineNocaseForm(file(name));
    // The stock tool's VACUUM rebuilds the indexes in its own order; an empty string means it
    // reported no error.
    ASSERT_EQ(stock::run(file(QStringLiteral("HXR.db")), QStringLiteral("VACUUM")), QString());

    ScriptedMessages none;
    ASSERT_TRUE(Arranque::AbrirBasesDados(drive()));

    // After the start, no table in any of the three files names the engine's NOCASE.
    for (const db::Database& data : {Arranque::DBase(), Arranque::DBUsers(), Arranque::DBGlobais()})
        EXPECT_EQ(db::tablesNamingEngineNocase(data), QStringList()) << data.path().toStdString();
    // Looked up with the case of each letter swapped, all four keys are found, accented letters
    // included.
    EXPECT_EQ(Arranque::DBase()
                  .connection()
                  .scalar(QStringLiteral("SELECT count(*) FROM Matadouros WHERE Codigo IN ('úX', 'ÉY', 'áZ', 'B')"))
                  .toInt(),
              4);
}

TEST_F(AbrirBasesDadosTest, AKeyTheFoldingRepeatsEndsTheStartWithItsMessage)
{
    installFiles();
    // Transportadores is dropped and the version is lowered, so the table pass would run.
    exec(QStringLiteral("HXR.db"), QStringLiteral("DROP TABLE Transportadores"));
    setVersion(QStringLiteral("HXR.db"), schema::Version{1, 6, 0});
    older::makeEngineNocaseForm(file(QStringLiteral("HXR.db")));
    // Ú1 and ú1 differ only in the case of an accented letter, so they become the same key once
    // folded.
    ASSERT_EQ(stock::run(file(QStringLiteral("HXR.db")),
                         QStringLiteral("INSERT INTO Matadouros (Codigo) VALUES ('Ú1'), ('ú1')")),
              QString());
    {
        ScriptedMessages messages;
        // The start ends on error 3022, which names the Matadouros table.
        messages.expect(QStringLiteral("Ocorreu o erro 3022 ao actualizar os índices da tabela Matadouros."))
            .withTitle(QStringLiteral("E R R O"));
        EXPECT_FALSE(Arranque::AbrirBasesDados(drive()));
    }
    Arranque::Dados().close();
    // Transportadores is still absent after the failed start.
    EXPECT_FALSE(hasTable(QStringLiteral("HXR.db"), QStringLiteral("Transportadores")));
}

// stored is the version put in xVersao, or nullopt for no table; passRuns tells whether the table
// pass must recreate Transportadores.
struct VersionCase {
    const char* name;
    std::optional<schema::Version> stored;
    bool passRuns;
};

class VersionGateTest : public AbrirBasesDadosTest, public ::testing::WithParamInterface<VersionCase> {};

// A table that no structure step makes shows whether the table pass ran.
TEST_P(VersionGateTest, TablePassRunsOnlyWhenTheVersionDiffers)
{
    installFiles();
    exec(QStringLiteral("HXR.db"), QStringLiteral("DROP TABLE Transportadores"));
    setVersion(QStringLiteral("HXR.db"), GetParam().stored);
    ScriptedMessages none;
    ASSERT_TRUE(Arranque::AbrirBasesDados(drive()));
    // The Current case leaves the table missing, while the Older, Zero and NoTable cases all bring
    // it back.
    EXPECT_EQ(db::tableExists(Arranque::DBase(), QStringLiteral("Transportadores")), GetParam().passRuns);
    // Whatever was stored, the work file ends at the program version.
    EXPECT_EQ(Arranque::LerVersao(Arranque::DBase()), program);
}

INSTANTIATE_TEST_SUITE_P(Versions, VersionGateTest,
                         ::testing::Values(VersionCase{"Current", program, false},
                                           VersionCase{"Older", schema::Version{1, 6, 0}, true},
                                           VersionCase{"Zero", schema::Version{0, 0, 0}, true},
                                           VersionCase{"NoTable", std::nullopt, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NewerCase {
    const char* file;
};

class NewerVersionTest : public AbrirBasesDadosTest, public ::testing::WithParamInterface<NewerCase> {};

// Data written by a newer program is refused before any file is changed.
TEST_P(NewerVersionTest, IsRefusedAndLeftAsItWas)
{
    installFiles();
    // The file that is given the newer version, one of the three.
    const QString name = QString::fromLatin1(GetParam().file);
    exec(QStringLiteral("HXR.db"), QStringLiteral("DROP TABLE Transportadores"));
    // The work file is older, so without the refusal the table pass would run.
    setVersion(QStringLiteral("HXR.db"), schema::Version{1, 6, 0});
    setVersion(name, schema::Version{2, 0, 0});
    {
        ScriptedMessages messages;
        // The message names the newer version, 2.0.0, under the Abertura de Dados title.
        messages.expect(QStringLiteral("foi actualizado por uma versão mais recente da aplicação (2.0.0)"))
            .withTitle(QStringLiteral("Abertura de Dados"))
            .withIcon(msg::Critical);
        EXPECT_FALSE(Arranque::AbrirBasesDados(drive()));
    }
    Arranque::Dados().close();
    // Checked after closing: the newer file keeps 2.0.0, and the work file still lacks
    // Transportadores.
    EXPECT_EQ(storedVersion(name), (schema::Version{2, 0, 0}));
    EXPECT_FALSE(hasTable(QStringLiteral("HXR.db"), QStringLiteral("Transportadores")));
}

INSTANTIATE_TEST_SUITE_P(Files, NewerVersionTest,
                         ::testing::Values(NewerCase{"HXR.db"}, NewerCase{"Users.db"}, NewerCase{"Globais.db"}));

// The main window of the start, shown.
struct MainWindowOfTheStart {
    QMainWindow window;
    // Registers the shown window with JanelaPrincipal; the progress test expects the start's bar
    // on this window's status bar.
    MainWindowOfTheStart()
    {
        window.show();
        JanelaPrincipal::Registar(&window);
    }
    // Unregisters the window in the destructor body, which runs before the member window is
    // destroyed.
    ~MainWindowOfTheStart() { JanelaPrincipal::Retirar(&window); }
};

// What the start shows at each share its bar takes, the bar found as it
// is shown on the status bar.
class SharesShown : public QObject {
public:
    struct Share {
        int share;
        bool busyPointer;
        QString text;
    };
    QList<Share> shares;

    // The filter on the status bar sees each child as it is polished, which is how the start's bar
    // is noticed when it is added.
    explicit SharesShown(QStatusBar* status) : status_(status) { status->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            // Only the progress bar named FitaArranque is followed. UniqueConnection keeps a bar
            // that is polished twice from recording each value twice.
            auto* bar = qobject_cast<QProgressBar*>(static_cast<QChildEvent*>(event)->child());
            if (bar && bar->objectName() == QLatin1String("FitaArranque"))
                connect(bar, &QProgressBar::valueChanged, this, &SharesShown::record, Qt::UniqueConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void record(int share)
    {
        // At each value the wait-cursor state and the text of the TextoArranque label are sampled;
        // a missing label records an empty text.
        const QCursor* pointer = QApplication::overrideCursor();
        const auto* text = status_->findChild<QLabel*>(QStringLiteral("TextoArranque"));
        shares.append({share, pointer && pointer->shape() == Qt::WaitCursor, text ? text->text() : QString()});
    }

    QStatusBar* status_;
};

// A work file of the previous release: the start builds its totals indexes
// again (seconds at an office's size) under the busy pointer, the status
// bar telling the step and its share; both go when it is done.
TEST_F(AbrirBasesDadosTest, TheOlderTotalsIndexIsReplacedWithItsProgressShown)
{
    installFiles();
    {
        db::Connection connection;
        connection.open(file(QStringLiteral("HXR.db")));
        // Rewrites the work file's totals indexes in the previous release's form.
        older::makeOlderTotalsForm(db::Database(connection), 2000);
    }
    MainWindowOfTheStart main;
    QStatusBar* status = main.window.statusBar();
    SharesShown shown(status);
    {
        ScriptedMessages none;
        ASSERT_TRUE(Arranque::AbrirBasesDados(drive()));
    }
    // The bar must have moved at least once.
    ASSERT_FALSE(shown.shares.isEmpty()) << "no progress shown";
    EXPECT_EQ(shown.shares.front().share, 0);
    EXPECT_EQ(shown.shares.back().share, 100);
    // The bar runs from 0 to 100 in at least 20 steps, each under the wait cursor with the same
    // step text.
    EXPECT_GE(shown.shares.size(), 20);
    for (const SharesShown::Share& s : shown.shares) {
        EXPECT_TRUE(s.busyPointer) << s.share;
        EXPECT_EQ(s.text, QStringLiteral("A actualizar os índices dos totais...")) << s.share;
    }
    // Afterwards the bar and the label are gone from the status bar and the override cursor is
    // released.
    EXPECT_EQ(status->findChild<QProgressBar*>(), nullptr);
    EXPECT_EQ(status->findChild<QLabel*>(QStringLiteral("TextoArranque")), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The rebuilt iTotais no longer includes CustoExtras, and iTotaisDia exists alongside it.
    const db::TableDef daily = db::tableDef(Arranque::DBase(), QStringLiteral("AnimaisLancamentosDiarios"));
    ASSERT_NE(daily.index(QStringLiteral("iTotais")), nullptr);
    EXPECT_FALSE(daily.index(QStringLiteral("iTotais"))->fieldNames().contains(QStringLiteral("CustoExtras")));
    EXPECT_NE(daily.index(QStringLiteral("iTotaisDia")), nullptr);
}

TEST_F(AbrirBasesDadosTest, GravarVersaoCreatesTheTableAndKeepsOneRow)
{
    installFiles();
    db::Connection connection;
    connection.open(file(QStringLiteral("HXR.db")));
    const db::Database work(connection);
    connection.execute(QStringLiteral("DROP TABLE xVersao"));
    // Without an xVersao table the version reads as 0.0.0.
    EXPECT_EQ(Arranque::LerVersao(work), (schema::Version{0, 0, 0}));
    // The first write creates the table; the second replaces its row instead of adding one.
    ASSERT_TRUE(Arranque::GravarVersao(work, {1, 6, 3}));
    ASSERT_TRUE(Arranque::GravarVersao(work, {1, 7, 2}));
    EXPECT_EQ(Arranque::LerVersao(work), (schema::Version{1, 7, 2}));
    EXPECT_EQ(connection.scalar(QStringLiteral("SELECT count(*) FROM xVersao")).toInt(), 1);
    // An empty xVersao table also reads as 0.0.0.
    connection.execute(QStringLiteral("DELETE FROM xVersao"));
    EXPECT_EQ(Arranque::LerVersao(work), (schema::Version{0, 0, 0}));
}

TEST_F(AbrirBasesDadosTest, GravarVersaoFailureIsTold)
{
    installFiles();
    db::Connection connection;
    // A read-only connection makes the write fail.
    connection.open(file(QStringLiteral("HXR.db")), {.readOnly = true});
    ScriptedMessages messages;
    messages.expect(QStringLiteral("Não foi possível acertar a versão actual das tabelas..."))
        .exactly()
        .withTitle(QStringLiteral("Gravar Versão Actual"))
        .withIcon(msg::Critical);
    // GravarVersao reports false after telling the user with a critical box.
    EXPECT_FALSE(Arranque::GravarVersao(db::Database(connection), {1, 6, 0}));
}

TEST_F(AbrirBasesDadosTest, ColunaLivroDesaparecidosReadsTheSetting)
{
    installFiles();
    // With no setting, the column is 1.
    EXPECT_EQ(Arranque::ColunaLivroDesaparecidos(), 1);
    QFile ini(file(QCoreApplication::applicationName() + QStringLiteral(".ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The ini file in the folder sets LivrosColDesap to 2.6, which comes back as column 3.
    ini.write("[Configuracao]\r\nLivrosColDesap=2.6\r\n");
    ini.close();
    EXPECT_EQ(Arranque::ColunaLivroDesaparecidos(), 3);
}

}  // namespace
