/*
 * Tests the herd steps that create Reidentificacoes, AnimaisRetencoes and AnimaisPesagens, and the
 * step that adds Inicio to AnimaisRetencoes. The fixture's runAll runs the four steps in order
 * through the WorkFile, and insertRetention writes a retention row with sex F. The tests pin each
 * layout and key, and check that a second run reads no data table and changes nothing. They also
 * trace how Inicio is filled for existing rows, and check which steps report a failure and which
 * let the error reach the caller.
 */
#include "data/upgrade/TabelasRebanho.h"

#include "platform/db/Error.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/WorkFile.h"

#include <gtest/gtest.h>

namespace {

using namespace mod_VerEstruturas;

class TabelasRebanhoTest : public ::testing::Test {
protected:
    void runAll()
    {
        w.runSteps({AdicionarTabelaReidentificacoes,
                    AdicionarTabelaAnimaisRetencoes,
                    AdicionarCampoAnimaisRetencoesInicio,
                    AdicionarTabelaAnimaisPesagens});
    }

    // The end date is a QVariant so a retention without one can be stored as null.
    void insertRetention(int owner, const QString& tag, int year, const QVariant& end)
    {
        w.exec("INSERT INTO AnimaisRetencoes (Proprietario, Auricular, Ano, Sexo, DtRetencao) "
               "VALUES (?, ?, ?, 'F', ?)",
               {owner, tag, year, end});
    }

    WorkFile w;
};

TEST_F(TabelasRebanhoTest, CreatesTheThreeTablesAsLaidOut)
{
    runAll();
    // Inicio appears in the AnimaisRetencoes layout because runAll includes the step that adds it.
    EXPECT_EQ(w.layout("Reidentificacoes").toStdString(),
              "Table Reidentificacoes\n"
              "  Field AuricularAnt Text 16 AllowZeroLength\n"
              "  Field DtReidentificacao Date 8\n"
              "  Field AuricularPos Text 16 AllowZeroLength\n"
              "  Field Entidade Text 30 AllowZeroLength\n"
              "  Field Proprietario Long 4\n"
              "  Field Exploracao Text 10 AllowZeroLength\n"
              "  Field Obs Text 255 AllowZeroLength\n"
              "  Field DtControlo Date 8\n"
              "  Index PrimaryKey (AuricularAnt, DtReidentificacao) Primary Unique\n"
              "  Index iAuricularPos (AuricularPos)\n");
    EXPECT_EQ(w.layout("AnimaisRetencoes").toStdString(),
              "Table AnimaisRetencoes\n"
              "  Field Proprietario Long 4\n"
              "  Field Auricular Text 16 AllowZeroLength\n"
              "  Field Ano Integer 2\n"
              "  Field Sexo Text 1 AllowZeroLength\n"
              "  Field DtRetencao Date 8\n"
              "  Field Inicio Date 8\n"
              "  Index PrimaryKey (Proprietario, Auricular, Ano) Primary Unique\n"
              "  Index iAuricular (Auricular)\n"
              "  Index iSexo (Sexo)\n");
    EXPECT_EQ(w.layout("AnimaisPesagens").toStdString(),
              "Table AnimaisPesagens\n"
              "  Field Detentor Long 4\n"
              "  Field Exploracao Text 10 AllowZeroLength\n"
              "  Field Auricular Text 16 AllowZeroLength\n"
              "  Field DtPesagem Date 8\n"
              "  Field Peso Double 8\n"
              "  Field Crescimento Double 8\n"
              "  Field DtControlo Date 8\n"
              "  Index PrimaryKey (Detentor, Exploracao, Auricular, DtPesagem) Primary Unique\n");
}

TEST_F(TabelasRebanhoTest, SecondRunReadsOnlyTheCatalogueAndChangesNothing)
{
    runAll();
    insertRetention(1, "PT1", 2003, "2003-06-15");
    const QString before = w.snapshot();
    // An empty list means every step finds its table or field in the catalogue and reads no rows
    // on the rerun.
    EXPECT_EQ(w.dataTablesReadDuring([&] { runAll(); }).join(",").toStdString(), "");
    EXPECT_EQ(w.snapshot(), before);
}

// Every period present when the field comes starts on 1 January of the year
// of its end; one without an end keeps no start.
TEST_F(TabelasRebanhoTest, StartOfExistingPeriodsIsFirstOfJanuaryOfTheEndYear)
{
    // Only the table exists here, so the rows below are present before Inicio is added and filled.
    ASSERT_TRUE(AdicionarTabelaAnimaisRetencoes(w.DBase));
    const struct {
        const char* tag;
        QVariant end;
        const char* start;
    } cases[] = {
        {"PT1", "2003-06-15", "2003-01-01"}, {"PT2", "1999-12-31", "1999-01-01"},
        {"PT3", "2004-01-01", "2004-01-01"}, {"PT4", "2001-03-09 10:30:00", "2001-01-01"},
        {"PT5", QVariant(), "<null>"},
    };
    // Ano is 2000 for every row, so the start follows the year of DtRetencao, not Ano. 2003-06-15
    // gives 2003-01-01, a time of day is dropped, and a null end leaves Inicio null.
    for (const auto& c : cases)
        insertRetention(7, c.tag, 2000, c.end);
    ASSERT_TRUE(AdicionarCampoAnimaisRetencoesInicio(w.DBase));
    for (const auto& c : cases) {
        EXPECT_EQ(w.rows("SELECT Inicio FROM AnimaisRetencoes WHERE Auricular = ?", {c.tag}),
                  QStringList{c.start})
            << c.tag;
    }
}

// A failed fill takes the new field away again, so the next start fills it.
TEST_F(TabelasRebanhoTest, FailedFillLeavesTheTableAsItWas)
{
    ASSERT_TRUE(AdicionarTabelaAnimaisRetencoes(w.DBase));
    insertRetention(1, "PT1", 2003, "2003-06-15");
    // The trigger aborts every update on the table, so filling Inicio fails once the field is
    // added.
    w.exec("CREATE TEMP TRIGGER recusa BEFORE UPDATE ON main.AnimaisRetencoes "
           "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    const QString before = w.snapshot();
    {
        ScriptedMessages messages;
        messages.expect("Ocorreu o Erro: ")
            .withTitle("Tb Retenções")
            .withIcon(msg::Exclamation);
        EXPECT_FALSE(AdicionarCampoAnimaisRetencoesInicio(w.DBase));
        const QString text = messages.shown().value(0).text;
        EXPECT_TRUE(text.contains(" ao verificar a Tabela de Retenções...\r\n"));
        EXPECT_TRUE(text.endsWith("\r\n\r\nOperação cancelada!..."));
    }
    // The snapshot matches, so the added field was taken away again.
    EXPECT_EQ(w.snapshot(), before);

    w.exec("DROP TRIGGER temp.recusa");
    // With the trigger dropped, the same step adds and fills the field on its next run.
    ASSERT_TRUE(AdicionarCampoAnimaisRetencoesInicio(w.DBase));
    EXPECT_EQ(w.rows("SELECT Inicio FROM AnimaisRetencoes"), QStringList{"2003-01-01"});
}

TEST_F(TabelasRebanhoTest, WeighingsFailureIsReportedAndLeavesNoTable)
{
    // A view holding the table's name makes the creation fail.
    w.exec("CREATE VIEW AnimaisPesagens AS SELECT 1 AS x");
    ScriptedMessages messages;
    messages.expect("ao criar a tabela de Pesagens de Animais\r\n\r\n")
        .withTitle("Reestruturação de Tabelas")
        .withIcon(msg::Exclamation);
    EXPECT_FALSE(AdicionarTabelaAnimaisPesagens(w.DBase));
    EXPECT_TRUE(messages.shown().value(0).text.startsWith("Erro "));
    EXPECT_FALSE(w.exists("AnimaisPesagens"));
}

// The two unguarded creations leave their error to the caller.
TEST_F(TabelasRebanhoTest, UnguardedCreationPassesTheErrorOn)
{
    w.exec("CREATE VIEW Reidentificacoes AS SELECT 1 AS x");
    // This step lets db::Error reach the caller instead of reporting it.
    EXPECT_THROW(AdicionarTabelaReidentificacoes(w.DBase), db::Error);
    EXPECT_FALSE(w.exists("Reidentificacoes"));
}

TEST_F(TabelasRebanhoTest, TablesAndFieldInAnotherCaseAreLeftAlone)
{
    // The tables and the Inicio field are found whatever their case. No step adds or changes
    // anything, though these layouts differ from the expected ones.
    w.exec("CREATE TABLE animaisretencoes (proprietario INTEGER, INICIO TEXT)");
    w.exec("CREATE TABLE ANIMAISPESAGENS (x INTEGER)");
    w.exec("CREATE TABLE reidentificacoes (x INTEGER)");
    const QString before = w.snapshot();
    runAll();
    EXPECT_EQ(w.snapshot(), before);
}

TEST_F(TabelasRebanhoTest, KeysRefuseASecondRowForTheSameKey)
{
    runAll();
    // The key is Detentor, Exploracao, Auricular and DtPesagem. Exploracao "a" clashes with "A",
    // so the key ignores case, while another exploitation or holder makes a new row.
    const QString weighing = "INSERT INTO AnimaisPesagens (Detentor, Exploracao, Auricular, "
                             "DtPesagem, Peso) VALUES (?, ?, 'PT1', '2005-01-01', 300)";
    w.exec(weighing, {1, "A"});
    EXPECT_THROW(w.exec(weighing, {1, "a"}), db::Error);
    w.exec(weighing, {1, "B"});
    w.exec(weighing, {2, "A"});

    // The same owner, tag and year clash whatever the end date, while another owner is a separate
    // row.
    insertRetention(1, "PT1", 2005, "2005-06-01");
    EXPECT_THROW(insertRetention(1, "PT1", 2005, "2005-07-01"), db::Error);
    insertRetention(2, "PT1", 2005, "2005-06-01");

    const QString replacement = "INSERT INTO Reidentificacoes (AuricularAnt, DtReidentificacao, "
                                "AuricularPos) VALUES ('PT1', ?, 'PT9')";
    // The same old tag and date clash, while a later date is a new reidentification.
    w.exec(replacement, {"2005-01-01"});
    EXPECT_THROW(w.exec(replacement, {"2005-01-01"}), db::Error);
    w.exec(replacement, {"2005-01-02"});
}

}  // namespace
