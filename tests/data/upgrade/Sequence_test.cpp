// The whole always-run sequence on the files a new installation starts with.
#include "data/schema/StructureDump.h"
#include "data/upgrade/mod_VerEstruturas.h"

#include "data/schema/FileContents.h"
#include "data/upgrade/TypeChecks.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestFiles.h"
#include "tests/support/WorkFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Each table of the reference layout after the sequence.
// HXR_UPDATE_GOLDEN=1 writes the tables as they are instead.
QStringList goldenTables(const QString& name)
{
    QFile file(testfiles::sourceFile("tests/data/upgrade/golden/" + name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll()).split("\n\n", Qt::SkipEmptyParts);
}

QString tableName(const QString& dump)
{
    return dump.section('\n', 0, 0).mid(QString("Table ").size());
}

void compareWithGolden(const db::Database& db, const QString& name)
{
    const QStringList expected = goldenTables(name);
    QStringList actual;
    for (const QString& table : expected) {
        actual << schema::tableDump(db::tableDef(db, tableName(table)));
        EXPECT_EQ(actual.last().trimmed().toStdString(), table.trimmed().toStdString());
    }
    if (qEnvironmentVariableIntValue("HXR_UPDATE_GOLDEN") == 1) {
        QFile file(testfiles::sourceFile("tests/data/upgrade/golden/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(actual.join('\n').toUtf8());
    } else if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "regenerate with HXR_UPDATE_GOLDEN=1 " << name.toStdString();
    }
}

// A work file copied from its template (and passed, as the start does after
// a copy) with the globals file attached.
class Sequence : public ::testing::Test {
protected:
    Sequence()
    {
        schema::buildWorkTemplate(work.DBase);
        mod_VerEstruturas::VerificarTabelasDados(work.DBase);
        const QString globalsPath = dir.filePath("Globais.db");
        db::createDatabaseFile(globalsPath);
        work.connection.attach(globalsPath, "globais");
        schema::buildGlobalsFile(globais);
    }

    bool run() { return mod_VerEstruturas::runStructureSteps(work.DBase, globais); }

    QString bothFiles()
    {
        return work.snapshot() + schema::structureDump(globais)
               + work.rows("SELECT * FROM globais.CamposListas").join('\n');
    }

    QTemporaryDir dir;
    WorkFile work;
    db::Database globais{work.connection, "globais"};
};

}  // namespace

TEST_F(Sequence, FreshFilesReachTheCurrentStructureWithoutAMessage)
{
    ScriptedMessages messages;  // any message fails

    EXPECT_TRUE(run());

    compareWithGolden(work.DBase, "Sequence_HXR.txt");
    compareWithGolden(globais, "Sequence_Globais.txt");
    EXPECT_EQ(work.rows("SELECT Campo || ' ' || Mascara FROM globais.CamposListas WHERE Mascara <> '' ORDER BY Ordem"),
              QStringList({"PesoOrigem #,##0.000", "PesoEntrada #,##0.000", "PesoEstimado #,##0.000",
                           "PrecoCompra #,##0.00"}));
}

// Where a Mod.253 guide number is kept: A1234567 and up take eight
// characters, which the older 7-character fields refuse.
struct GuideNumberField {
    const char* table;
    const char* column;
    const char* write;  // ?1 is the number
};

const GuideNumberField guideNumberFields[] = {
    {"Guias253", "Numero", "INSERT INTO Guias253 (Numero, Sentido) VALUES (?1, 1)"},
    {"Guias253L", "Numero", "INSERT INTO Guias253L (Numero, Linha, Auricular) VALUES (?1, 1, 'PT9')"},
    {"Animais", "UltimaGuia", "UPDATE Animais SET UltimaGuia = ?1 WHERE Auricular = 'PT1'"},
};

int errorWriting(WorkFile& work, const GuideNumberField& f, const QString& numero)
{
    try {
        work.exec(f.write, {numero});
        return 0;
    } catch (const db::Error& e) {
        return e.number();
    }
}

// An older file with guides in it, its sizes checked as the start checks
// them: the sequence widens the three fields once, keeping every row.
TEST_F(Sequence, OlderFileTakesEightCharacterGuideNumbersAndKeepsItsRows)
{
    work.exec("INSERT INTO Animais (Auricular, UltimaGuia) VALUES ('PT1', 'A000001'), ('PT2', 'A000002')");
    work.exec("INSERT INTO Guias253 (Numero, Sentido) VALUES ('A000001', 0), ('A000002', 1)");
    work.exec("INSERT INTO Guias253L (Numero, Linha, Auricular) VALUES ('A000001', 1, 'PT1'), ('A000002', 3, 'PT2')");
    ASSERT_TRUE(upgrade::addTypeChecks(work.DBase));
    for (const GuideNumberField& f : guideNumberFields)
        EXPECT_EQ(errorWriting(work, f, "B1234567"), db::ErrFieldTooSmall) << f.table;

    ASSERT_TRUE(run());
    ASSERT_TRUE(upgrade::addTypeChecks(work.DBase));

    EXPECT_EQ(work.rows("SELECT Auricular, UltimaGuia FROM Animais ORDER BY 1"),
              QStringList({"PT1|A000001", "PT2|A000002"}));
    EXPECT_EQ(work.rows("SELECT Numero, Sentido FROM Guias253 ORDER BY 1"), QStringList({"A000001|0", "A000002|1"}));
    EXPECT_EQ(work.rows("SELECT Numero, Linha, Auricular FROM Guias253L ORDER BY 1"),
              QStringList({"A000001|1|PT1", "A000002|3|PT2"}));
    for (const GuideNumberField& f : guideNumberFields) {
        SCOPED_TRACE(f.table);
        EXPECT_EQ(errorWriting(work, f, "B12345678901"), db::ErrFieldTooSmall);
        EXPECT_EQ(errorWriting(work, f, "B1234567"), 0);
        EXPECT_EQ(work.rows(QString("SELECT COUNT(*) FROM %1 WHERE %2 = 'B1234567'").arg(f.table, f.column)),
                  QStringList{"1"});
    }

    // Once widened, another start leaves the file as it is.
    const QString once = bothFiles();
    EXPECT_TRUE(run());
    EXPECT_TRUE(upgrade::addTypeChecks(work.DBase));
    EXPECT_EQ(bothFiles(), once);
}

// Up to date: nothing changes, and what is looked at is the catalogue (the
// one row read is the seek for occurrence type 4).
TEST_F(Sequence, SecondPassChangesNothingAndReadsNoTable)
{
    ASSERT_TRUE(run());
    const QString once = bothFiles();

    QStringList read = work.dataTablesReadDuring([&] { EXPECT_TRUE(run()); });

    EXPECT_EQ(bothFiles(), once);
    read.removeAll("TbOcorrencias");
    EXPECT_EQ(read, QStringList());
}

// A step that fails in the middle leaves its table as it was; the message
// is its own and the steps after it still run.
TEST_F(Sequence, FailureInAMiddleStepLeavesThatStepsTableUnchanged)
{
    work.exec("INSERT INTO Animais (Auricular) VALUES ('PT1')");
    work.exec("CREATE TEMP TRIGGER falha BEFORE UPDATE OF Inseminacao ON main.Animais"
              " BEGIN SELECT RAISE(ABORT, 'falha simulada'); END");
    ScriptedMessages messages;
    messages.expect("ao verificar a Tabela de Animais (Inseminação)...");

    EXPECT_TRUE(run());

    const db::TableDef animais = db::tableDef(work.DBase, "Animais");
    EXPECT_EQ(animais.field("Inseminacao"), nullptr);
    EXPECT_NE(animais.field("NomeMae"), nullptr);
    EXPECT_EQ(db::tableDef(work.DBase, "Guias255L").field("Numero")->size, 10);
}

TEST_F(Sequence, FailedOccurrenceTableEndsTheRunBeforeTheRest)
{
    db::createView(work.DBase, "AnimaisOcorrencias", "SELECT 1 AS x");
    ScriptedMessages messages;
    messages.expect("ao criar a tabela de Ocorrências em Animais");

    EXPECT_FALSE(run());

    EXPECT_TRUE(work.exists("TbOcorrencias"));
    EXPECT_FALSE(work.exists("Reidentificacoes"));
    EXPECT_EQ(db::tableDef(work.DBase, "Guias253").field("Numero")->size, 7);
}

// A step that catches nothing: its error is shown naming it, and the run goes on.
TEST_F(Sequence, ErrorLetThroughIsShownNamingTheStep)
{
    db::dropTable(globais, "CamposListas");
    ScriptedMessages messages;
    messages.expect("Ocorreu o erro 3078 ao actualizar a estrutura das tabelas"
                    " (AdicionarCampoCamposListasMascara).\r\n")
        .withTitle("E R R O")
        .withStyle(msg::OKOnly | msg::Critical);

    EXPECT_TRUE(run());

    EXPECT_NE(db::tableDef(work.DBase, "TbRacas").field("Crescimento"), nullptr);
}
