/*
 * Tests for the steps that create AnimaisAcumAuto and AnimaisAcumLanc already filled with totals
 * taken from the two detail tables, and for the step that creates Listagens and Listagens1. SetUp
 * creates the detail tables, and the helpers insert detail rows with the owner fixed at 1. runAll
 * runs the three steps in order. The tests check the layouts and the grouping and sums of each
 * totals table, and that a second run reads no data table. They also check that an existing table
 * is left alone, and that a fill refused through an SQLite authorizer (RefusedWrites) leaves no
 * table behind and lets the db::Error through.
 */
#include "data/upgrade/TabelasAcumulados.h"

#include "data/schema/Mod_CriarTabelas.h"
#include "platform/db/Error.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/WorkFile.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

using namespace mod_VerEstruturas;

class TabelasAcumuladosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT inside SetUp stops the test before its body if a detail table cannot be created.
        ASSERT_TRUE(Mod_CriarTabelas::CriarTabelaAnimaisCalculosAutomaticos(w.DBase));
        ASSERT_TRUE(Mod_CriarTabelas::CriarTabelaAnimaisLancamentosDiarios(w.DBase));
    }

    void runAll()
    {
        w.runSteps({AdicionarTabelaAnimaisAcumAuto,
                    AdicionarTabelaAnimaisAcumLanc,
                    AdicionarTabelasListagens});
    }

    // The owner and Parque are fixed at 1; the values are bound in order as holding, day, tag,
    // peso and custo.
    void calculation(const QString& tag, const QString& holding, const QString& day, double peso,
                     double custo)
    {
        w.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, DtCalculo, "
               "Auricular, Parque, Peso, CustoAdmin) VALUES (1, ?, ?, ?, 1, ?, ?)",
               {holding, day, tag, peso, custo});
    }

    // The owner is fixed at 1 and the holding at EXP1, so postings differ only in tag, pen, day
    // and costs.
    void posting(const QString& tag, int pen, const QString& day, double extras, double feed)
    {
        w.exec("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, "
               "DtLancamento, Auricular, CustoExtras, CustoAlimentacao) "
               "VALUES (1, 'EXP1', ?, ?, ?, ?, ?)",
               {pen, day, tag, extras, feed});
    }

    WorkFile w;
};

TEST_F(TabelasAcumuladosTest, CreatesTheFourTablesAsLaidOut)
{
    runAll();
    // The totals tables have primary keys without Required, unlike the two listing tables below.
    EXPECT_EQ(w.layout("AnimaisAcumAuto").toStdString(),
              "Table AnimaisAcumAuto\n"
              "  Field Auricular Text 16 AllowZeroLength\n"
              "  Field Proprietario Long 4\n"
              "  Field Exploracao Text 10 AllowZeroLength\n"
              "  Field DtCalculo Date 8\n"
              "  Field CustoAdmin Double 8\n"
              "  Field PesoEstimado Double 8\n"
              "  Index PrimaryKey (Auricular, Proprietario, Exploracao) Primary Unique\n");
    EXPECT_EQ(w.layout("AnimaisAcumLanc").toStdString(),
              "Table AnimaisAcumLanc\n"
              "  Field Auricular Text 16 AllowZeroLength\n"
              "  Field Proprietario Long 4\n"
              "  Field Exploracao Text 10 AllowZeroLength\n"
              "  Field Parque Long 4\n"
              "  Field DtCalculo Date 8\n"
              "  Field CustoAlimentacao Double 8\n"
              "  Field CustoExtras Double 8\n"
              "  Index PrimaryKey (Auricular, Proprietario, Exploracao, Parque) Primary Unique\n");
    EXPECT_EQ(w.layout("Listagens").toStdString(),
              "Table Listagens\n"
              "  Field Numero Long 4\n"
              "  Field Nome Text 100 AllowZeroLength\n"
              "  Field Letra Text 50 AllowZeroLength\n"
              "  Field Linhas Integer 2\n"
              "  Field Tamanho Double 8\n"
              "  Field Utilizador Text 50 AllowZeroLength\n"
              "  Field DtCriacao Date 8\n"
              "  Index PrimaryKey (Numero) Primary Unique Required\n");
    EXPECT_EQ(w.layout("Listagens1").toStdString(),
              "Table Listagens1\n"
              "  Field Numero Long 4\n"
              "  Field Campo Text 100 AllowZeroLength\n"
              "  Field Ordem Integer 2\n"
              "  Field Cabecalho Text 100 AllowZeroLength\n"
              "  Field LimInferior Text 30 AllowZeroLength\n"
              "  Field LimSuperior Text 100 AllowZeroLength\n"
              "  Field Formula Text 255 AllowZeroLength\n"
              "  Field Decimais Integer 2\n"
              "  Field Imprimir Integer 2\n"
              "  Field Somatorio Integer 2\n"
              "  Field TipoDados Integer 2\n"
              "  Field Primario Integer 2\n"
              "  Field Tratado Integer 2\n"
              "  Index PrimaryKey (Numero, Campo) Primary Unique Required\n");
}

// One row per animal, owner and holding: the latest date and the sums.
TEST_F(TabelasAcumuladosTest, CalculationTotalsPerAnimalAndHolding)
{
    calculation("PT1", "EXP1", "2005-01-01", 300, 1.5);
    calculation("PT1", "EXP1", "2005-01-03", 302, 1.5);
    // The lower-case tag is counted with PT1: for PT1 on EXP1, CustoAdmin is 1.5 + 1.5 + 1.0 = 4
    // and PesoEstimado 300 + 302 + 301 = 903.
    calculation("pt1", "EXP1", "2005-01-02", 301, 1.0);
    calculation("PT1", "EXP2", "2005-02-01", 400, 2.0);
    calculation("PT2", "EXP1", "2005-01-01", 250, 0.5);
    EXPECT_TRUE(AdicionarTabelaAnimaisAcumAuto(w.DBase));
    // DtCalculo is the latest date, 2005-01-03, not the date of the last row inserted, and the
    // same tag on EXP2 is a separate row.
    EXPECT_EQ(w.rows("SELECT Auricular, Proprietario, Exploracao, DtCalculo, CustoAdmin, "
                     "PesoEstimado FROM AnimaisAcumAuto ORDER BY Auricular, Exploracao"),
              (QStringList{"PT1|1|EXP1|2005-01-03|4|903", "PT1|1|EXP2|2005-02-01|2|400",
                           "PT2|1|EXP1|2005-01-01|0.5|250"}));
}

TEST_F(TabelasAcumuladosTest, PostingTotalsPerAnimalAndPen)
{
    posting("PT1", 1, "2005-01-01", 1, 10);
    posting("PT1", 1, "2005-01-05", 2, 20);
    // Pen 1 sums feed 10 + 20 = 30 and extras 1 + 2 = 3 with the latest date 2005-01-05, while pen
    // 2 makes its own row.
    posting("PT1", 2, "2005-01-06", 4, 40);
    EXPECT_TRUE(AdicionarTabelaAnimaisAcumLanc(w.DBase));
    EXPECT_EQ(w.rows("SELECT Auricular, Proprietario, Exploracao, Parque, DtCalculo, "
                     "CustoAlimentacao, CustoExtras FROM AnimaisAcumLanc ORDER BY Parque"),
              (QStringList{"PT1|1|EXP1|1|2005-01-05|30|3", "PT1|1|EXP1|2|2005-01-06|40|4"}));
}

TEST_F(TabelasAcumuladosTest, EmptyDetailGivesAnEmptyTotalsTable)
{
    runAll();
    // With empty detail the tables still exist, empty, rather than being skipped.
    EXPECT_TRUE(w.rows("SELECT * FROM AnimaisAcumAuto").isEmpty());
    EXPECT_TRUE(w.rows("SELECT * FROM AnimaisAcumLanc").isEmpty());
}

TEST_F(TabelasAcumuladosTest, SecondRunReadsOnlyTheCatalogueAndChangesNothing)
{
    calculation("PT1", "EXP1", "2005-01-01", 300, 1.5);
    posting("PT1", 1, "2005-01-01", 1, 10);
    const QStringList firstRead = w.dataTablesReadDuring([&] { runAll(); });
    // The first run has to read the detail table to fill the totals.
    EXPECT_TRUE(firstRead.contains("AnimaisCalculosAutomaticos"));  // the probe sees fills
    calculation("PT1", "EXP1", "2005-01-02", 301, 1.5);  // kept up to date elsewhere
    const QString before = w.snapshot();
    // Once the tables exist nothing is read, and the new 2005-01-02 row is not added to the
    // totals, so the snapshot stays the same.
    EXPECT_EQ(w.dataTablesReadDuring([&] { runAll(); }).join(",").toStdString(), "");
    EXPECT_EQ(w.snapshot(), before);
}

TEST_F(TabelasAcumuladosTest, ExistingTotalsTableGetsNothingAdded)
{
    ASSERT_TRUE(Mod_CriarTabelas::CriarTabelaAnimaisAcumLanc(w.DBase));
    posting("PT1", 1, "2005-01-01", 1, 10);
    // The table already exists, so the posting row is not summed into it and it stays empty.
    EXPECT_TRUE(AdicionarTabelaAnimaisAcumLanc(w.DBase));
    EXPECT_TRUE(w.rows("SELECT * FROM AnimaisAcumLanc").isEmpty());
}

// Refuses, while it lives, every row written into one table, as an engine
// failure in the middle of a step would.
class RefusedWrites {
public:
    RefusedWrites(WorkFile& file, const char* table) : file_(file), table_(table)
    {
        // The authorizer is set on the raw SQLite handle of the file's connection, and the object
        // is passed as context so check can reach the table name.
        sqlite3_set_authorizer(file_.connection.handle(), &RefusedWrites::check, this);
    }
    // Clearing the authorizer on destruction confines the refusal to the object's scope.
    ~RefusedWrites() { sqlite3_set_authorizer(file_.connection.handle(), nullptr, nullptr); }

private:
    // For SQLITE_INSERT, SQLite passes the table name as the first string, so only inserts into
    // that exact table are denied and every other action is allowed.
    static int check(void* self, int action, const char* table, const char*, const char*,
                     const char*)
    {
        const auto* refused = static_cast<RefusedWrites*>(self);
        return action == SQLITE_INSERT && table && QString(table) == refused->table_ ? SQLITE_DENY
                                                                                      : SQLITE_OK;
    }

    WorkFile& file_;
    // Compared case-sensitively with the name SQLite reports.
    QString table_;
};

// The table and its fill are one: a failed fill leaves no empty totals table
// that later starts would take as done.
TEST_F(TabelasAcumuladosTest, FailedFillLeavesNoTableAndPassesTheErrorOn)
{
    calculation("PT1", "EXP1", "2005-01-01", 300, 1.5);
    const QString before = w.snapshot();
    {
        RefusedWrites refused(w, "AnimaisAcumAuto");
        // The step does not catch the error, and the test expects the db::Error to reach the
        // caller.
        EXPECT_THROW(AdicionarTabelaAnimaisAcumAuto(w.DBase), db::Error);
    }
    // An identical snapshot means the totals table created just before the refused fill is gone as
    // well.
    EXPECT_EQ(w.snapshot(), before);

    // With the authorizer removed, the same call creates and fills the table, giving PT1 with
    // PesoEstimado 300.
    EXPECT_TRUE(AdicionarTabelaAnimaisAcumAuto(w.DBase));
    EXPECT_EQ(w.rows("SELECT Auricular, PesoEstimado FROM AnimaisAcumAuto"),
              QStringList{"PT1|300"});
}

TEST_F(TabelasAcumuladosTest, OnlyTheMissingListingTableIsCreated)
{
    // A one-column table named in lower case counts as Listagens, and its layout must stay exactly
    // as it is.
    w.exec("CREATE TABLE listagens (Numero INTEGER)");
    const QString before = w.layout("listagens");
    EXPECT_TRUE(AdicionarTabelasListagens(w.DBase));
    EXPECT_EQ(w.layout("Listagens"), before);
    EXPECT_TRUE(w.exists("Listagens1"));
}

TEST_F(TabelasAcumuladosTest, LowerLimitHoldsThirtyCharactersAndUpperAHundred)
{
    runAll();
    const QString insert = "INSERT INTO Listagens1 (Numero, Campo, LimInferior, LimSuperior) "
                           "VALUES (1, ?, ?, ?)";
    // 30 characters fit LimInferior and 100 fit LimSuperior.
    w.exec(insert, {"A", QString(30, 'x'), QString(100, 'y')});
    // One more character than LimInferior holds makes the insert throw.
    EXPECT_THROW(w.exec(insert, {"B", QString(31, 'x'), ""}), db::Error);
}

TEST_F(TabelasAcumuladosTest, ListingCreatorReportsItsFailure)
{
    // A view already named Listagens1 makes that table's creation fail.
    w.exec("CREATE VIEW Listagens1 AS SELECT 1 AS x");
    ScriptedMessages messages;
    messages.expect(" ao criar a tabela Listagens1\r\n")
        .withTitle("E R R O")
        .withIcon(msg::Critical);
    // The step still answers true after showing the error, and Listagens is created anyway.
    EXPECT_TRUE(AdicionarTabelasListagens(w.DBase));
    EXPECT_TRUE(w.exists("Listagens"));
}

}  // namespace
