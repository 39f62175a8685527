/*
 * Tests the Mod_CriarTabelas table creators against the schema::baseTable definitions, each on a
 * fresh database file. The creators array feeds EachCreator. It checks that the table is empty,
 * has its columns in order and its expected count, and ends with the primary key index. Text
 * fields must keep empty strings and the key must refuse repeats and nulls. Further tests check
 * that the array matches baseTables in order, and that a creator on an existing table, even one
 * named in another case, reports the error and changes nothing. TextSize checks the widest text a
 * fresh table accepts, and the last test checks that secondary indexes allow repeats and nulls.
 */
#include "data/schema/Mod_CriarTabelas.h"

#include "data/schema/BaseTables.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "tests/support/ScriptedMessages.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Creator = bool (*)(const db::Database&);

struct CreatorCase {
    const char* table;
    Creator creator;
    int fieldCount;  // as the table layouts count them
};

// Lets gtest print a case by its table name in failure output.
void PrintTo(const CreatorCase& c, std::ostream* os) { *os << c.table; }

class FreshFile : public ::testing::Test {
protected:
    // A new database file in a temporary directory for every test, so creators never meet an
    // earlier table.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        const QString path = dir_.filePath("test.db");
        db::createDatabaseFile(path);
        connection_.open(path);
    }

    db::Database database() { return db::Database(connection_); }

    // Column names come from the prepared SELECT without stepping, so this works on an empty
    // table.
    QStringList columnsInOrder(const QString& table)
    {
        db::Statement s(connection_, "SELECT * FROM " + db::Database::quote(table));
        QStringList names;
        for (int i = 0; i < s.columnCount(); ++i)
            names.append(s.columnName(i));
        return names;
    }

    int rowCount(const QString& table)
    {
        return connection_.scalar("SELECT count(*) FROM " + db::Database::quote(table)).toInt();
    }

    QTemporaryDir dir_;
    db::Connection connection_;
};

class EachCreator : public FreshFile, public ::testing::WithParamInterface<CreatorCase> {};

using namespace Mod_CriarTabelas;

// The order must equal that of schema::baseTables, since EveryBaseTableHasItsCreator compares
// ordered lists.
const CreatorCase creators[] = {
    {"Perfis", CriarTabelaPerfis, 3},
    {"Perfis1", CriarTabelaPerfis1, 4},
    {"Registo", CriarTabelaRegisto, 6},
    {"Tamanhos", CriarTabelaTamanhos, 6},
    {"Utilizadores", CriarTabelaUtilizadores, 5},
    {"Manutencoes", CriarTabelaManutencoes, 2},
    {"Animais", CriarTabelaAnimais, 30},
    {"AnimaisAcumAuto", CriarTabelaAnimaisAcumAuto, 6},
    {"AnimaisAcumLanc", CriarTabelaAnimaisAcumLanc, 7},
    {"AnimaisCalculosAutomaticos", CriarTabelaAnimaisCalculosAutomaticos, 7},
    {"AnimaisLancamentosDiarios", CriarTabelaAnimaisLancamentosDiarios, 8},
    {"Clientes", CriarTabelaClientes, 14},
    {"DiarioParque", CriarTabelaDiarioParque, 8},
    {"Exploracoes", CriarTabelaExploracoes, 22},
    {"ExploracoesAlt", CriarTabelaExploracoesAlt, 8},
    {"Fornecedores", CriarTabelaFornecedores, 14},
    {"Guias253", CriarTabelaGuias253, 15},
    {"Guias253L", CriarTabelaGuias253L, 4},
    {"Guias255", CriarTabelaGuias255, 8},
    {"Guias255L", CriarTabelaGuias255L, 11},
    {"Livros", CriarTabelaLivros, 30},
    {"LivrosAltHST", CriarTabelaLivrosAltHST, 10},
    {"LivrosHST", CriarTabelaLivrosHST, 30},
    {"Matadouros", CriarTabelaMatadouros, 13},
    {"Parques", CriarTabelaParques, 9},
    {"Proprietarios", CriarTabelaProprietarios, 13},
    {"TbAptidao", CriarTabelaTbAptidao, 3},
    {"TbCPO", CriarTabelaTbCPO, 2},
    {"TbProcessar", CriarTabelaTbProcessar, 3},
    {"TbRacas", CriarTabelaTbRacas, 3},
    {"TbCores", CriarTabelaTbCores, 3},
    {"TbSituacoes", CriarTabelaTbSituacoes, 3},
    {"TbTerritorio", CriarTabelaTbTerritorio, 16},
    {"TbTiposProducao", CriarTabelaTbTiposProducao, 3},
    {"Transportadores", CriarTabelaTransportadores, 15},
};

// A value of the field's type that fits it.
QVariant sample(const db::Field& field, int n)
{
    switch (field.type) {
    case db::FieldType::Text: return QString::number(n).left(field.size);
    case db::FieldType::Memo: return QString::number(n);
    case db::FieldType::Date: return QString("2024-01-%1").arg(n, 2, 10, QChar('0'));
    case db::FieldType::Double: return n + 0.5;
    default: return n;
    }
}

// One placeholder per field, in definition order, so a QVariantList built over def.fields lines up
// with it.
QString insertSql(const db::TableDef& def)
{
    QStringList names, marks;
    for (const db::Field& f : def.fields) {
        names.append(db::Database::quote(f.name));
        marks.append("?");
    }
    return QString("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(db::Database::quote(def.name), names.join(", "), marks.join(", "));
}

}  // namespace

TEST_P(EachCreator, BuildsItsTableEmptyWithTheFieldsInOrder)
{
    ScriptedMessages messages;  // none expected
    const db::TableDef& def = schema::baseTable(GetParam().table);

    ASSERT_TRUE(GetParam().creator(database()));

    // The file holds only the new table.
    EXPECT_EQ(db::tableNames(database()), QStringList{GetParam().table});
    EXPECT_EQ(rowCount(GetParam().table), 0);
    QStringList expected;
    for (const db::Field& f : def.fields)
        expected.append(f.name);
    EXPECT_EQ(columnsInOrder(GetParam().table), expected);
    // The definition's field count must also match the layouts' count, catching a field added or
    // dropped on either side.
    EXPECT_EQ(expected.size(), GetParam().fieldCount);
    // The definition read back from the file: the last index is the primary key named PrimaryKey,
    // and every earlier index is a plain index whose name starts with "i".
    const db::TableDef stored = db::tableDef(database(), GetParam().table);
    ASSERT_FALSE(stored.indexes.isEmpty());
    const db::Index& last = stored.indexes.last();
    EXPECT_EQ(last.name, "PrimaryKey");
    EXPECT_TRUE(last.primary && last.unique && last.required);
    for (qsizetype i = 0; i + 1 < stored.indexes.size(); ++i) {
        const db::Index& s = stored.indexes[i];
        EXPECT_TRUE(s.name.startsWith('i')) << s.name.toStdString();
        EXPECT_FALSE(s.primary || s.unique || s.required) << s.name.toStdString();
    }
}

TEST_P(EachCreator, KeepsEmptyTextsAndRefusesARepeatedOrNullKey)
{
    ASSERT_TRUE(GetParam().creator(database()));
    const db::TableDef& def = schema::baseTable(GetParam().table);
    const QStringList key = def.indexes.last().fieldNames();

    // Empty strings in every text field. The checks below show they come back as empty text, not
    // null.
    QVariantList row;
    for (const db::Field& f : def.fields) {
        const bool text = f.type == db::FieldType::Text || f.type == db::FieldType::Memo;
        row.append(text ? QVariant(QString("")) : sample(f, 1));
    }
    connection_.execute(insertSql(def), row);

    db::Statement read(connection_, "SELECT * FROM " + db::Database::quote(def.name));
    ASSERT_TRUE(read.step());
    for (int i = 0; i < def.fields.size(); ++i) {
        const db::Field& f = def.fields[i];
        if (f.type == db::FieldType::Text || f.type == db::FieldType::Memo) {
            EXPECT_FALSE(read.isNull(i)) << f.name.toStdString();
            EXPECT_EQ(read.value(i).toString(), "") << f.name.toStdString();
        }
    }

    // The same key again: refused, also when every other field differs.
    QVariantList again;
    for (const db::Field& f : def.fields)
        again.append(key.contains(f.name) ? row[def.fieldPosition(f.name)] : sample(f, 2));
    EXPECT_THROW(connection_.execute(insertSql(def), again), db::Error);

    // A Null in each key field in turn: refused.
    for (const QString& k : key) {
        QVariantList nullKey;
        for (const db::Field& f : def.fields)
            nullKey.append(f.name == k ? QVariant() : sample(f, 3));
        EXPECT_THROW(connection_.execute(insertSql(def), nullKey), db::Error) << k.toStdString();
    }
    EXPECT_EQ(rowCount(def.name), 1);
}

INSTANTIATE_TEST_SUITE_P(BaseTables, EachCreator, ::testing::ValuesIn(creators),
                         [](const auto& info) { return std::string(info.param.table); });

TEST_F(FreshFile, EveryBaseTableHasItsCreator)
{
    QStringList withCreator;
    for (const CreatorCase& c : creators)
        withCreator.append(c.table);
    QStringList described;
    for (const schema::BaseTable& t : schema::baseTables())
        described.append(t.definition.name);
    EXPECT_EQ(withCreator, described);
}

TEST_F(FreshFile, ACreatorOnAnExistingTableReportsTheErrorAndChangesNothing)
{
    ASSERT_TRUE(CriarTabelaProprietarios(database()));
    // A row that must survive the failing second creation.
    connection_.execute("INSERT INTO Proprietarios (Numero, Nome) VALUES (7, 'Ana')");
    const db::TableDef before = db::tableDef(database(), "Proprietarios");

    ScriptedMessages messages;
    // The message joins ErrTableExists with its description, under the title "E R R O", with OK
    // only and the critical icon.
    messages
        .expect(QString("Ocorreu o erro %1 ao criar a tabela Proprietarios\r\n%2")
                    .arg(db::ErrTableExists)
                    .arg(db::describe(db::ErrTableExists, "Proprietarios")))
        .exactly()
        .withTitle("E R R O")
        .withStyle(msg::OKOnly | msg::Critical);
    EXPECT_FALSE(CriarTabelaProprietarios(database()));

    EXPECT_EQ(rowCount("Proprietarios"), 1);
    EXPECT_EQ(connection_.scalar("SELECT Nome FROM Proprietarios WHERE Numero = 7").toString(), "Ana");
    const db::TableDef after = db::tableDef(database(), "Proprietarios");
    EXPECT_EQ(after.fields.size(), before.fields.size());
    EXPECT_EQ(after.indexes.size(), before.indexes.size());
}

TEST_F(FreshFile, ANameTakenInAnotherCaseCountsAsTaken)
{
    // A lower-case table already named tbcores makes the TbCores creator fail.
    connection_.executeScript("CREATE TABLE tbcores (x INTEGER)");
    ScriptedMessages messages;
    messages.expect("ao criar a tabela TbCores").withTitle("E R R O");
    EXPECT_FALSE(CriarTabelaTbCores(database()));
}

namespace {

struct SizeCase {
    const char* table;
    const char* field;
    int fits;  // longest text that the fresh table takes
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.table << '.' << c.field; }

class TextSize : public FreshFile, public ::testing::WithParamInterface<SizeCase> {};

}  // namespace

// The widths the fresh tables have before any structure upgrade widens them.
TEST_P(TextSize, TakesItsWidthAndRefusesOneCharacterMore)
{
    const db::TableDef& def = schema::baseTable(GetParam().table);
    ASSERT_TRUE(CriarTabela(database(), def));
    // The insert fills only the key fields and the tested field, which is moved last even when it
    // belongs to the key.
    QStringList columns = def.indexes.last().fieldNames();
    columns.removeAll(GetParam().field);
    columns.append(GetParam().field);
    const QString sql = QString("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(def.name, columns.join(", "),
                                 QStringList(QList<QString>(columns.size(), "?")).join(", "));
    // n = 1 and n = 2 give different key values, so the second insert fails on width, not on a
    // repeated key. For Livros.Sexo, with width 1, "b" is taken and "cc" is refused.
    const auto row = [&](int n, int length) {
        QVariantList values;
        for (qsizetype i = 0; i + 1 < columns.size(); ++i)
            values.append(sample(*def.field(columns[i]), n));
        values.append(QString(length, QChar('a' + n)));
        return values;
    };

    EXPECT_NO_THROW(connection_.execute(sql, row(1, GetParam().fits)));
    EXPECT_THROW(connection_.execute(sql, row(2, GetParam().fits + 1)), db::Error);
}

INSTANTIATE_TEST_SUITE_P(FreshWidths, TextSize,
                         ::testing::Values(SizeCase{"Livros", "Sexo", 1},
                                           SizeCase{"Animais", "Sexo", 5},
                                           SizeCase{"Animais", "Auricular", 16},
                                           SizeCase{"Guias253", "Numero", 7},
                                           SizeCase{"Guias253", "DestinoMatadouro", 10},
                                           SizeCase{"Clientes", "Marca", 8},
                                           SizeCase{"Matadouros", "Codigo", 10},
                                           SizeCase{"TbRacas", "Designacao", 45}),
                         [](const auto& info) {
                             return std::string(info.param.table) + "_" + info.param.field;
                         });

TEST_F(FreshFile, SecondaryIndexesTakeRepeatedValuesAndNulls)
{
    ASSERT_TRUE(CriarTabelaLivrosAltHST(database()));
    // Only ID is required: the history of the change log takes rows without
    // the book line's fields.
    connection_.execute("INSERT INTO LivrosAltHST (ID) VALUES (1)");
    connection_.execute("INSERT INTO LivrosAltHST (ID) VALUES (2)");
    // A second row repeats Linha and Auricular under another Numero and is accepted.
    ASSERT_TRUE(CriarTabelaGuias253L(database()));
    connection_.execute("INSERT INTO Guias253L (Numero, Linha, Auricular) VALUES ('A1', 1, 'PT1')");
    EXPECT_NO_THROW(
        connection_.execute("INSERT INTO Guias253L (Numero, Linha, Auricular) VALUES ('A2', 1, 'PT1')"));
    EXPECT_EQ(rowCount("LivrosAltHST"), 2);
}
