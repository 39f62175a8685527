/*
 * Tests the partner steps on tables made from the base layouts. They widen Marca in Clientes and
 * Fornecedores and Codigo in Matadouros to 20 characters, and add CPOInt and Pais to all three
 * tables. runAll calls the nine steps in a fixed order and ignores their results. The tests check
 * the written-out postal code built from TbCPO, and that widening keeps every value, the key and
 * its case rule. They also check that a rerun changes nothing and that a failing step reports and
 * leaves no field.
 */
#include "data/upgrade/TabelasParceiros.h"

#include "data/schema/BaseTables.h"
#include "data/schema/TableBuilders.h"
#include "data/upgrade/TableLayout.h"
#include "platform/db/Schema.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/WorkFile.h"

#include <gtest/gtest.h>

using namespace mod_VerEstruturas;

namespace {

// Results are ignored here. Tests that need a step's answer call that step directly.
void runAll(WorkFile& f)
{
    AlargarCampoFornecedoresMarca(f.DBase);
    AdicionarCampoFornecedoresCPOInt(f.DBase);
    AdicionarCampoFornecedoresPais(f.DBase);
    AlargarCampoClientesMarca(f.DBase);
    AdicionarCampoClientesCPOInt(f.DBase);
    AdicionarCampoClientesPais(f.DBase);
    AlargarCampoMatadourosCodigo(f.DBase);
    AdicionarCampoMatadourosCPOInt(f.DBase);
    AdicionarCampoMatadourosPais(f.DBase);
}

void makePartners(WorkFile& f)
{
    // Base layouts for the three partner tables, plus the postal-code table TbCPO that supplies
    // the place names.
    for (const char* table : {"Clientes", "Fornecedores", "Matadouros", "TbCPO"})
        db::createTable(f.DBase, schema::baseTable(table));
}

}  // namespace

TEST(TabelasParceiros, PostalCodeIsWrittenOutWithItsPlaceName)
{
    WorkFile f;
    makePartners(f);
    // TbCPO rows cover a plain name, a code below a million, a null name and a 99-character name.
    f.exec("INSERT INTO TbCPO (Codigo, Designacao) VALUES (7000123, 'ÉVORA'), (123456, 'Lisboa'),"
           " (2000001, NULL), (3000001, ?)",
           {QString(99, 'x')});
    struct Case {
        int numero;
        QVariant cpo;
        QString expected;
    };
    // CPO 7000123 becomes "7000-123 ÉVORA": the last three digits follow a dash and the rest is
    // padded to four, so 123456 gives "0123-456". A code missing from TbCPO or a null CPO leaves
    // CPOInt null, and a null name leaves a trailing space. The long name is cut to 100 characters
    // in all: 9 for the code and space, then 91 of the name.
    const Case cases[] = {
        {1, 7000123, "7000-123 ÉVORA"},
        {2, 123456, "0123-456 Lisboa"},
        {3, 9999999, "<null>"},     // not in TbCPO
        {4, QVariant(), "<null>"},  // no postal code
        {5, 2000001, "2000-001 "},  // no place name
        {6, 3000001, "3000-001 " + QString(91, 'x')},  // cut to the field's size
    };
    for (const char* table : {"Clientes", "Fornecedores"}) {
        for (const Case& c : cases)
            f.exec(QString("INSERT INTO %1 (Numero, CPO) VALUES (?, ?)").arg(table),
                   {c.numero, c.cpo});
    }
    f.exec("INSERT INTO Matadouros (Codigo, CPO) VALUES ('M1', 7000123)");

    runAll(f);

    for (const char* table : {"Clientes", "Fornecedores"}) {
        for (const Case& c : cases)
            EXPECT_EQ(f.rows(QString("SELECT CPOInt, Pais FROM %1 WHERE Numero = ?").arg(table),
                             {c.numero}),
                      QStringList(c.expected + "|1"))
                << table << " " << c.numero;
    }
    EXPECT_EQ(f.rows("SELECT CPOInt, Pais FROM Matadouros"), QStringList({"7000-123 ÉVORA|1"}));
}

TEST(TabelasParceiros, MarksAndCodesWidenKeepingEveryValue)
{
    WorkFile f;
    makePartners(f);
    // A null mark and an empty mark check that widening keeps both apart.
    f.exec("INSERT INTO Clientes (Numero, Marca) VALUES (1, 'ABC12345'), (2, NULL), (3, '')");
    f.exec("INSERT INTO Matadouros (Codigo, Nome) VALUES ('PT12345678', 'Um'), ('X', 'Dois')");

    runAll(f);

    const db::TableDef clientes = db::tableDef(f.DBase, "Clientes");
    const db::Field* marca = clientes.field("Marca");
    EXPECT_EQ(marca->size, 20);
    EXPECT_TRUE(marca->allowZeroLength);
    EXPECT_EQ(f.rows("SELECT Numero, Marca FROM Clientes ORDER BY Numero"),
              QStringList({"1|ABC12345", "2|<null>", "3|"}));
    // The mark is made again after the table's fields, before the added ones.
    EXPECT_EQ(f.fieldNames("Fornecedores").mid(12), QStringList({"Obs", "Marca", "CPOInt", "Pais"}));

    const db::TableDef matadouros = db::tableDef(f.DBase, "Matadouros");
    EXPECT_EQ(matadouros.fields.first().name, "Codigo");
    EXPECT_EQ(matadouros.fields.first().size, 20);
    EXPECT_EQ(matadouros.index("PrimaryKey")->fieldNames(), QStringList({"Codigo"}));
    EXPECT_TRUE(matadouros.index("PrimaryKey")->primary);
    EXPECT_EQ(f.rows("SELECT Codigo, Nome FROM Matadouros ORDER BY Codigo"),
              QStringList({"PT12345678|Um", "X|Dois"}));
    // A 20-character code now fits the widened key.
    f.exec("INSERT INTO Matadouros (Codigo) VALUES ('12345678901234567890')");
    // "x" clashes with the existing "X", so the rebuilt key still ignores case.
    EXPECT_THROW(f.exec("INSERT INTO Matadouros (Codigo) VALUES ('x')"), db::Error);

    // A second run over widened tables leaves the snapshot unchanged.
    const QString once = f.snapshot();
    runAll(f);
    EXPECT_EQ(f.snapshot(), once);
}

TEST(TabelasParceiros, OnlyASizeOfTwentyIsLeftAlone)
{
    // Sizes 8 and 30 are both remade to 20, and the field then sits last in the table. Only a
    // field already of size 20 stays where it was.
    for (const int size : {8, 20, 30}) {
        WorkFile f;
        db::TableDef layout = schema::baseTable("Clientes");
        layout.fields[layout.fieldPosition("Marca")].size = size;
        db::createTable(f.DBase, layout);
        f.exec("INSERT INTO Clientes (Numero, Marca) VALUES (1, 'M')");

        EXPECT_TRUE(AlargarCampoClientesMarca(f.DBase));

        const db::TableDef after = db::tableDef(f.DBase, "Clientes");
        EXPECT_EQ(after.field("Marca")->size, 20) << size;
        EXPECT_EQ(after.fields.last().name == "Marca", size != 20) << size;
        EXPECT_EQ(f.rows("SELECT Marca FROM Clientes"), QStringList({"M"})) << size;
    }
}

// A field of that name made elsewhere is no reason to fail at every start:
// the widening needs no working field, and leaves it alone.
TEST(TabelasParceiros, ForeignWorkingFieldDoesNotStopTheWidening)
{
    WorkFile f;
    db::TableDef layout = schema::baseTable("Fornecedores");
    layout.fields.append(schema::text("TMP_Marca", 20));
    db::createTable(f.DBase, layout);
    f.exec("INSERT INTO Fornecedores (Numero, Marca, TMP_Marca) VALUES (1, 'A', 'nota')");

    EXPECT_TRUE(AlargarCampoFornecedoresMarca(f.DBase));

    // Both values survive: the widening neither fails on nor writes into the existing TMP_Marca
    // field.
    EXPECT_EQ(f.rows("SELECT Marca, TMP_Marca FROM Fornecedores"), QStringList({"A|nota"}));
}

TEST(TabelasParceiros, FailedStepReportsWithItsLabelsAndChangesNothing)
{
    WorkFile f;
    makePartners(f);
    f.exec("INSERT INTO Clientes (Numero) VALUES (1)");
    // The temporary trigger aborts any update that sets Pais, so filling the newly added field
    // fails.
    f.exec("CREATE TEMP TRIGGER falha BEFORE UPDATE ON main.Clientes"
           " WHEN NEW.Pais IS NOT NULL BEGIN SELECT RAISE(ABORT, 'falha'); END");
    ScriptedMessages messages;
    // Two messages are expected in order: first the one for Clientes, then the one for Matadouros.
    messages.expect("Reestruturação da Tabela de Clientes (País)!...\r\n\r\nOcorreu o erro ")
        .withTitle("E R R O")
        .withStyle(msg::OKOnly | msg::Information);
    messages.expect("Reestruturação da Tabela de Matadouros (Código)!...\r\n\r\nOcorreu o erro 3265");

    EXPECT_FALSE(AdicionarCampoClientesPais(f.DBase));
    // The failed step takes its new field away again, so Pais is absent.
    EXPECT_EQ(db::tableDef(f.DBase, "Clientes").field("Pais"), nullptr);

    // Matadouros is remade without its first field, Codigo, and without indexes, so the widening
    // step has no code field to work on and fails.
    db::TableDef noCode = schema::baseTable("Matadouros");
    noCode.name = "Matadouros";
    noCode.fields.removeFirst();
    noCode.indexes.clear();
    db::dropTable(f.DBase, "Matadouros");
    db::createTable(f.DBase, noCode);
    EXPECT_FALSE(AlargarCampoMatadourosCodigo(f.DBase));
}
