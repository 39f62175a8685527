/*
 * Tests the book upgrade steps: creators for the change log LivrosAlt and the annex LivrosAnexo,
 * the deletion fields (reason, user, date) on Livros and LivrosHST, the history copies LivrosHST
 * and LivrosAltHST, and the document indexes. The fixture builds older books by removing the later
 * deletion fields from the base Livros layout, then runs the seven steps in sequence order.
 * Results are compared as layout text, partly through helpers that cut a layout to its tail or
 * rename it as the structure copy would.
 */
#include "data/upgrade/TabelasLivros.h"

#include "data/schema/BaseTables.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/WorkFile.h"

#include <gtest/gtest.h>

namespace {

using namespace mod_VerEstruturas;

class TabelasLivrosTest : public ::testing::Test {
protected:
    // A book table as older releases made it: no deletion fields, no
    // document indexes.
    void olderBook(const QString& name)
    {
        db::TableDef def = schema::baseTable("Livros");
        def.name = name;
        // Keeps LinhaEliminada itself and drops every longer field whose name starts with it.
        def.fields.erase(std::remove_if(def.fields.begin(), def.fields.end(),
                                        [](const db::Field& f) {
                                            return f.name.startsWith("LinhaEliminada")
                                                   && f.name != "LinhaEliminada";
                                        }),
                         def.fields.end());
        db::createTable(w.DBase, def);
        // One row per book, so the added fields and indexes are checked on tables that hold data.
        w.exec("INSERT INTO " + name
               + " (Proprietario, Exploracao, Linha, Auricular, EntDocumento) "
                 "VALUES (1, 'EXP1', 1, 'PT1', '0000001')");
    }

    // The book steps in the order of the sequence.
    void runAll()
    {
        // The reason field is added to Livros before AdicionarTabelaLivrosHST copies the book, so
        // a history made by the copy carries LinhaEliminadaMotivo while an older history does not.
        w.runSteps({AdicionarCampoLivrosLinhaEliminadaMotivo,
                    AdicionarTabelaLivrosHST,
                    AdicionarTabelaLivrosAltHST,
                    AdicionarCampoLivrosLinhaEliminadaUser,
                    AdicionarCampoLivrosLinhaEliminadaDt,
                    AdicionarIndicesLivrosDocumentos,
                    AdicionarIndicesLivrosHstDocumentos});
    }

    // A table's fields from `LinhaEliminada` on, then its last two indexes.
    QString tail(const QString& table)
    {
        // SkipEmptyParts drops the empty entry after the dump's final newline, so the last two
        // list entries are the last two index lines.
        const QStringList lines = w.layout(table).split('\n', Qt::SkipEmptyParts);
        QStringList result;
        for (const QString& line : lines) {
            if (line.startsWith("  Field LinhaEliminada"))
                result << line;
        }
        // The joined lines get a trailing newline back so the result compares with dump-style
        // strings.
        return (result + lines.mid(lines.size() - 2)).join('\n') + '\n';
    }

    // The copy of a table as the structure copy makes it: the indexes keep
    // their names, fields, primary and unique flags.
    QString copyOf(const QString& table, const QString& newName)
    {
        // Only the header line "Table <name>\n" is renamed, so field names containing the table
        // name are untouched. Every " Required" flag is dropped, since the copy does not keep it.
        return w.layout(table)
            .replace("Table " + table + "\n", "Table " + newName + "\n")
            .replace(" Required", "");
    }

    WorkFile w;
};

TEST_F(TabelasLivrosTest, CreatorsMakeTheChangeLogAndTheAnnexAsLaidOut)
{
    ASSERT_TRUE(CriarTabelaLivrosAlt(w.DBase));
    ASSERT_TRUE(CriarTabelaLivrosAnexo(w.DBase));
    EXPECT_EQ(w.layout("LivrosAlt").toStdString(),
              "Table LivrosAlt\n"
              "  Field ID Long 4\n"
              "  Field Proprietario Long 4\n"
              "  Field Exploracao Text 10 AllowZeroLength\n"
              "  Field Linha Long 4\n"
              "  Field Campo Text 255 AllowZeroLength\n"
              "  Field DtAlteracao Date 8\n"
              "  Field ValorAnt Text 255 AllowZeroLength\n"
              "  Field ValorPos Text 255 AllowZeroLength\n"
              "  Field Utilizador Text 50 AllowZeroLength\n"
              "  Field Obs Memo 0 AllowZeroLength\n"
              "  Index iChave (Proprietario, Exploracao, Linha, Campo, DtAlteracao) Required\n"
              "  Index iChave2 (Proprietario, Exploracao, Linha) Required\n"
              "  Index iChave3 (Proprietario, Exploracao, Linha, Campo) Required\n"
              "  Index PrimaryKey (ID) Primary Unique Required\n");
    std::string annex = "Table LivrosAnexo\n"
                        "  Field Proprietario Long 4\n"
                        "  Field Exploracao Text 10 AllowZeroLength\n"
                        "  Field Linha Long 4\n"
                        "  Field PremiosMachos1 Integer 2\n"
                        "  Field PremiosMachos2 Integer 2\n";
    // The annex has 2 male premium fields, then 10 cow premiums and 10 compensations, 25 Integer
    // fields in all before DtControlo.
    for (const char* prefix : {"PremiosVacas", "IndemComp"}) {
        for (int i = 1; i <= 10; ++i)
            annex += "  Field " + std::string(prefix) + std::to_string(i) + " Integer 2\n";
    }
    annex += "  Field DtControlo Date 8\n"
             "  Index PrimaryKey (Proprietario, Exploracao, Linha) Primary Unique Required\n";
    EXPECT_EQ(w.layout("LivrosAnexo").toStdString(), annex);
}

TEST_F(TabelasLivrosTest, CreatorReportsAnExistingTable)
{
    ASSERT_TRUE(CriarTabelaLivrosAlt(w.DBase));
    ScriptedMessages messages;
    // A second call on an existing LivrosAlt reports error 3010 and returns false.
    messages.expect("Ocorreu o erro 3010 ao criar a tabela LivrosAlt\r\n")
        .withTitle("E R R O")
        .withIcon(msg::Critical);
    EXPECT_FALSE(CriarTabelaLivrosAlt(w.DBase));
}

// The reason goes to the live book only; who and when to both.
TEST_F(TabelasLivrosTest, OlderBooksGetTheirDeletionFieldsAndDocumentIndexes)
{
    olderBook("Livros");
    olderBook("LivrosHST");
    ASSERT_TRUE(CriarTabelaLivrosAlt(w.DBase));
    runAll();
    // Both document indexes are plain: no primary, unique or required flag.
    const char* const indexes = "  Index iDocEntrada (EntDocumento)\n"
                                "  Index iDocSaida (SaiDocumento)\n";
    EXPECT_EQ(tail("Livros").toStdString(), std::string("  Field LinhaEliminada Integer 2\n"
                                                        "  Field LinhaEliminadaMotivo Text 255 "
                                                        "AllowZeroLength\n"
                                                        "  Field LinhaEliminadaUser Text 20 "
                                                        "AllowZeroLength\n"
                                                        "  Field LinhaEliminadaDt Date 8\n")
                                                + indexes);
    EXPECT_EQ(tail("LivrosHST").toStdString(),
              std::string("  Field LinhaEliminada Integer 2\n"
                          "  Field LinhaEliminadaUser Text 20 AllowZeroLength\n"
                          "  Field LinhaEliminadaDt Date 8\n")
                  + indexes);
    // The existing history row keeps its values, and the new user and date fields are NULL.
    EXPECT_EQ(w.rows("SELECT Auricular, EntDocumento, LinhaEliminadaUser, LinhaEliminadaDt "
                     "FROM LivrosHST"),
              QStringList{"PT1|0000001|<null>|<null>"});
}

// A work file of the program's version that lacks the history: the copy
// carries what the book has at that moment.
TEST_F(TabelasLivrosTest, MissingHistoriesAreCopiesOfTheLiveTables)
{
    olderBook("Livros");
    ASSERT_TRUE(CriarTabelaLivrosAlt(w.DBase));
    // The change log holds a row, yet its history copy must come out empty.
    w.exec("INSERT INTO LivrosAlt (ID, Proprietario, Exploracao, Linha, Campo, DtAlteracao) "
           "VALUES (1, 1, 'EXP1', 1, 'Sexo', '2005-01-01')");
    runAll();
    EXPECT_EQ(w.layout("LivrosAltHST"), copyOf("LivrosAlt", "LivrosAltHST"));
    EXPECT_EQ(w.layout("LivrosHST"), copyOf("Livros", "LivrosHST"));
    // The history made by the copy has the reason field, because the copy follows the step that
    // added it to Livros.
    EXPECT_TRUE(db::tableDef(w.DBase, "LivrosHST").field("LinhaEliminadaMotivo"));
    EXPECT_TRUE(w.rows("SELECT * FROM LivrosHST").isEmpty());
    EXPECT_TRUE(w.rows("SELECT * FROM LivrosAltHST").isEmpty());
}

TEST_F(TabelasLivrosTest, SecondRunReadsOnlyTheCatalogueAndChangesNothing)
{
    olderBook("Livros");
    ASSERT_TRUE(CriarTabelaLivrosAlt(w.DBase));
    runAll();
    const QString before = w.snapshot();
    EXPECT_EQ(w.dataTablesReadDuring([&] { runAll(); }).join(",").toStdString(), "");
    EXPECT_EQ(w.snapshot(), before);
}

TEST_F(TabelasLivrosTest, IndexAndFieldNamedInAnotherCaseCountAsPresent)
{
    olderBook("Livros");
    olderBook("LivrosHST");
    ASSERT_TRUE(CriarTabelaLivrosAlt(w.DBase));
    // A field and an index that already exist under upper-case names, with a different size and on
    // another field, must be left as they are.
    db::addField(w.DBase, "Livros", db::Field{"LINHAELIMINADAMOTIVO", db::FieldType::Text, 50});
    db::createIndex(w.DBase, "Livros", db::Index{"IDOCENTRADA", {{"Auricular", false}}});
    const qsizetype indexes = db::tableDef(w.DBase, "Livros").indexes.size();
    runAll();
    const db::TableDef livros = db::tableDef(w.DBase, "Livros");
    EXPECT_EQ(livros.field("LinhaEliminadaMotivo")->size, 50);
    EXPECT_EQ(livros.index("iDocEntrada")->fieldNames(), QStringList{"Auricular"});
    // Only iDocSaida is added. iDocEntrada is not rebuilt on EntDocumento.
    EXPECT_EQ(livros.indexes.size(), indexes + 1);  // iDocSaida
}

TEST_F(TabelasLivrosTest, FailedCopyIsReportedAndLeavesNoTable)
{
    olderBook("Livros");
    // A view named LivrosHST blocks the copy. The step shows "Erro: " under the title ERRO and
    // returns false.
    w.exec("CREATE VIEW LivrosHST AS SELECT 1 AS x");
    ScriptedMessages messages;
    messages.expect("Erro: ").withTitle("ERRO").withIcon(msg::Exclamation);
    EXPECT_FALSE(AdicionarTabelaLivrosHST(w.DBase));
    EXPECT_FALSE(w.exists("LivrosHST"));
}

// These steps catch nothing: the error reaches the caller, nothing changed.
TEST_F(TabelasLivrosTest, MissingBookPassesTheErrorOn)
{
    olderBook("Livros");
    EXPECT_THROW(AdicionarCampoLivrosLinhaEliminadaDt(w.DBase), db::Error);
    EXPECT_THROW(AdicionarIndicesLivrosHstDocumentos(w.DBase), db::Error);
    // Livros exists, yet it gets no date field when the history is missing.
    EXPECT_FALSE(db::tableDef(w.DBase, "Livros").field("LinhaEliminadaDt"));
    EXPECT_FALSE(w.exists("LivrosHST"));
}

}  // namespace
