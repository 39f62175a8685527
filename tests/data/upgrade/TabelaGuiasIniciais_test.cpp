/*
 * Tests for the steps that create GuiasIniciais and add NomePai, Inseminacao and NomeMae to it.
 * The fixture runs the three steps in order through w.runSteps. Its helpers build the table
 * without the three fields and with two rows, read those three fields back, and install a
 * temporary trigger that aborts any update of a named field. The trigger makes the part of a step
 * that fills existing rows fail after the field is added. The tests compare the layout with
 * fullLayout, check that second runs read no data table, that names match without regard to case,
 * and what each failure leaves and reports.
 */
#include "data/upgrade/TabelaGuiasIniciais.h"

#include "platform/db/Schema.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/WorkFile.h"

#include <gtest/gtest.h>

namespace {

using namespace mod_VerEstruturas;

class TabelaGuiasIniciaisTest : public ::testing::Test {
protected:
    void runAll()
    {
        // The order matters: the field steps answer false without the table, so the creator has to
        // run first.
        w.runSteps({AdicionarTabelaGuiasIniciais,
                    AdicionarCamposGuiasIniciaisNomePaiInseminacao,
                    AdicionarCampoGuiasIniciaisNomeMae});
    }

    // The table as the first releases had it, with two entries.
    void olderTableWithRows()
    {
        // The table is created without the three fields the later steps add.
        ASSERT_TRUE(CriarTabelaGuiasIniciais(w.DBase));
        // Each row is bound through the two placeholders, giving Linha 1 with PT1 and Linha 2 with
        // PT2.
        for (int linha : {1, 2})
            w.exec("INSERT INTO GuiasIniciais (Proprietario, Exploracao, Linha, Auricular) "
                   "VALUES (1, 'EXP1', ?, ?)",
                   {linha, QString("PT%1").arg(linha)});
    }

    QStringList parentFields()
    {
        // One string per row, ordered by Linha, with the three fields joined by '|'.
        return w.rows("SELECT NomePai, Inseminacao, NomeMae FROM GuiasIniciais ORDER BY Linha");
    }

    void failUpdatesOf(const QString& field)
    {
        // The trigger fires before any update of that field and aborts it, so a step fails exactly
        // when it fills existing rows with that field's value.
        w.exec("CREATE TEMP TRIGGER recusa BEFORE UPDATE OF " + field
               + " ON main.GuiasIniciais BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    }

    WorkFile w;
};

// The three fields added by the later steps close the list of 23 fields, and only the primary key
// is Required.
const char* const fullLayout =
    "Table GuiasIniciais\n"
    "  Field Proprietario Long 4\n"
    "  Field Exploracao Text 10 AllowZeroLength\n"
    "  Field Linha Long 4\n"
    "  Field Auricular Text 16 AllowZeroLength\n"
    "  Field DtNascimento Date 8\n"
    "  Field Sexo Text 5 AllowZeroLength\n"
    "  Field AuricularMae Text 16 AllowZeroLength\n"
    "  Field AuricularPai Text 16 AllowZeroLength\n"
    "  Field Raca Integer 2\n"
    "  Field Aptidao Integer 2\n"
    "  Field GuiaEntrada Text 10 AllowZeroLength\n"
    "  Field DtEntrada Date 8\n"
    "  Field ExpOrigem Text 10 AllowZeroLength\n"
    "  Field Passaporte Text 20 AllowZeroLength\n"
    "  Field NumCasa Text 10 AllowZeroLength\n"
    "  Field Parque Long 4\n"
    "  Field PesoOrigem Double 8\n"
    "  Field PesoEntrada Double 8\n"
    "  Field GanhoDiario Double 8\n"
    "  Field PrecoCompra Double 8\n"
    "  Field NomePai Text 25 AllowZeroLength\n"
    "  Field Inseminacao Integer 2\n"
    "  Field NomeMae Text 25 AllowZeroLength\n"
    "  Index iAuricular (Auricular)\n"
    "  Index PrimaryKey (Proprietario, Exploracao, Linha) Primary Unique Required\n";

TEST_F(TabelaGuiasIniciaisTest, MissingTableEndsWithAllTwentyThreeFields)
{
    runAll();
    EXPECT_EQ(w.layout("GuiasIniciais").toStdString(), fullLayout);
}

TEST_F(TabelaGuiasIniciaisTest, SecondRunReadsOnlyTheCatalogueAndChangesNothing)
{
    olderTableWithRows();
    runAll();
    const QString before = w.snapshot();
    // An empty join means the run touched only the catalogue and read no rows from any data table.
    EXPECT_EQ(w.dataTablesReadDuring([&] { runAll(); }).join(",").toStdString(), "");
    EXPECT_EQ(w.snapshot(), before);
}

TEST_F(TabelaGuiasIniciaisTest, ExistingRowsGetEmptyNamesAndZeroNeverNull)
{
    olderTableWithRows();
    runAll();
    // "|0|" is an empty NomePai, Inseminacao 0 and an empty NomeMae for each of the two rows.
    EXPECT_EQ(parentFields(), (QStringList{"|0|", "|0|"}));
    EXPECT_EQ(w.rows("SELECT count(*) FROM GuiasIniciais WHERE NomePai IS NULL OR NomeMae IS NULL "
                     "OR Inseminacao IS NULL"),
              QStringList{"0"});
}

TEST_F(TabelaGuiasIniciaisTest, TableAndFieldsInAnotherCaseCountAsPresent)
{
    // A lower-case table that holds only the three fields, named in other cases, must make every
    // step find what it would add, so nothing changes.
    w.exec("CREATE TABLE guiasiniciais (nomepai TEXT, INSEMINACAO INTEGER, nomemae TEXT)");
    const QString before = w.snapshot();
    runAll();
    EXPECT_EQ(w.snapshot(), before);
}

// The sire's name is committed on its own: a failure of the insemination
// part keeps it, and the next start adds only what is missing.
TEST_F(TabelaGuiasIniciaisTest, FailureInTheInseminationPartKeepsTheSireName)
{
    olderTableWithRows();
    failUpdatesOf("Inseminacao");
    {
        ScriptedMessages messages;
        // The expected text is a fragment; the checks on shown() that follow pin down how the
        // whole message starts and ends.
        messages.expect("ao verificar a Tabela de Guias Iniciais (NomePai)...\r\n")
            .withIcon(msg::Exclamation);
        EXPECT_FALSE(AdicionarCamposGuiasIniciaisNomePaiInseminacao(w.DBase));
        EXPECT_TRUE(messages.shown().value(0).text.startsWith("Ocorreu o Erro: "));
        EXPECT_TRUE(messages.shown().value(0).text.endsWith("\r\n\r\nOperação cancelada!..."));
    }
    // NomePai stays, having been committed before the Inseminacao update was refused, while
    // Inseminacao is absent.
    EXPECT_TRUE(db::tableDef(w.DBase, "GuiasIniciais").field("NomePai"));
    EXPECT_FALSE(db::tableDef(w.DBase, "GuiasIniciais").field("Inseminacao"));

    w.exec("DROP TRIGGER temp.recusa");
    // Once the trigger is gone, a new run adds only what is missing and ends with the full layout
    // and filled rows.
    runAll();
    EXPECT_EQ(w.layout("GuiasIniciais").toStdString(), fullLayout);
    EXPECT_EQ(parentFields(), (QStringList{"|0|", "|0|"}));
}

TEST_F(TabelaGuiasIniciaisTest, FailureInTheSireNamePartAddsNeitherField)
{
    olderTableWithRows();
    failUpdatesOf("NomePai");
    const QString before = w.snapshot();
    ScriptedMessages messages;
    messages.expect("(NomePai)...");
    EXPECT_FALSE(AdicionarCamposGuiasIniciaisNomePaiInseminacao(w.DBase));
    // The snapshot is unchanged, so a refused NomePai fill takes the just-added field away again
    // and Inseminacao is never reached.
    EXPECT_EQ(w.snapshot(), before);
}

TEST_F(TabelaGuiasIniciaisTest, FailureOfTheDamNameIsReportedWithItsOwnName)
{
    olderTableWithRows();
    ASSERT_TRUE(AdicionarCamposGuiasIniciaisNomePaiInseminacao(w.DBase));
    failUpdatesOf("NomeMae");
    const QString before = w.snapshot();
    ScriptedMessages messages;
    // The message names the field as NomeMãe, with the tilde, not as the column is spelled.
    messages.expect("ao verificar a Tabela de Guias Iniciais (NomeMãe)...")
        .withIcon(msg::Exclamation);
    EXPECT_FALSE(AdicionarCampoGuiasIniciaisNomeMae(w.DBase));
    EXPECT_EQ(w.snapshot(), before);
}

// Its creation failed earlier in the same start and was reported there.
TEST_F(TabelaGuiasIniciaisTest, FieldStepsWithoutTheTableAnswerFalseSilently)
{
    // With no expectation set, any message fails the test, so both steps must give false without
    // showing anything.
    ScriptedMessages messages;
    EXPECT_FALSE(AdicionarCamposGuiasIniciaisNomePaiInseminacao(w.DBase));
    EXPECT_FALSE(AdicionarCampoGuiasIniciaisNomeMae(w.DBase));
    EXPECT_FALSE(w.exists("GuiasIniciais"));
}

TEST_F(TabelaGuiasIniciaisTest, CreatorReportsAnExistingTable)
{
    ASSERT_TRUE(CriarTabelaGuiasIniciais(w.DBase));
    ScriptedMessages messages;
    // A second creation of an existing table is not skipped: it shows this error and answers
    // false.
    messages.expect("Ocorreu o erro 3010 ao criar a tabela GuiasIniciais\r\n")
        .withTitle("E R R O")
        .withIcon(msg::Critical);
    EXPECT_FALSE(CriarTabelaGuiasIniciais(w.DBase));
}

}  // namespace
