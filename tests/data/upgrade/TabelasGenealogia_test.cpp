/*
 * Tests the genealogy upgrade steps: creators for the bulls (TbTouros) and embryo donors
 * (TbDadorasEmbrioes), and the step that builds the ancestors table from the bulls. The fixture
 * holds one WorkFile and runs the steps in the sequence's order. Layouts are compared as text
 * dumps. ScriptedMessages checks the title, icon and text of each message box a failing step
 * shows.
 */
#include "data/upgrade/TabelasGenealogia.h"

#include "tests/support/ScriptedMessages.h"
#include "tests/support/WorkFile.h"

#include <gtest/gtest.h>

namespace {

using namespace mod_VerEstruturas;

class TabelasGenealogiaTest : public ::testing::Test {
protected:
    // As the sequence calls them: the creators only for a missing table.
    void runAll()
    {
        // A creator called on an existing table reports error 3010 and returns false (see the last
        // test), so this guard keeps runAll repeatable.
        if (!w.exists("TbTouros")) {
            EXPECT_TRUE(CriarTabelaTbTouros(w.DBase));
        }
        if (!w.exists("TbDadorasEmbrioes")) {
            EXPECT_TRUE(CriarTabelaTbDadorasEmbrioes(w.DBase));
        }
        EXPECT_TRUE(AdicionarTabelaTbAscendentes(w.DBase));
    }

    void bull(const QString& sia, const QString& nome)
    {
        // Every column other than SIA and Nome gets a fixed value and Obs is NULL. Values are
        // bound as parameters, so apostrophes in SIA or Nome reach the row unchanged.
        w.exec("INSERT INTO TbTouros (SIA, Nome, NumCasa, Origem, DtNascimento, Criador, Obs) "
               "VALUES (?, ?, 'C1', 'FR', '1995-02-03', 'Criador', NULL)",
               {sia, nome});
    }

    WorkFile w;
};

// Bulls and donors share one layout that differs only in the table name; their key is Required,
// unlike the ancestors' key.
std::string breeders(const char* name)
{
    return std::string("Table ") + name
           + "\n"
             "  Field SIA Text 20 AllowZeroLength\n"
             "  Field Nome Text 25 AllowZeroLength\n"
             "  Field NumCasa Text 20 AllowZeroLength\n"
             "  Field Origem Text 50 AllowZeroLength\n"
             "  Field DtNascimento Date 8\n"
             "  Field Criador Text 100 AllowZeroLength\n"
             "  Field Obs Text 255 AllowZeroLength\n"
             "  Index PrimaryKey (SIA) Primary Unique Required\n";
}

TEST_F(TabelasGenealogiaTest, CreatesTheThreeTablesAsLaidOut)
{
    runAll();
    EXPECT_EQ(w.layout("TbTouros").toStdString(), breeders("TbTouros"));
    EXPECT_EQ(w.layout("TbDadorasEmbrioes").toStdString(), breeders("TbDadorasEmbrioes"));
    EXPECT_EQ(w.layout("TbAscendentes").toStdString(),
              "Table TbAscendentes\n"
              "  Field SIA Text 20 AllowZeroLength\n"
              "  Field Nome Text 25 AllowZeroLength\n"
              "  Field Sexo Text 5 AllowZeroLength\n"
              "  Field NumCasa Text 20 AllowZeroLength\n"
              "  Field Origem Text 50 AllowZeroLength\n"
              "  Field DtNascimento Date 8\n"
              "  Field Criador Text 100 AllowZeroLength\n"
              "  Field Obs Text 255 AllowZeroLength\n"
              "  Field Mae Text 20 AllowZeroLength\n"
              "  Field Pai Text 20 AllowZeroLength\n"
              "  Field MaeNome Text 25 AllowZeroLength\n"
              "  Field PaiNome Text 25 AllowZeroLength\n"
              "  Index PrimaryKey (SIA) Primary Unique\n");
    // With no bulls yet, the ancestors table is created empty.
    EXPECT_TRUE(w.rows("SELECT * FROM TbAscendentes").isEmpty());
}

TEST_F(TabelasGenealogiaTest, EveryBullBecomesAMaleAncestorWithEmptyParents)
{
    ASSERT_TRUE(CriarTabelaTbTouros(w.DBase));
    bull("FR123", "Bravo");
    // Apostrophes in both key and name check that copying bulls into the ancestors keeps quoted
    // text intact.
    bull("PT'9", "O'Touro");
    ASSERT_TRUE(AdicionarTabelaTbAscendentes(w.DBase));
    // Each bull becomes an ancestor with Sexo 'M', Obs still NULL, and the four parent fields
    // (Mae, Pai, MaeNome, PaiNome) as empty text.
    EXPECT_EQ(w.rows("SELECT * FROM TbAscendentes ORDER BY SIA"),
              (QStringList{"FR123|Bravo|M|C1|FR|1995-02-03|Criador|<null>||||",
                           "PT'9|O'Touro|M|C1|FR|1995-02-03|Criador|<null>||||"}));
}

TEST_F(TabelasGenealogiaTest, SecondRunReadsOnlyTheCatalogueAndChangesNothing)
{
    runAll();
    bull("FR123", "Bravo");  // later bulls never reach the ancestors here
    const QString before = w.snapshot();
    // An empty list of data tables read means the repeat run only looks at the catalogue, so the
    // bull added above stays out of TbAscendentes.
    EXPECT_EQ(w.dataTablesReadDuring([&] { runAll(); }).join(",").toStdString(), "");
    EXPECT_EQ(w.snapshot(), before);
}

TEST_F(TabelasGenealogiaTest, AncestorsInAnotherCaseAreLeftAlone)
{
    ASSERT_TRUE(CriarTabelaTbTouros(w.DBase));
    bull("FR123", "Bravo");
    // The lower-case name counts as the ancestors table, so its one-column layout is neither
    // filled nor reshaped.
    w.exec("CREATE TABLE tbascendentes (SIA TEXT)");
    const QString before = w.snapshot();
    EXPECT_TRUE(AdicionarTabelaTbAscendentes(w.DBase));
    EXPECT_EQ(w.snapshot(), before);
}

// The bulls' table failed to come earlier in the same start.
TEST_F(TabelasGenealogiaTest, AncestorsWithoutBullsIsReportedAndLeavesNoTable)
{
    ScriptedMessages messages;
    // The expected text is what follows the error number; the check below confirms that the text
    // starts with "Erro ".
    messages.expect(" ao criar/reestruturar a tabela de Ascendentes\r\n\r\n")
        .withTitle("Reestruturação de Tabelas")
        .withIcon(msg::Exclamation);
    EXPECT_FALSE(AdicionarTabelaTbAscendentes(w.DBase));
    EXPECT_TRUE(messages.shown().value(0).text.startsWith("Erro "));
    EXPECT_FALSE(w.exists("TbAscendentes"));
}

TEST_F(TabelasGenealogiaTest, CreatorsReportTheirFailureEachInItsWords)
{
    runAll();
    ScriptedMessages messages;
    messages.expect("Ocorreu o erro 3010 ao criar a tabela TbTouros\r\n")
        .withTitle("E R R O")
        .withIcon(msg::Critical);
    messages.expect("Ocorreu o erro 3010 ao criar a tabela de Dadores Genéticos!...\r\n")
        .withTitle("E R R O")
        .withIcon(msg::Critical);
    // runAll has already created both tables, so each creator fails with error 3010, shows its own
    // wording and returns false.
    EXPECT_FALSE(CriarTabelaTbTouros(w.DBase));
    EXPECT_FALSE(CriarTabelaTbDadorasEmbrioes(w.DBase));
}

}  // namespace
