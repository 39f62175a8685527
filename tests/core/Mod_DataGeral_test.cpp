/*
 * Tests for the database helpers against a fresh file database created for each test. They cover
 * copying a table's structure with or without its indexes, and case-insensitive checks for tables
 * and queries. They also cover stripping a dotted prefix, counting records without moving the
 * cursor, telling whether a recordset sits on a current record, and building field lists. SetUp
 * builds a Livros table with a long, a text and a memo field, a secondary index and a two-field
 * primary key. fill adds rows keyed 1 to n.
 */
#include "core/Mod_DataGeral.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "tests/support/ScriptedMessages.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Mod_DataGeral;

namespace {

class DataGeralTest : public ::testing::Test {
protected:
    // The file lives in the temporary directory, so each test starts from an empty database;
    // options.create lets open make the file.
    void SetUp() override
    {
        db::Connection::Options options;
        options.create = true;
        connection.open(dir.filePath("a.db"), options);
        db::TableDef livros;
        livros.name = "Livros";
        // The fourth value of a field entry comes back as allowZeroLength in the copy test; the
        // flags on PrimaryKey make it the index that primaryKey() returns.
        livros.fields = {{"Proprietario", db::FieldType::Long, 4},
                         {"Exploracao", db::FieldType::Text, 10, true},
                         {"Obs", db::FieldType::Memo, 0, true}};
        livros.indexes = {{"iExploracao", {{"Exploracao"}}},
                          {"PrimaryKey", {{"Proprietario"}, {"Exploracao"}}, true, true, true}};
        db::createTable(base, livros);
    }

    // Rows get Proprietario 1, 2, … and the same Exploracao 'E'; they stay distinct only because
    // the primary key spans both fields.
    void fill(int rows)
    {
        for (int i = 1; i <= rows; ++i)
            connection.execute("INSERT INTO Livros VALUES(?, 'E', NULL)", {i});
    }

    // Member order matters: dir exists before the connection opens a file inside it and is
    // destroyed after it, and base refers to connection, so it must be declared after it.
    QTemporaryDir dir;
    db::Connection connection;
    db::Database base{connection};
};

TEST_F(DataGeralTest, StructureCopyTakesFieldsAndOptionallyIndexes)
{
    // The name is passed by reference; the copy strips "Prefixo." and writes the bare name back
    // into nome.
    QString nome = "Prefixo.LivrosHST";
    ASSERT_TRUE(CopiarEstruturaTabela(base, base, "Livros", nome, true));
    EXPECT_EQ(nome, "LivrosHST");
    const auto copia = db::tableDef(base, "LivrosHST");
    ASSERT_EQ(copia.fields.size(), 3);
    EXPECT_EQ(copia.fields[1].type, db::FieldType::Text);
    EXPECT_EQ(copia.fields[1].size, 10);
    EXPECT_TRUE(copia.fields[1].allowZeroLength);
    EXPECT_EQ(copia.fields[0].type, db::FieldType::Long);
    ASSERT_NE(copia.primaryKey(), nullptr);
    EXPECT_EQ(copia.primaryKey()->fieldNames(), QStringList({"Proprietario", "Exploracao"}));
    EXPECT_NE(copia.index("iExploracao"), nullptr);

    QString semIndices = "LivrosSem";
    ASSERT_TRUE(CopiarEstruturaTabela(base, base, "Livros", semIndices, false));
    EXPECT_TRUE(db::tableDef(base, "LivrosSem").indexes.isEmpty());
}

TEST_F(DataGeralTest, StructureCopyOntoAnExistingNameChangesNothing)
{
    fill(2);
    QString nome = "LIVROS";
    // "LIVROS" matches the existing table regardless of case, so the copy fails and the two
    // existing rows are untouched.
    EXPECT_FALSE(CopiarEstruturaTabela(base, base, "Livros", nome, true));
    EXPECT_EQ(connection.scalar("SELECT count(*) FROM Livros").toInt(), 2);
}

TEST_F(DataGeralTest, StructureCopyOfAMissingTableReportsTheError)
{
    ScriptedMessages messages;
    // Copying a missing table must show one error message titled "ERRO", and no table named Copia
    // may be left behind.
    messages.expect("Erro: ").withTitle("ERRO");
    QString nome = "Copia";
    EXPECT_FALSE(CopiarEstruturaTabela(base, base, "NaoExiste", nome, true));
    EXPECT_FALSE(ExisteTabela(base, "Copia"));
}

TEST_F(DataGeralTest, ExistenceTestsIgnoreCase)
{
    EXPECT_TRUE(ExisteTabela(base, "livros"));
    EXPECT_FALSE(ExisteTabela(base, "Outra"));
    EXPECT_FALSE(ExisteConsulta(base, "qLivros"));
    // Deleting a query that does not exist returns false instead of failing.
    EXPECT_FALSE(EliminarConsulta(base, "qLivros"));
    db::createView(base, "qLivros", "SELECT * FROM Livros");
    EXPECT_TRUE(ExisteConsulta(base, "QLIVROS"));
    EXPECT_TRUE(EliminarConsulta(base, "qlivros"));
    EXPECT_FALSE(ExisteConsulta(base, "qLivros"));
}

TEST_F(DataGeralTest, NameWithoutPrefix)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"a.b", "b"}, {"a.b.c", "b.c"}, {"abc", "abc"}, {"", ""}, {".x", "x"}};
    for (const auto& c : cases) {
        QString nome = c.in;
        EXPECT_EQ(NomeSemPrefixo(nome), c.out) << c.in;
        EXPECT_EQ(nome, c.out);
    }
}

TEST_F(DataGeralTest, CountLeavesTheCursorWhereItWas)
{
    fill(5);
    auto rs = db::Recordset::openDynaset(base, "SELECT * FROM Livros ORDER BY Proprietario");
    // Leaves the cursor on the second row (Proprietario 2), so the count must restore it
    // afterwards.
    rs.moveNext();
    EXPECT_EQ(ContarRegistos(rs), 5);
    EXPECT_EQ(rs.value("Proprietario").toInt(), 2);
}

TEST_F(DataGeralTest, CurrentRecordStates)
{
    auto vazio = db::Recordset::openTable(base, "Livros");
    // A table with no rows has no current record.
    EXPECT_FALSE(TemRegistoActual(vazio));

    fill(2);
    auto rs = db::Recordset::openTable(base, "Livros");
    EXPECT_TRUE(TemRegistoActual(rs));
    rs.edit();
    // Editing keeps a current record, but a pending addNew does not; past the end (moveLast then
    // moveNext) and before the start (moveFirst then movePrevious) count as no record.
    EXPECT_TRUE(TemRegistoActual(rs));
    rs.cancelUpdate();
    rs.addNew();
    EXPECT_FALSE(TemRegistoActual(rs));
    rs.cancelUpdate();
    rs.moveLast();
    rs.moveNext();
    EXPECT_FALSE(TemRegistoActual(rs));
    rs.moveFirst();
    rs.movePrevious();
    EXPECT_FALSE(TemRegistoActual(rs));
}

TEST_F(DataGeralTest, FieldLists)
{
    const auto livros = db::tableDef(base, "Livros");
    EXPECT_EQ(ListaCampos(livros, false, false), "Proprietario, Exploracao, Obs");
    // true/true brackets the table and field names, true/false qualifies them without brackets,
    // and a definition with no fields gives empty text.
    EXPECT_EQ(ListaCampos(livros, true, true),
              "[Livros].[Proprietario], [Livros].[Exploracao], [Livros].[Obs]");
    EXPECT_EQ(ListaCampos(livros, true, false), "Livros.Proprietario, Livros.Exploracao, Livros.Obs");
    EXPECT_EQ(ListaCampos(db::TableDef{}, true, true), "");
}

}  // namespace
