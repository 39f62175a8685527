/*
 * Tests datafolder::prepare. Under the data folder of a work location it creates Globais.db and
 * the templates Bases/HXR.db and Bases/Users.db, and reports each as created or kept. The
 * fixture's temporary directory gives the location. file resolves paths inside the data folder,
 * snapshot reads the bytes of all three files, and Opened looks at one read-only. The tests check
 * the structure against reference dumps and that a second run is byte for byte a no-op. They also
 * check that existing files are never overwritten and compare the rows the templates ship with. A
 * last test covers the work location kept in the workstation settings.
 */
#include "data/schema/DataFolderSetup.h"

#include "data/schema/PasswordHash.h"
#include "data/schema/StructureDump.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// The reference dumps, written by hand from the table layouts.
QString golden(const QString& name)
{
    // An unreadable reference yields a "missing" text instead of an exception, so the comparison
    // fails and names the file.
    QFile file(testfiles::sourceFile("tests/data/schema/golden/" + name));
    if (!file.open(QIODevice::ReadOnly))
        return "missing " + file.fileName();
    return QString::fromUtf8(file.readAll());
}

class DataFolderSetup : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString location() const { return dir_.filePath("trabalho"); }
    QString file(const QString& relative) const
    {
        return QDir(datafolder::dataFolder(location())).filePath(relative);
    }

    // Keyed by the three relative paths. Comparing two snapshots proves that a run rewrote no
    // byte.
    std::map<QString, QByteArray> snapshot() const
    {
        std::map<QString, QByteArray> files;
        for (const char* f : {"Globais.db", "Bases/HXR.db", "Bases/Users.db"})
            files[f] = testfiles::readFile(file(f));
        return files;
    }

    // Opens one data file read-only for a look at its rows.
    struct Opened {
        explicit Opened(const QString& path)
        {
            db::Connection::Options options;
            options.readOnly = true;
            // Read-only, so looking at the rows cannot change the files that other checks compare.
            connection.open(path, options);
        }
        QVariant scalar(const QString& sql, const QVariantList& params = {})
        {
            return connection.scalar(sql, params);
        }
        db::Connection connection;
    };

    QTemporaryDir dir_;
};

}  // namespace

TEST_F(DataFolderSetup, MakesTheGlobalsFileAndTheTwoTemplatesInTheDataFolder)
{
    const datafolder::Result result = datafolder::prepare(location());

    EXPECT_EQ(datafolder::dataFolder(location()), dir_.filePath("trabalho/Lumbrexo/HXR"));
    // Files are reported in this order: globals first, then the work and users templates.
    EXPECT_EQ(result.created,
              QStringList({file("Globais.db"), file("Bases/HXR.db"), file("Bases/Users.db")}));
    EXPECT_TRUE(result.kept.isEmpty());
    // Only the three files: the work and users files come from the templates
    // at the program's first start, and no temporary file stays behind.
    EXPECT_EQ(QDir(file(".")).entryList(QDir::Files), QStringList{"Globais.db"});
    EXPECT_EQ(QDir(file("Bases")).entryList(QDir::Files), QStringList({"HXR.db", "Users.db"}));
}

TEST_F(DataFolderSetup, StructureOfEachFileIsThatOfTheTableLayouts)
{
    datafolder::prepare(location());
    // Each data file paired with its reference dump.
    const std::pair<const char*, const char*> files[] = {
        {"Bases/HXR.db", "HXR.txt"}, {"Bases/Users.db", "Users.txt"}, {"Globais.db", "Globais.txt"}};
    for (const auto& [path, reference] : files) {
        Opened opened(file(path));
        const QString dump = schema::structureDump(db::Database(opened.connection));
        // Tables are split on blank lines. value(i) past the end gives an empty string, so a
        // missing or extra table shows as a difference against empty.
        const QStringList expectedTables = golden(reference).split("\n\n");
        const QStringList actualTables = dump.split("\n\n");
        // Table by table, so that a difference names its table.
        for (qsizetype i = 0; i < std::max(expectedTables.size(), actualTables.size()); ++i)
            EXPECT_EQ(actualTables.value(i).trimmed().toStdString(),
                      expectedTables.value(i).trimmed().toStdString())
                << path << ": compare with `hxr-setup dump " << file(path).toStdString() << "`";
    }
}

TEST_F(DataFolderSetup, ASecondRunChangesNothing)
{
    datafolder::prepare(location());
    const auto before = snapshot();

    // On an existing folder nothing is created, all three files are reported kept, and no byte
    // changes.
    const datafolder::Result again = datafolder::prepare(location());

    EXPECT_TRUE(again.created.isEmpty());
    EXPECT_EQ(again.kept.size(), 3);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(DataFolderSetup, NeverOverwritesAFileThatIsThere)
{
    // Two of the three files already exist with arbitrary bytes. Only the work template is
    // created, and the kept list follows the usual order.
    QDir().mkpath(file("Bases"));
    for (const char* f : {"Globais.db", "Bases/Users.db"}) {
        QFile existing(file(f));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("ficheiro do utilizador");
    }

    const datafolder::Result result = datafolder::prepare(location());

    EXPECT_EQ(result.created, QStringList{file("Bases/HXR.db")});
    EXPECT_EQ(result.kept, QStringList({file("Globais.db"), file("Bases/Users.db")}));
    EXPECT_EQ(testfiles::readFile(file("Globais.db")), "ficheiro do utilizador");
    EXPECT_EQ(testfiles::readFile(file("Bases/Users.db")), "ficheiro do utilizador");
}

TEST_F(DataFolderSetup, EveryFileCarriesTheProgramsVersion)
{
    datafolder::prepare(location());
    for (const char* f : {"Globais.db", "Bases/HXR.db", "Bases/Users.db"}) {
        Opened opened(file(f));
        // Each file holds exactly one version row.
        EXPECT_EQ(opened.scalar("SELECT count(*) FROM xVersao").toInt(), 1) << f;
        EXPECT_EQ(opened.scalar("SELECT Major || '.' || Minor || '.' || Revision FROM xVersao")
                      .toString(),
                  "1.7.0")
            << f;
    }
}

TEST_F(DataFolderSetup, UsersTemplateHoldsTheAdministratorWithAnEmptyPassword)
{
    datafolder::prepare(location());
    Opened users(file("Bases/Users.db"));

    EXPECT_EQ(users.scalar("SELECT count(*) FROM Utilizadores").toInt(), 1);
    db::Statement user(users.connection,
                       "SELECT Nome, Senha, Administrador, Perfil, Usado FROM Utilizadores");
    ASSERT_TRUE(user.step());
    EXPECT_EQ(user.value(0).toString(), "Administrador");
    const QVariant stored = user.value(1);
    // The password is stored as an Argon2id hash that matches only the empty password, not the
    // user's name.
    EXPECT_TRUE(stored.toString().startsWith("$argon2id$")) << "the password is stored hashed";
    EXPECT_TRUE(password::matches(stored, ""));
    EXPECT_FALSE(password::matches(stored, "administrador"));
    // The user is an administrator marked as never used.
    EXPECT_EQ(user.value(2).toInt(), 1);
    const int profile = user.value(3).toInt();
    EXPECT_EQ(user.value(4).toInt(), 0);

    // The user's profile, found by the number stored with the user, must be the Administrador
    // profile with Calculos 1.
    EXPECT_EQ(users.scalar("SELECT Designacao FROM Perfis WHERE Numero = ?", {profile}).toString(),
              "Administrador");
    EXPECT_EQ(users.scalar("SELECT Calculos FROM Perfis WHERE Numero = ?", {profile}).toInt(), 1);
    // The log table starts empty.
    EXPECT_EQ(users.scalar("SELECT count(*) FROM Registo").toInt(), 0);
}

TEST_F(DataFolderSetup, AdministratorProfileHoldsEveryCommandAtTheFullLevel)
{
    datafolder::prepare(location());
    Opened users(file("Bases/Users.db"));
    const auto right = [&](const QString& command) {
        return users
            .scalar("SELECT Acede || '/' || Nivel FROM Perfis1 WHERE Perfil = 1 AND Comando = ?",
                    {command})
            .toString();
    };

    // One row per menu entry: six titles, 68 items and submenus.
    EXPECT_EQ(users.scalar("SELECT count(*) FROM Perfis1 WHERE Perfil = 1").toInt(), 74);
    // No row in any profile has a level other than 2.
    EXPECT_EQ(users.scalar("SELECT count(*) FROM Perfis1 WHERE Nivel <> 2").toInt(), 0);
    // The six menu titles have access 2. Only the 68 other rows have access 1.
    for (const char* title : {"Geral", "Explora", "Movim", "Animais", "Utils", "Ajuda"})
        EXPECT_EQ(right(title), "2/2") << title;
    EXPECT_EQ(users.scalar("SELECT count(*) FROM Perfis1 WHERE Acede = 1").toInt(), 68);
    for (const char* command : {"Geral_Configura1", "Configura_Perfis", "Geral_Users",
                                "Proprietarios", "Animais_ProcessaRacao", "Animais_DadosAbates",
                                "AnaliseEntradasSaidas", "Ajuda_Acerca"})
        EXPECT_EQ(right(command), "1/2") << command;
}

TEST_F(DataFolderSetup, GlobalsFileMarksTheCommandsWithAccessLevels)
{
    datafolder::prepare(location());
    Opened globais(file("Globais.db"));

    // Exactly these seven commands, in sorted order, carry Manutencao 1, and the table holds no
    // other rows.
    const QStringList expected = {"Animais_DadosAbates", "Animais_ProcessaRacao", "Clientes",
                                  "Exploracoes_Fornece", "Matadouros", "Proprietarios",
                                  "Transportadores"};
    QStringList levelled;
    db::Statement rows(globais.connection,
                       "SELECT Comando FROM Manutencoes WHERE Manutencao = 1 ORDER BY Comando");
    while (rows.step())
        levelled.append(rows.value(0).toString());
    EXPECT_EQ(levelled, expected);
    EXPECT_EQ(globais.scalar("SELECT count(*) FROM Manutencoes").toInt(), expected.size());
    // Only one listing field is fixed: Auricular, on the Animais listing.
    EXPECT_EQ(globais.scalar("SELECT count(*) FROM CamposListas WHERE Listagem = 'Animais' AND fixo = 1").toString(), "1");
    EXPECT_EQ(globais.scalar("SELECT Campo FROM CamposListas WHERE fixo = 1").toString(), "Auricular");
}

TEST_F(DataFolderSetup, WorkTemplateHoldsTheFixedCodes)
{
    datafolder::prepare(location());
    Opened work(file("Bases/HXR.db"));
    const auto rows = [&](const QString& sql) {
        QStringList found;
        db::Statement s(work.connection, sql);
        while (s.step())
            found.append(s.value(0).toString());
        return found;
    };

    // Only the situation of an animal in its holding counts as present.
    EXPECT_EQ(rows("SELECT Codigo || ':' || Valido FROM TbSituacoes ORDER BY Codigo"),
              QStringList({"1:1", "2:0", "3:0", "4:0", "6:0"}));
    EXPECT_EQ(rows("SELECT Codigo || ' ' || Designacao FROM TbAptidao ORDER BY Codigo"),
              QStringList({"1 Leite", "2 Carne", "3 Misto"}));
    EXPECT_EQ(rows("SELECT Codigo FROM TbTiposProducao ORDER BY Codigo"),
              QStringList({"1", "2", "3"}));
    // The territory and the breeds ship with it (tests/data/schema/reference).
    for (const char* empty : {"Animais", "Livros", "Proprietarios", "TbCPO", "TbCores"})
        EXPECT_EQ(work.scalar(QString("SELECT count(*) FROM %1").arg(empty)).toInt(), 0) << empty;
}

TEST(WorkLocation, IsStoredInTheWorkstationSettings)
{
    // A fresh settings store holds no work location. Storing one returns true and reads back
    // unchanged.
    EXPECT_EQ(datafolder::storedWorkLocation(), "");
    ASSERT_TRUE(datafolder::storeWorkLocation("/dados/hxr"));
    EXPECT_EQ(datafolder::storedWorkLocation(), "/dados/hxr");
    EXPECT_TRUE(datafolder::defaultWorkLocation().endsWith("/HXR"));
}
