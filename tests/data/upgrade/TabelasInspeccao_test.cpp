/*
 * Tests the steps that add the inspection books (LivrosCont and its lines, LivrosCont1) and the
 * holdings change log (ExploracoesAlt). The fixture runs the three steps in order through
 * WorkFile::runSteps. Tests compare text layouts and compare ExploracoesAlt with what the
 * work-file creator in Mod_CriarTabelas builds. They also check that a repeat run, or a same-name
 * table in another letter case, leaves the file untouched.
 */
#include "data/upgrade/TabelasInspeccao.h"

#include "data/schema/Mod_CriarTabelas.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/WorkFile.h"

#include <gtest/gtest.h>

namespace {

using namespace mod_VerEstruturas;

class TabelasInspeccaoTest : public ::testing::Test {
protected:
    void runAll()
    {
        w.runSteps({AdicionarTabelaLivrosCont, AdicionarTabelaLivrosCont1, AdicionarTabelaExploracoesAlt});
    }

    WorkFile w;
};

TEST_F(TabelasInspeccaoTest, CreatesTheThreeTablesAsLaidOut)
{
    runAll();
    EXPECT_EQ(w.layout("LivrosCont").toStdString(),
              "Table LivrosCont\n"
              "  Field Proprietario Long 4\n"
              "  Field Exploracao Text 10 AllowZeroLength\n"
              "  Field ID Long 4\n"
              "  Field Entidade Text 50 AllowZeroLength\n"
              "  Field Motivo Text 50 AllowZeroLength\n"
              "  Field Brigada Text 20 AllowZeroLength\n"
              "  Field DataControlo Date 8\n"
              "  Field Obs Text 255 AllowZeroLength\n"
              "  Index PrimaryKey (Proprietario, Exploracao, ID) Primary Unique Required\n");
    EXPECT_EQ(w.layout("LivrosCont1").toStdString(),
              "Table LivrosCont1\n"
              "  Field Proprietario Long 4\n"
              "  Field Exploracao Text 10 AllowZeroLength\n"
              "  Field ID Long 4\n"
              "  Field Linha Long 4\n"
              "  Field Auricular Text 16 AllowZeroLength\n"
              "  Index PrimaryKey (Proprietario, Exploracao, ID, Linha) Primary Unique Required\n");
    EXPECT_EQ(w.layout("ExploracoesAlt").toStdString(),
              "Table ExploracoesAlt\n"
              "  Field Proprietario Long 4\n"
              "  Field Exploracao Text 10 AllowZeroLength\n"
              "  Field ID Long 4\n"
              "  Field DtAlteracao Date 8\n"
              "  Field Utilizador Text 20 AllowZeroLength\n"
              "  Field Campo Text 100 AllowZeroLength\n"
              "  Field ValorAnt Text 255 AllowZeroLength\n"
              "  Field ValorPos Text 255 AllowZeroLength\n"
              "  Index PrimaryKey (Proprietario, Exploracao, ID) Primary Unique Required\n");
}

TEST_F(TabelasInspeccaoTest, HoldingLogIsTheSameAsTheWorkFileCreatorMakes)
{
    WorkFile other;
    // A second work file made by the creator gives the reference layout, so the upgrade path and
    // the new-file path must produce the same table.
    ASSERT_TRUE(Mod_CriarTabelas::CriarTabelaExploracoesAlt(other.DBase));
    runAll();
    EXPECT_EQ(w.layout("ExploracoesAlt"), other.layout("ExploracoesAlt"));
}

TEST_F(TabelasInspeccaoTest, SecondRunReadsOnlyTheCatalogueAndChangesNothing)
{
    runAll();
    const QString before = w.snapshot();
    // The repeat run may read the catalogue only, not the three tables.
    EXPECT_EQ(w.dataTablesReadDuring([&] { runAll(); }).join(",").toStdString(), "");
    EXPECT_EQ(w.snapshot(), before);
}

// A table of that name in another letter case, whatever its layout, counts.
TEST_F(TabelasInspeccaoTest, TableInAnotherCaseIsLeftAlone)
{
    // Each table has a single column x, so a step that reshaped or refilled them would change the
    // snapshot.
    w.exec("CREATE TABLE livroscont (x INTEGER)");
    w.exec("CREATE TABLE LIVROSCONT1 (x INTEGER)");
    w.exec("CREATE TABLE exploracoesalt (x INTEGER)");
    const QString before = w.snapshot();
    runAll();
    EXPECT_EQ(w.snapshot(), before);
}

TEST_F(TabelasInspeccaoTest, CreationFailureIsReportedAndLeavesNoTable)
{
    // A view holding the name makes the table creation fail.
    w.exec("CREATE VIEW LivrosCont AS SELECT 1 AS x");
    ScriptedMessages messages;
    messages.expect("Ocorreu o erro ").withTitle("E R R O").withIcon(msg::Critical);
    EXPECT_FALSE(AdicionarTabelaLivrosCont(w.DBase));
    // The text starts with "Ocorreu o erro ", continues with the error number and then names the
    // table.
    EXPECT_TRUE(messages.shown().value(0).text.contains(" ao criar a tabela LivrosCont\r\n"));
    EXPECT_FALSE(w.exists("LivrosCont"));
    // The failure of one step does not stop the next one from creating its table.
    EXPECT_TRUE(AdicionarTabelaLivrosCont1(w.DBase));
}

}  // namespace
