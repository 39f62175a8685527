/*
 * Tests the three table passes of `mod_VerEstruturas`. Each pass creates the tables its data file
 * lacks and leaves tables already present untouched. When a creation fails, the pass still tries
 * the remaining tables, reports each failure and returns false. Every case starts from an empty
 * `WorkFile`, and `baseNames` lists the tables `schema::baseTablesOf` defines for a data file, to
 * compare with what a pass made.
 */
#include "data/upgrade/mod_VerEstruturas.h"

#include "data/schema/BaseTables.h"
#include "platform/db/Schema.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/WorkFile.h"

#include <gtest/gtest.h>

using namespace mod_VerEstruturas;

namespace {

// The sort ignores case, so the comparison depends neither on the order `tableNames` returns nor
// on the case of a name.
QStringList sorted(QStringList names)
{
    names.sort(Qt::CaseInsensitive);
    return names;
}

QStringList baseNames(schema::DataFile file)
{
    QStringList names;
    for (const db::TableDef& def : schema::baseTablesOf(file))
        names << def.name;
    return names;
}

}  // namespace

TEST(VerificarTabelas, EachPassCreatesItsFilesMissingTables)
{
    struct Case {
        bool (*pass)(const db::Database&);
        schema::DataFile file;
        QStringList extra;
    };
    // The work file gets two tables beyond its base list, LivrosAlt and LivrosAnexo, which the
    // expected names must add.
    const Case cases[] = {
        {VerificarTabelasDados, schema::DataFile::Work, {"LivrosAlt", "LivrosAnexo"}},
        {VerificarTabelasUtilizadores, schema::DataFile::Users, {}},
        {VerificarTabelasGlobais, schema::DataFile::Globals, {}},
    };
    for (const Case& c : cases) {
        // A new file for each case, so one pass never sees the tables another made.
        WorkFile f;
        ScriptedMessages messages;

        EXPECT_TRUE(c.pass(f.DBase));

        EXPECT_EQ(sorted(db::tableNames(f.DBase)), sorted(baseNames(c.file) + c.extra));
        // A second pass over a complete file must change neither the structure nor any row, which
        // comparing the two snapshots shows.
        const QString once = f.snapshot();
        EXPECT_TRUE(c.pass(f.DBase));
        EXPECT_EQ(f.snapshot(), once);
    }
}

TEST(VerificarTabelas, PassLeavesPresentTablesAlone)
{
    WorkFile f;
    // Clientes is made with its last field missing, as an older file would have it, and given a
    // row.
    db::TableDef older = schema::baseTable("Clientes");
    older.fields.removeLast();
    db::createTable(f.DBase, older);
    f.exec("INSERT INTO Clientes (Numero) VALUES (1)");

    EXPECT_TRUE(VerificarTabelasDados(f.DBase));

    // The pass neither adds the missing field nor drops the row.
    EXPECT_EQ(db::tableDef(f.DBase, "Clientes").fields.size(), older.fields.size());
    EXPECT_EQ(f.rows("SELECT Numero FROM Clientes"), QStringList({"1"}));
}

// Both failing creators are tried and tell their own failure; the pass says
// false once; every other table is made.
TEST(VerificarTabelas, FailedCreationsAreAllAttemptedAndMakeThePassFail)
{
    WorkFile f;
    // Views take the names of two tables, so creating those two tables fails.
    db::createView(f.DBase, "Clientes", "SELECT 1 AS x");
    db::createView(f.DBase, "TbCores", "SELECT 1 AS x");
    ScriptedMessages messages;
    messages.expect("ao criar a tabela Clientes").withTitle("E R R O");
    messages.expect("ao criar a tabela TbCores").withTitle("E R R O");

    EXPECT_FALSE(VerificarTabelasDados(f.DBase));

    // The work pass makes 31 tables in an empty file; less the two blocked by views, 29 are left.
    EXPECT_EQ(db::tableNames(f.DBase).size(), 31 - 2);
    EXPECT_TRUE(f.exists("Transportadores"));
}
