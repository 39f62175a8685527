/*
 * Tests the db schema layer against a real SQLite file. Each test gets a fresh file from SetUp and
 * builds tables from TableDef values made with the small field and index builders. It then calls
 * createTable, rebuildTable, addField, dropField, the index, view and property functions, and
 * checks the error numbers they raise and what is left in the file. The fixture's insert helper
 * turns thrown errors into numbers through errorNumberOf, so the enforcement cases read as tables
 * of value and expected code. dump collects the schema SQL, four catalogue tables and the rows
 * with their rowids, so comparing dumps shows whether a refused or repeated change left any trace.
 */
#include "platform/db/Schema.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/db/Workspace.h"
#include "tests/support/ErrorNumber.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using db::FieldType;

// Sets only name, type, size and allowZeroLength, and leaves every other Field member at its
// default. Tests set required afterwards by hand. The default size of 0 suits non-text types, but
// a Text field of size 0 is refused, as the invalid-definition cases show.
db::Field field(const QString& name, FieldType type, int size = 0, bool allowZeroLength = true)
{
    db::Field f;
    f.name = name;
    f.type = type;
    f.size = size;
    f.allowZeroLength = allowZeroLength;
    return f;
}

// Adds each listed field in ascending order. A primary index is forced to be unique and required,
// so every key built here is both. A secondary index is never required.
db::Index index(const QString& name, const QStringList& fields, bool primary = false,
                bool unique = false)
{
    db::Index i;
    i.name = name;
    for (const QString& f : fields)
        i.fields.append({f, false});
    i.primary = primary;
    // A primary index is always unique. The index test later sets primary alone on purpose, to
    // check that createIndex fills in uniqueness by itself.
    i.unique = unique || primary;
    i.required = primary;
    return i;
}

// A guide header as the older files have it: a seven-character number that
// later releases widen to ten.
db::TableDef guias()
{
    db::TableDef def;
    def.name = "Guias253";
    def.fields = {field("Numero", FieldType::Text, 7), field("Data", FieldType::Date),
                  field("OrigemExp", FieldType::Text, 20), field("Valor", FieldType::Double),
                  field("Linha", FieldType::Integer)};
    // The key is listed last. Indexes read back in the order given, so tests expect iOrigem at
    // position 0.
    def.indexes = {index("iOrigem", {"OrigemExp"}), index("PrimaryKey", {"Numero"}, true)};
    return def;
}

// The fixture owns a temporary directory, the database path, one connection and a Database view of
// that connection with no schema name.
class SchemaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test starts from a newly created HXR.db inside its own temporary directory, so no
        // test sees another test's tables.
        path = dir.filePath("HXR.db");
        db::createDatabaseFile(path);
        connection.open(path);
    }

    // Builds one placeholder per field and binds the values in order. For example, {"Numero",
    // "Linha"} on Guias253 becomes "INSERT INTO Guias253 (Numero, Linha) VALUES (?, ?)". It
    // returns the error number raised, and 0 means the row went in. The table may carry a schema
    // prefix such as "temp.".
    int insert(const QString& table, const QStringList& fields, const QVariantList& values)
    {
        QStringList marks;
        for (int i = 0; i < fields.size(); ++i)
            marks << "?";
        return errorNumberOf([&] {
            connection.execute(QString("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(table, fields.join(", "), marks.join(", ")),
                               values);
        });
    }

    // Fills Guias253 with rows whose rowids have gaps (deleted rows).
    void fillGuias(int rows)
    {
        // All inserts and the delete run in one transaction, so a large fill costs a single
        // commit.
        db::Transaction t(connection);
        // Rows i = 1..rows get Numero "G000001" and onward, which is seven characters and exactly
        // fills the seven-character field. OrigemExp cycles through only seven values
        // "PT0".."PT6", which is why a unique index on it fails. Valor is i * 1.5 and Linha is i %
        // 100.
        for (int i = 1; i <= rows; ++i)
            connection.execute("INSERT INTO Guias253 (Numero, Data, OrigemExp, Valor, Linha)"
                               " VALUES (?, '2007-03-05', ?, ?, ?)",
                               {QString("G%1").arg(i, 6, 10, QChar('0')), QString("PT%1").arg(i % 7),
                                i * 1.5, i % 100});
        // On a fresh table the rowids run 1..rows, so this removes every fifth row. With 10 rows,
        // rowids 5 and 10 go and 8 rows remain, which is the count later tests expect.
        connection.execute("DELETE FROM Guias253 WHERE rowid % 5 = 0");
        t.commit();
    }

    // Each row becomes one string with its columns joined by '|'. NULL is written as "<null>", so
    // an empty text and a NULL stay distinct in comparisons.
    QStringList rows(const QString& sql)
    {
        db::Statement s(connection, sql);
        QStringList result;
        while (s.step()) {
            QStringList values;
            for (int c = 0; c < s.columnCount(); ++c)
                values << (s.isNull(c) ? "<null>" : s.value(c).toString());
            result << values.join('|');
        }
        return result;
    }

    // Everything a definition change could touch: the schema SQL, the
    // catalogue and the rows with their rowids.
    QStringList dump(const QString& table = "Guias253")
    {
        // sqlite_master holds tables, indexes and views, so a change to any of them alters the
        // dump.
        QStringList all = rows("SELECT type, name, sql FROM sqlite_master ORDER BY name");
        for (const char* catalog : {"hxr_catalog_tables", "hxr_catalog_fields",
                                    "hxr_catalog_indexes", "hxr_catalog_properties"})
            all << rows(QString("SELECT * FROM %1 ORDER BY rowid").arg(catalog));
        // The rowid is included so that a rebuild which renumbered rows, or closed the gaps left
        // by fillGuias, would show up.
        all << rows(QString("SELECT rowid, * FROM %1 ORDER BY rowid").arg(table));
        return all;
    }

    // Returns the raw file bytes so a repeated rebuild can be shown not to write at all. The
    // connection must be closed first so nothing is left unflushed.
    QByteArray fileBytes()
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    // Members are destroyed in reverse order: base, then the connection, then the directory. The
    // file is therefore closed before its directory is removed.
    QTemporaryDir dir;
    QString path;
    db::Connection connection;
    // Declared after connection so the connection exists when base is built from it.
    db::Database base{connection};
};

// --- Enforcement ------------------------------------------------------------------

TEST_F(SchemaTest, FieldsRefuseWhatTheirTypeCannotHold)
{
    db::TableDef def;
    def.name = "T";
    def.fields = {field("Txt", FieldType::Text, 50, false), field("Memo", FieldType::Memo),
                  field("Bool", FieldType::Boolean),        field("Byt", FieldType::Byte),
                  field("Int", FieldType::Integer),         field("Lng", FieldType::Long)};
    db::createTable(base, def);

    struct Case {
        const char* field;
        QVariant value;
        int error;  // 0: accepted
    };
    // 2^31 is the boundary of the Long range.
    const qint64 two31 = 2147483648LL;
    // Byte takes 0..255, Integer takes -32768..32767 and Long takes -2^31..2^31-1. Text length is
    // counted in characters, so 50 copies of ç pass even though they take 100 bytes in UTF-8. An
    // empty string is refused on Txt, whose allowZeroLength is false, but accepted on Memo.
    // Integer takes "12" and 3.0 but refuses 3.5 and "abc". Boolean takes true and false but not
    // 2, and NULL goes into a Long that is not required.
    const Case cases[] = {
        {"Txt", QString(50, 'x'), 0},
        {"Txt", QString(51, 'x'), db::ErrFieldTooSmall},
        {"Txt", QString(50, QChar(0x00E7)), 0},  // characters, not bytes
        {"Txt", QString(""), db::ErrInvalidArgument},
        {"Memo", QString(5000, 'm'), 0},
        {"Memo", QString(""), 0},
        {"Bool", true, 0},
        {"Bool", false, 0},
        {"Bool", 2, db::ErrNumericOverflow},
        {"Byt", 255, 0},
        {"Byt", 256, db::ErrNumericOverflow},
        {"Byt", -1, db::ErrNumericOverflow},
        {"Int", 32767, 0},
        {"Int", -32768, 0},
        {"Int", 32768, db::ErrNumericOverflow},
        {"Int", -32769, db::ErrNumericOverflow},
        {"Int", QString("12"), 0},
        {"Int", 3.0, 0},
        {"Int", 3.5, db::ErrNumericOverflow},
        {"Int", QString("abc"), db::ErrNumericOverflow},
        {"Lng", two31 - 1, 0},
        {"Lng", -two31, 0},
        {"Lng", two31, db::ErrNumericOverflow},
        {"Lng", -two31 - 1, db::ErrNumericOverflow},
        {"Lng", QVariant(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 = %2").arg(c.field, c.value.toString()).toStdString());
        EXPECT_EQ(insert("T", {c.field}, {c.value}), c.error);
    }
    // Besides its number, the too-long text error names the offending field in quotes in its
    // description.
    try {
        connection.execute("INSERT INTO T (Txt) VALUES (?)", {QString(51, 'x')});
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.description().contains("'Txt'")) << e.description().toStdString();
    }
}

TEST_F(SchemaTest, KeysIgnoreCaseAndRefuseNullWhileSecondaryIndexesAcceptBoth)
{
    db::TableDef def;
    def.name = "TbRacas";
    def.fields = {field("Codigo", FieldType::Text, 10), field("Designacao", FieldType::Text, 40)};
    def.indexes = {index("iDesignacao", {"Designacao"}), index("PrimaryKey", {"Codigo"}, true)};
    db::createTable(base, def);

    // The key compares text without regard to case, so "PT1" collides with "pt1". A NULL key is
    // refused.
    EXPECT_EQ(insert("TbRacas", {"Codigo", "Designacao"}, {"pt1", "Mertolenga"}), 0);
    EXPECT_EQ(insert("TbRacas", {"Codigo", "Designacao"}, {"PT1", "Outra"}), db::ErrDuplicateKey);
    EXPECT_EQ(insert("TbRacas", {"Codigo", "Designacao"}, {QVariant(), "Sem código"}),
              db::ErrNullNotAllowed);
    // The secondary index iDesignacao accepts a repeated name and several NULLs.
    EXPECT_EQ(insert("TbRacas", {"Codigo", "Designacao"}, {"pt2", "Mertolenga"}), 0);
    EXPECT_EQ(insert("TbRacas", {"Codigo", "Designacao"}, {"pt3", QVariant()}), 0);
    EXPECT_EQ(insert("TbRacas", {"Codigo", "Designacao"}, {"pt4", QVariant()}), 0);
    // An ordinary comparison also ignores case: 'MERTOLENGA' matches the two "Mertolenga" rows.
    EXPECT_EQ(connection.scalar("SELECT count(*) FROM TbRacas WHERE Designacao = 'MERTOLENGA'").toInt(), 2);
}

TEST_F(SchemaTest, EmptyTextDiffersFromNull)
{
    db::TableDef def;
    def.name = "T";
    def.fields = {field("Id", FieldType::Long), field("Nome", FieldType::Text, 20),
                  field("Obs", FieldType::Memo)};
    db::createTable(base, def);
    // Row 1 stores empty strings and row 2 stores NULLs. The checks below confirm that the empty
    // string comes back as a non-NULL value.
    connection.execute("INSERT INTO T VALUES (1, '', '')");
    connection.execute("INSERT INTO T VALUES (2, NULL, NULL)");

    EXPECT_EQ(rows("SELECT Id FROM T WHERE Nome IS NULL"), QStringList{"2"});
    EXPECT_EQ(rows("SELECT Id FROM T WHERE Obs = ''"), QStringList{"1"});
    db::Statement s(connection, "SELECT Nome FROM T WHERE Id = 1");
    ASSERT_TRUE(s.step());
    EXPECT_FALSE(s.isNull(0));
    EXPECT_EQ(s.value(0).toString(), QString(""));
}

// --- Reading definitions ------------------------------------------------------------

TEST_F(SchemaTest, DefinitionReadsBackAsCreated)
{
    db::TableDef def;
    def.name = "Animais";
    const FieldType types[] = {FieldType::Boolean, FieldType::Byte,   FieldType::Integer,
                               FieldType::Long,    FieldType::Currency, FieldType::Single,
                               FieldType::Double,  FieldType::Date,   FieldType::Text,
                               FieldType::Memo};
    // These are the sizes expected back for each type, in the order of types. Text returns its
    // declared 16 and Memo returns 0, while the 99 passed to every non-text field is ignored in
    // favour of the type's own size.
    const int sizes[] = {1, 1, 2, 4, 8, 4, 8, 8, 16, 0};
    // Field names come from the enum's integer value, so the index field lists below refer to
    // fields by those numbers. Only Text allows zero length.
    for (FieldType type : types)
        def.fields.append(field(QString("F%1").arg(static_cast<int>(type)), type,
                                type == FieldType::Text ? 16 : 99, type == FieldType::Text));
    def.fields[3].required = true;
    db::Index descending = index("iDupla", {"F10", "F8"});
    descending.fields[1].descending = true;
    def.indexes = {descending, index("iUnico", {"F4"}, false, true),
                   index("PrimaryKey", {"F10", "F3"}, true)};
    def.properties.insert("ModeloB", "True");
    db::createTable(base, def);

    // The lookup ignores case, but the name comes back with the case it was created with.
    const db::TableDef read = db::tableDef(base, "ANIMAIS");
    EXPECT_EQ(read.name, "Animais");
    ASSERT_EQ(read.fields.size(), 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read.fields[i].name, def.fields[i].name);
        EXPECT_EQ(read.fields[i].type, types[i]);
        EXPECT_EQ(read.fields[i].size, sizes[i]);
        EXPECT_EQ(read.fields[i].allowZeroLength, types[i] == FieldType::Text);
        EXPECT_EQ(read.fields[i].required, i == 3);
    }
    ASSERT_EQ(read.indexes.size(), 3);
    EXPECT_EQ(read.indexes[0].name, "iDupla");
    EXPECT_EQ(read.indexes[0].fieldNames(), (QStringList{"F10", "F8"}));
    EXPECT_TRUE(read.indexes[0].fields[1].descending);
    EXPECT_FALSE(read.indexes[0].unique || read.indexes[0].primary);
    EXPECT_TRUE(read.indexes[1].unique);
    EXPECT_FALSE(read.indexes[1].primary);
    // index() ignores case and returns the same object that primaryKey() points to.
    ASSERT_NE(read.index("Primarykey"), nullptr);
    EXPECT_EQ(read.index("Primarykey"), read.primaryKey());
    EXPECT_EQ(read.primaryKey()->fieldNames(), (QStringList{"F10", "F3"}));
    EXPECT_TRUE(read.primaryKey()->unique && read.primaryKey()->required);
    EXPECT_EQ(read.properties.value("ModeloB"), "True");
    EXPECT_EQ(read.fieldPosition("f7"), 6);

    // The real SQLite columns follow the definition's field order.
    db::Statement all(connection, "SELECT * FROM Animais");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(all.columnName(i), def.fields[i].name);
}

TEST_F(SchemaTest, TablesAreListedInCreationOrderWithoutTheCatalogue)
{
    for (const char* name : {"Zeta", "Alfa", "Meio"}) {
        db::TableDef def;
        def.name = name;
        def.fields = {field("Id", FieldType::Long)};
        db::createTable(base, def);
    }
    // A table created with plain SQL, outside the layer, is still listed.
    connection.executeScript("CREATE TABLE Externa (x)");
    db::TableDef zeta = db::tableDef(base, "Zeta");
    zeta.fields.append(field("Novo", FieldType::Long));
    // Rebuilding Zeta does not move it: tableNames keeps creation order across a rebuild.
    db::rebuildTable(base, zeta);

    EXPECT_EQ(db::tableNames(base), (QStringList{"Zeta", "Alfa", "Meio", "Externa"}));
    EXPECT_TRUE(db::tableExists(base, "alfa"));
    // The catalogue tables are hidden from tableExists and tableNames.
    EXPECT_FALSE(db::tableExists(base, "hxr_catalog_fields"));
    EXPECT_FALSE(db::tableExists(base, "Beta"));
    EXPECT_EQ(errorNumberOf([&] { db::tableDef(base, "Beta"); }), db::ErrTableNotFound);
}

TEST_F(SchemaTest, TableMadeOutsideTheLayerReadsWithGuessedTypes)
{
    // Types are guessed from the declared SQL types. VARCHAR(30) becomes Text of size 30, NOT NULL
    // becomes required, and INTEGER PRIMARY KEY becomes a Long that is also the primary key.
    connection.executeScript(
        "CREATE TABLE Externa (Id INTEGER PRIMARY KEY, Nome VARCHAR(30) NOT NULL, Preco REAL,"
        " Nascido DATE, Notas TEXT, Activo BOOLEAN);"
        "CREATE INDEX iNome ON Externa (Nome);"
        "INSERT INTO Externa VALUES (7, 'a', 1.5, '2007-01-01', 'x', 1)");
    const db::TableDef def = db::tableDef(base, "externa");
    ASSERT_EQ(def.fields.size(), 6);
    const FieldType types[] = {FieldType::Long, FieldType::Text,  FieldType::Double,
                               FieldType::Date, FieldType::Memo, FieldType::Boolean};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(def.fields[i].type, types[i]) << i;
    EXPECT_EQ(def.fields[1].size, 30);
    EXPECT_TRUE(def.fields[1].required);
    ASSERT_NE(def.primaryKey(), nullptr);
    EXPECT_EQ(def.primaryKey()->fieldNames(), QStringList{"Id"});
    ASSERT_NE(def.index("iNome"), nullptr);

    // Rebuilt through the layer it gets the layer's constraints, and then
    // a second identical rebuild finds nothing to do.
    db::rebuildTable(base, def);
    // After the rebuild, Nome has the size limit the layer applies, so 31 characters are refused.
    EXPECT_EQ(insert("Externa", {"Id", "Nome"}, {8, QString(31, 'n')}), db::ErrFieldTooSmall);
    // Id is the rowid alias, so the row keeps rowid 7 through the rebuild.
    EXPECT_EQ(rows("SELECT rowid, Id, Nome FROM Externa"), QStringList{"7|7|a"});
    const QStringList before = dump("Externa");
    db::rebuildTable(base, db::tableDef(base, "Externa"));
    EXPECT_EQ(dump("Externa"), before);
}

// --- Creating and dropping tables ------------------------------------------------

TEST_F(SchemaTest, CreateTableOnATakenNameChangesNothing)
{
    db::createTable(base, guias());
    fillGuias(10);
    const QStringList before = dump();
    // Every case variant of the name is refused, even though the definition differs by one added
    // field.
    for (const char* name : {"Guias253", "GUIAS253", "guias253"}) {
        db::TableDef again = guias();
        again.name = name;
        again.fields.append(field("Outro", FieldType::Long));
        EXPECT_EQ(errorNumberOf([&] { db::createTable(base, again); }), db::ErrTableExists) << name;
    }
    EXPECT_EQ(dump(), before);
}

TEST_F(SchemaTest, InvalidDefinitionsAreRefusedBeforeAnythingIsCreated)
{
    struct Case {
        const char* label;
        std::function<void(db::TableDef&)> spoil;
        int error;
    };
    // Each case spoils a fresh guias() definition. "NUMERO" and "IORIGEM" clash with existing
    // names regardless of case. Sizes 0 and 256 are outside what Text accepts, while 7 and 10 are
    // accepted elsewhere. "no fields" also clears the indexes, so the index checks cannot reject
    // it first.
    const Case cases[] = {
        {"field twice", [](db::TableDef& d) { d.fields.append(field("NUMERO", FieldType::Long)); },
         db::ErrDuplicateField},
        {"index twice", [](db::TableDef& d) { d.indexes.append(index("IORIGEM", {"Data"})); },
         db::ErrDuplicateIndex},
        {"index on a missing field", [](db::TableDef& d) { d.indexes.append(index("iX", {"Falta"})); },
         db::ErrInvalidArgument},
        {"text of size 0", [](db::TableDef& d) { d.fields[0].size = 0; }, db::ErrInvalidArgument},
        {"text of size 256", [](db::TableDef& d) { d.fields[0].size = 256; }, db::ErrInvalidArgument},
        {"no fields", [](db::TableDef& d) { d.fields.clear(), d.indexes.clear(); }, db::ErrInvalidArgument},
        {"two primary keys", [](db::TableDef& d) { d.indexes.append(index("Pk2", {"Data"}, true)); },
         db::ErrInvalidArgument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        db::TableDef def = guias();
        c.spoil(def);
        EXPECT_EQ(errorNumberOf([&] { db::createTable(base, def); }), c.error);
        // A refused definition leaves no table behind.
        EXPECT_FALSE(db::tableExists(base, "Guias253"));
    }
}

TEST_F(SchemaTest, DropTableForgetsItsCatalogue)
{
    db::TableDef def = guias();
    def.properties.insert("ModeloB", "True");
    db::createTable(base, def);
    db::dropTable(base, "GUIAS253");
    EXPECT_FALSE(db::tableExists(base, "Guias253"));
    // Dropping the table also removes its rows from the field catalogue.
    EXPECT_EQ(connection.scalar("SELECT count(*) FROM hxr_catalog_fields").toInt(), 0);
    EXPECT_EQ(errorNumberOf([&] { db::dropTable(base, "Guias253"); }), db::ErrTableNotFound);

    db::createTable(base, guias());
    // A table created again under the same name does not inherit the dropped table's properties.
    EXPECT_FALSE(db::tableProperty(base, "Guias253", "ModeloB").has_value());
}

TEST_F(SchemaTest, SameTableAndIndexNamesLiveInEachFileOfTheWorkspace)
{
    // The fixture connection is closed because the workspace opens the same file itself.
    connection.close();
    const QString users = dir.filePath("Users.db");
    db::createDatabaseFile(users);
    db::Workspace ws;
    ws.openWork(path);
    ws.attach(db::Workspace::Users, users);
    db::TableDef other = guias();
    other.name = "Outra";
    // The same table and the same index names are created in both the main and the attached users
    // file.
    for (db::Database* d : {&ws.base(), &ws.users()})
        db::createTable(*d, guias());
    db::createTable(ws.base(), other);
    ws.connection().execute("INSERT INTO users.Guias253 (Numero) VALUES ('u1')");

    EXPECT_TRUE(db::tableExists(ws.users(), "Guias253"));
    EXPECT_FALSE(db::tableExists(ws.users(), "Outra"));
    EXPECT_NE(db::tableDef(ws.users(), "Guias253").index("PrimaryKey"), nullptr);
    // The row inserted into users.Guias253 does not appear in main.Guias253.
    EXPECT_EQ(ws.connection().scalar("SELECT count(*) FROM main.Guias253").toInt(), 0);

    db::TableDef wider = db::tableDef(ws.users(), "Guias253");
    wider.fields[0].size = 10;
    // Rebuilding the users copy widens only that copy. The main copy keeps size 7 and the users
    // row survives.
    db::rebuildTable(ws.users(), wider);
    EXPECT_EQ(db::tableDef(ws.users(), "Guias253").fields[0].size, 10);
    EXPECT_EQ(db::tableDef(ws.base(), "Guias253").fields[0].size, 7);
    EXPECT_EQ(ws.connection().scalar("SELECT Numero FROM users.Guias253").toString(), "u1");
}

TEST_F(SchemaTest, TemporaryTablesOfTheConnectionWorkLikeAnyOther)
{
    // A Database with schema name "temp" addresses the connection's temporary tables, which base
    // does not see.
    const db::Database temp(connection, "temp");
    db::TableDef def = guias();
    def.name = "_TMP_Guias";
    db::createTable(temp, def);
    EXPECT_TRUE(db::tableExists(temp, "_tmp_guias"));
    EXPECT_FALSE(db::tableExists(base, "_TMP_Guias"));
    // "12345678" has eight characters, one more than the seven allowed, so it is refused until the
    // rebuild widens the field to 10.
    EXPECT_EQ(insert("temp._TMP_Guias", {"Numero"}, {"12345678"}), db::ErrFieldTooSmall);
    db::TableDef wider = db::tableDef(temp, "_TMP_Guias");
    wider.fields[0].size = 10;
    db::rebuildTable(temp, wider);
    EXPECT_EQ(insert("temp._TMP_Guias", {"Numero"}, {"12345678"}), 0);
    db::dropTable(temp, "_TMP_Guias");
    EXPECT_EQ(db::tableNames(temp), QStringList());
}

// --- Rebuild --------------------------------------------------------------------

TEST_F(SchemaTest, RebuildToAWiderTextKeepsRowsPositionAndIndexesAndRunsOnce)
{
    db::createTable(base, guias());
    fillGuias(500);
    // Captured with rowids, so the check after the rebuild proves that the gaps left by the
    // deletes survive.
    const QStringList rowsBefore = rows("SELECT rowid, * FROM Guias253");

    db::TableDef wider = db::tableDef(base, "Guias253");
    wider.fields[0].size = 10;
    db::rebuildTable(base, wider);

    const db::TableDef read = db::tableDef(base, "Guias253");
    EXPECT_EQ(read.fields[0].name, "Numero");
    EXPECT_EQ(read.fields[0].size, 10);
    EXPECT_EQ(rows("SELECT rowid, * FROM Guias253"), rowsBefore);
    ASSERT_EQ(read.indexes.size(), 2);
    EXPECT_EQ(read.indexes[0].name, "iOrigem");
    EXPECT_EQ(read.index("Primarykey")->fieldNames(), QStringList{"Numero"});
    EXPECT_TRUE(read.primaryKey()->unique);
    // The key is still enforced after the rebuild. "G000001" already exists, 10 characters fit, 11
    // do not, and NULL is refused.
    EXPECT_EQ(insert("Guias253", {"Numero"}, {"G000001"}), db::ErrDuplicateKey);
    EXPECT_EQ(insert("Guias253", {"Numero"}, {"1234567890"}), 0);
    EXPECT_EQ(insert("Guias253", {"Numero"}, {"12345678901"}), db::ErrFieldTooSmall);
    EXPECT_EQ(insert("Guias253", {"Numero"}, {QVariant()}), db::ErrNullNotAllowed);
    // The rebuild's work table does not outlive the rebuild.
    EXPECT_FALSE(db::tableExists(base, "hxr_rebuild_Guias253"));
    // The secondary index is still there for the planner.
    EXPECT_EQ(connection.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'Guias253__iOrigem'").toInt(), 1);

    // A second rebuild with an identical definition, once as passed and once as read back through
    // a lowercase name, must leave both the dump and the file bytes unchanged.
    const QStringList before = dump();
    connection.close();
    const QByteArray bytes = fileBytes();
    connection.open(path);
    db::rebuildTable(base, wider);
    db::rebuildTable(base, db::tableDef(base, "guias253"));
    EXPECT_EQ(dump(), before);
    connection.close();
    EXPECT_EQ(fileBytes(), bytes);
}

TEST_F(SchemaTest, RebuildOfAKeyFieldKeepsTheKey)
{
    db::TableDef def;
    def.name = "Guias255L";
    def.fields = {field("Numero", FieldType::Text, 7), field("TipoMovimento", FieldType::Integer),
                  field("Linha", FieldType::Integer), field("Auricular", FieldType::Text, 16)};
    def.indexes = {index("iAuricular", {"Auricular"}),
                   index("PrimaryKey", {"Numero", "TipoMovimento", "Linha"}, true)};
    db::createTable(base, def);
    connection.execute("INSERT INTO Guias255L VALUES ('N1', 1, 1, 'PT1')");

    db::TableDef wider = db::tableDef(base, "Guias255L");
    wider.fields[0].size = 10;
    db::rebuildTable(base, wider);

    const db::TableDef read = db::tableDef(base, "Guias255L");
    EXPECT_EQ(read.fields[0].size, 10);
    EXPECT_EQ(read.primaryKey()->name, "PrimaryKey");
    EXPECT_EQ(read.primaryKey()->fieldNames(), (QStringList{"Numero", "TipoMovimento", "Linha"}));
    // The widened first field is still part of the composite key, and the key still ignores case,
    // so "n1" collides with "N1".
    EXPECT_EQ(insert("Guias255L", {"Numero", "TipoMovimento", "Linha"}, {"n1", 1, 1}),
              db::ErrDuplicateKey);
    EXPECT_EQ(insert("Guias255L", {"Numero", "TipoMovimento", "Linha"}, {"n1", 1, 2}), 0);
}

TEST_F(SchemaTest, RebuildInsideATransactionFollowsIt)
{
    db::createTable(base, guias());
    fillGuias(20);
    const QStringList before = dump();
    db::TableDef changed = db::tableDef(base, "Guias253");
    changed.fields[0].size = 10;
    // Moves Valor to the front, so Numero shifts to position 1, where its new size of 10 is
    // checked.
    changed.fields.move(3, 0);
    changed.properties.insert("ModeloB", "True");

    {
        // Inside an open transaction the rebuild becomes part of it. Destroying the transaction
        // without commit undoes the rebuild, and the dump must match the earlier one.
        db::Transaction outer(connection);
        db::rebuildTable(base, changed);
        EXPECT_EQ(db::tableDef(base, "Guias253").fields[0].name, "Valor");
    }  // rolled back
    EXPECT_EQ(dump(), before);

    db::Transaction outer(connection);
    db::rebuildTable(base, changed);
    outer.commit();
    EXPECT_EQ(db::tableDef(base, "Guias253").fields[0].name, "Valor");
    EXPECT_EQ(db::tableDef(base, "Guias253").fields[1].size, 10);
}

TEST_F(SchemaTest, RebuildThatARowDoesNotFitChangesNothing)
{
    db::createTable(base, guias());
    fillGuias(20);
    const QStringList before = dump();
    struct Case {
        const char* label;
        std::function<void(db::TableDef&)> change;
        int error;
    };
    // Each change meets data that cannot fit. Size 5 is shorter than the seven-character
    // "G000001". The existing rows would hold NULL in a new required field. OrigemExp values such
    // as "PT3" are not integers. Twenty rows cycle through only seven OrigemExp values, so a
    // unique index fails.
    const Case cases[] = {
        {"narrower text", [](db::TableDef& d) { d.fields[0].size = 5; }, db::ErrFieldTooSmall},
        {"required new field", [](db::TableDef& d) {
             d.fields.append(field("Novo", FieldType::Long));
             d.fields.last().required = true;
         }, db::ErrNullNotAllowed},
        {"text to integer", [](db::TableDef& d) { d.fields[2].type = FieldType::Integer; },
         db::ErrNumericOverflow},
        {"unique on repeated values", [](db::TableDef& d) { d.indexes[0].unique = true; },
         db::ErrDuplicateKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from a fresh read and must leave the dump unchanged.
        db::TableDef changed = db::tableDef(base, "Guias253");
        c.change(changed);
        EXPECT_EQ(errorNumberOf([&] { db::rebuildTable(base, changed); }), c.error);
        EXPECT_EQ(dump(), before);
    }
}

TEST_F(SchemaTest, InterruptedRebuildLeavesTheOriginal)
{
    db::createTable(base, guias());
    fillGuias(5000);
    const QStringList before = dump();
    connection.close();

    // The child process opens its own connection, so the parent's connection must be closed before
    // the fork.
    const pid_t child = fork();
    if (child == 0) {
        // Dies in the middle of copying the rows, as a killed process would.
        db::Connection c;
        c.open(path);
        // SQLite calls the handler about every 20000 virtual-machine instructions, and the first
        // call ends the process. _exit skips destructors, so no transaction is rolled back or
        // committed and the journal file is left on disk.
        sqlite3_progress_handler(c.handle(), 20000, [](void*) -> int { _exit(3); }, nullptr);
        db::TableDef wider = db::tableDef(db::Database(c), "Guias253");
        wider.fields[0].size = 10;
        db::rebuildTable(db::Database(c), wider);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // Exit code 3 shows the process died in the handler and not after a finished rebuild.
    ASSERT_EQ(WEXITSTATUS(status), 3);
    EXPECT_TRUE(QFile::exists(path + "-journal"));

    // Reopening the file must restore the original from the leftover journal: the same dump and a
    // passing integrity check.
    connection.open(path);
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(connection.scalar("PRAGMA integrity_check").toString(), "ok");
}

// --- Fields and indexes -------------------------------------------------------------

TEST_F(SchemaTest, AddFieldAtTheEndOrAtAPosition)
{
    db::createTable(base, guias());
    fillGuias(10);
    const QStringList values = rows("SELECT rowid, * FROM Guias253");

    // Without a position the field goes at the end. With position 1 it goes after Numero. The
    // table name is matched without regard to case.
    db::addField(base, "guias253", field("Impressa", FieldType::Integer));
    db::addField(base, "Guias253", field("Serie", FieldType::Text, 3, false), 1);

    const db::TableDef read = db::tableDef(base, "Guias253");
    QStringList names;
    for (const db::Field& f : read.fields)
        names << f.name;
    EXPECT_EQ(names, (QStringList{"Numero", "Serie", "Data", "OrigemExp", "Valor", "Linha", "Impressa"}));
    EXPECT_EQ(read.fields[6].type, FieldType::Integer);
    EXPECT_EQ(read.fields[1].size, 3);
    EXPECT_FALSE(read.fields[1].allowZeroLength);
    EXPECT_EQ(rows("SELECT rowid, Numero, Data, OrigemExp, Valor, Linha FROM Guias253"), values);
    // Existing rows get NULL in the new field. 8 of the 10 rows survived fillGuias.
    EXPECT_EQ(connection.scalar("SELECT count(*) FROM Guias253 WHERE Impressa IS NULL").toInt(), 8);
    // The new fields carry their type rules: Integer refuses 40000, and Serie refuses empty text.
    EXPECT_EQ(errorNumberOf([&] { connection.execute("UPDATE Guias253 SET Impressa = 40000"); }),
              db::ErrNumericOverflow);
    EXPECT_EQ(errorNumberOf([&] { connection.execute("UPDATE Guias253 SET Serie = ''"); }),
              db::ErrInvalidArgument);

    EXPECT_EQ(errorNumberOf([&] { db::addField(base, "Guias253", field("IMPRESSA", FieldType::Long)); }),
              db::ErrDuplicateField);
    db::Field required = field("Obrigatorio", FieldType::Long);
    required.required = true;
    const QStringList before = dump();
    // Existing rows would hold NULL in a required field, so the add is refused and the dump stays
    // the same.
    EXPECT_EQ(errorNumberOf([&] { db::addField(base, "Guias253", required); }), db::ErrNullNotAllowed);
    EXPECT_EQ(dump(), before);
}

TEST_F(SchemaTest, DropFieldKeepsTheRestAndRefusesIndexedFields)
{
    db::createTable(base, guias());
    fillGuias(10);
    db::createView(base, "qValores", "SELECT Numero, Valor FROM Guias253");
    db::createView(base, "qDatas", "SELECT Numero, Data FROM Guias253");

    // qValores does not use Data and must keep working after the column is gone.
    db::dropField(base, "Guias253", "DATA");
    const db::TableDef read = db::tableDef(base, "Guias253");
    EXPECT_EQ(read.fields.size(), 4);
    EXPECT_EQ(read.field("Data"), nullptr);
    EXPECT_EQ(read.fields[1].name, "OrigemExp");
    EXPECT_EQ(rows("SELECT count(*) FROM qValores"), QStringList{"8"});

    // Numero belongs to the key, so it cannot be dropped. A missing field and a missing table
    // raise different errors.
    EXPECT_EQ(errorNumberOf([&] { db::dropField(base, "Guias253", "Numero"); }), db::ErrInvalidArgument);
    EXPECT_EQ(errorNumberOf([&] { db::dropField(base, "Guias253", "Falta"); }), db::ErrItemNotFound);
    EXPECT_EQ(errorNumberOf([&] { db::dropField(base, "Falta", "Numero"); }), db::ErrTableNotFound);
}

TEST_F(SchemaTest, IndexesAreCreatedAndDroppedByNameWithoutRegardToCase)
{
    db::createTable(base, guias());
    fillGuias(10);
    const QString tableSql = "SELECT sql FROM sqlite_master WHERE name = 'Guias253'";
    const QString sqlBefore = connection.scalar(tableSql).toString();

    db::createIndex(base, "Guias253", index("iData", {"Data"}));
    // Adding an index leaves the table's own SQL unchanged, so the table was not rebuilt.
    EXPECT_EQ(connection.scalar(tableSql).toString(), sqlBefore);  // made in place
    EXPECT_NE(db::tableDef(base, "Guias253").index("IDATA"), nullptr);
    EXPECT_EQ(errorNumberOf([&] { db::createIndex(base, "Guias253", index("idata", {"Valor"})); }),
              db::ErrDuplicateIndex);
    // OrigemExp repeats in the ten rows, so a unique index fails and leaves nothing behind.
    EXPECT_EQ(errorNumberOf([&] { db::createIndex(base, "Guias253", index("iUnica", {"OrigemExp"}, false, true)); }),
              db::ErrDuplicateKey);
    EXPECT_EQ(db::tableDef(base, "Guias253").index("iUnica"), nullptr);

    // The key is taken apart and built again on other fields.
    db::dropIndex(base, "Guias253", "primarykey");
    EXPECT_EQ(db::tableDef(base, "Guias253").primaryKey(), nullptr);
    // With the key dropped, a NULL Numero is accepted and then removed again so the new key can be
    // built.
    EXPECT_EQ(insert("Guias253", {"Numero"}, {QVariant()}), 0);
    connection.execute("DELETE FROM Guias253 WHERE Numero IS NULL");
    db::Index key = index("PrimaryKey", {"Numero", "Linha"});
    key.primary = true;  // primary alone, as an upgrade step sets it
    db::createIndex(base, "Guias253", key);
    const db::TableDef read = db::tableDef(base, "Guias253");
    EXPECT_EQ(read.primaryKey()->fieldNames(), (QStringList{"Numero", "Linha"}));
    EXPECT_TRUE(read.primaryKey()->unique);
    // The three indexes are iOrigem, iData and the new PrimaryKey, which is made unique and
    // required though only primary was set.
    EXPECT_EQ(read.indexes.size(), 3);
    EXPECT_EQ(insert("Guias253", {"Numero", "Linha"}, {"x", QVariant()}), db::ErrNullNotAllowed);
    EXPECT_EQ(errorNumberOf([&] { db::dropIndex(base, "Guias253", "iFalta"); }), db::ErrItemNotFound);
}

// --- Structure copy, properties, views ------------------------------------------

TEST_F(SchemaTest, CopyTableStructureWithAndWithoutIndexes)
{
    db::TableDef def = guias();
    def.fields[1].required = true;
    def.fields.append(field("Lng", FieldType::Long));
    // allowZeroLength is kept on Text fields but not on numbers, and required and properties are
    // not copied at all.
    def.fields.last().allowZeroLength = true;  // not meaningful on a number: not copied
    def.properties.insert("ModeloB", "True");
    db::createTable(base, def);
    fillGuias(5);

    db::copyTableStructure(base, "Guias253", base, "LivrosHST", true);
    db::copyTableStructure(base, "guias253", base, "Sem", false);

    const db::TableDef original = db::tableDef(base, "Guias253");
    const db::TableDef copy = db::tableDef(base, "LivrosHST");
    ASSERT_EQ(copy.fields.size(), original.fields.size());
    for (int i = 0; i < copy.fields.size(); ++i) {
        EXPECT_EQ(copy.fields[i].name, original.fields[i].name);
        EXPECT_EQ(copy.fields[i].type, original.fields[i].type);
        EXPECT_EQ(copy.fields[i].size, original.fields[i].size);
        EXPECT_FALSE(copy.fields[i].required);
    }
    EXPECT_TRUE(copy.field("Numero")->allowZeroLength);
    EXPECT_FALSE(copy.field("Lng")->allowZeroLength);
    ASSERT_EQ(copy.indexes.size(), 2);
    EXPECT_EQ(copy.indexes[0].name, "iOrigem");
    EXPECT_FALSE(copy.indexes[0].unique);
    EXPECT_EQ(copy.index("PrimaryKey")->fieldNames(), QStringList{"Numero"});
    EXPECT_TRUE(copy.properties.isEmpty());
    EXPECT_EQ(connection.scalar("SELECT count(*) FROM LivrosHST").toInt(), 0);

    const db::TableDef bare = db::tableDef(base, "Sem");
    EXPECT_TRUE(bare.indexes.isEmpty());
    // Without indexes there is no key, so two NULL Numero rows both go in.
    EXPECT_EQ(insert("Sem", {"Numero"}, {QVariant()}), 0);
    EXPECT_EQ(insert("Sem", {"Numero"}, {QVariant()}), 0);

    const QStringList before = dump();
    EXPECT_EQ(errorNumberOf([&] { db::copyTableStructure(base, "Guias253", base, "LIVROSHST", true); }),
              db::ErrTableExists);
    EXPECT_EQ(dump(), before);
}

TEST_F(SchemaTest, TablePropertiesRoundTripAndSurviveARebuild)
{
    db::createTable(base, guias());
    EXPECT_FALSE(db::tableProperty(base, "Guias253", "ModeloB").has_value());
    db::setTableProperty(base, "guias253", "ModeloB", "False");
    // Property names ignore case. The second set overwrites the first, and the stored name keeps
    // the case it was first given.
    db::setTableProperty(base, "Guias253", "MODELOB", "True");
    EXPECT_EQ(db::tableProperty(base, "GUIAS253", "modelob"), std::optional<QString>("True"));
    EXPECT_EQ(db::tableDef(base, "Guias253").properties,
              (QMap<QString, QString>{{"ModeloB", "True"}}));

    db::TableDef wider = db::tableDef(base, "Guias253");
    wider.fields[0].size = 10;
    wider.properties.clear();
    // Properties cleared in the definition passed to rebuildTable are still stored afterwards.
    db::rebuildTable(base, wider);
    EXPECT_EQ(db::tableProperty(base, "Guias253", "ModeloB"), std::optional<QString>("True"));
    EXPECT_EQ(errorNumberOf([&] { db::setTableProperty(base, "Falta", "ModeloB", "True"); }),
              db::ErrTableNotFound);
}

TEST_F(SchemaTest, SavedQueriesAreViewsFoundWithoutRegardToCase)
{
    db::createTable(base, guias());
    fillGuias(10);
    db::createView(base, "qPesagens", "SELECT Numero, Valor FROM Guias253 WHERE Valor > 3");
    EXPECT_TRUE(db::viewExists(base, "QPESAGENS"));
    EXPECT_EQ(db::viewNames(base), QStringList{"qPesagens"});
    EXPECT_FALSE(db::tableExists(base, "qPesagens"));
    // View names ignore case and share one namespace with tables, so both clashes are refused.
    EXPECT_EQ(errorNumberOf([&] { db::createView(base, "qpesagens", "SELECT 1"); }), db::ErrTableExists);
    EXPECT_EQ(errorNumberOf([&] { db::createView(base, "GUIAS253", "SELECT 1"); }), db::ErrTableExists);

    // A rebuild of the table under it keeps the view working.
    db::TableDef wider = db::tableDef(base, "Guias253");
    wider.fields[0].size = 10;
    db::rebuildTable(base, wider);
    // Valor = i * 1.5 exceeds 3 for i ≥ 3. Of rows 3..10, rows 5 and 10 were deleted, which leaves
    // 3, 4, 6, 7, 8 and 9, so the count is 6.
    EXPECT_EQ(connection.scalar("SELECT count(*) FROM qPesagens").toInt(), 6);

    db::dropView(base, "qpesagens");
    EXPECT_FALSE(db::viewExists(base, "qPesagens"));
    // Dropping a view that does not exist raises the same error as a missing table.
    EXPECT_EQ(errorNumberOf([&] { db::dropView(base, "qPesagens"); }), db::ErrTableNotFound);
}

}  // namespace
