/*
 * Tests Recordset against a fresh SQLite file in a temporary directory, with two tables built in
 * SetUp: holdings keyed by owner and mark with a descending index on area, and owners keyed by
 * number. Rows are inserted straight through the connection, so each Recordset is checked on what
 * it reads from data it did not write itself, and sqlValue reads back what a Recordset wrote.
 * Tests cover table seeks; moves and field reads run once for each kind; editing and deleting;
 * which dynaset SELECTs can be written through; sets opened with openKeyed; and searches, whose
 * statements are counted through an SQLite trace hook. Failures are checked as error numbers
 * returned by errorNumberOf.
 */
#include "platform/db/Recordset.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "tests/support/ErrorNumber.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

using db::Recordset;

// Only Text fields allow a zero-length value, so "" can be stored in Exploracao and Designacao but
// not in a numeric or date column. A size of 0 is the default for the types that take no size.
db::Field campo(const QString& name, db::FieldType type, int size = 0)
{
    db::Field f;
    f.name = name;
    f.type = type;
    f.size = size;
    f.allowZeroLength = type == db::FieldType::Text;
    return f;
}

// A primary index is also unique and required. Any other index built here is neither, so iArea
// accepts equal areas. In an IndexField, a second member of true gives descending order: the iArea
// test sees areas 40, 30, 20, 10.
db::Index indice(const QString& name, QList<db::IndexField> fields, bool primary = false)
{
    db::Index i;
    i.name = name;
    i.fields = std::move(fields);
    i.primary = primary;
    i.unique = primary;
    i.required = primary;
    return i;
}

// Holdings keyed by (owner, mark), and owners to join them with.
class RecordsetTest : public ::testing::Test {
protected:
    // SetUp runs before every test, so each test starts with an empty database. The file is
    // created before it is opened.
    void SetUp() override
    {
        const QString path = dir.filePath("HXR.db");
        db::createDatabaseFile(path);
        connection.open(path);

        db::TableDef holdings;
        holdings.name = "Exploracoes";
        holdings.fields = {campo("Proprietario", db::FieldType::Long),
                           campo("Exploracao", db::FieldType::Text, 15),
                           campo("Designacao", db::FieldType::Text, 50),
                           campo("Area", db::FieldType::Double),
                           campo("Inicio", db::FieldType::Date)};
        // Because the primary key is (Proprietario, Exploracao), the four holdings sort as 1/A1,
        // 1/B2, 2/A1, 3/C3. The seek and move tests count positions in this order.
        holdings.indexes = {indice("PrimaryKey", {{"Proprietario"}, {"Exploracao"}}, true),
                            indice("iArea", {{"Area", true}})};
        // Tables are created through the Database, which wraps the same connection. It is built
        // after connection because it is declared after it.
        db::createTable(db, holdings);

        db::TableDef owners;
        owners.name = "Proprietarios";
        owners.fields = {campo("Numero", db::FieldType::Long),
                         campo("Nome", db::FieldType::Text, 50)};
        owners.indexes = {indice("PrimaryKey", {{"Numero"}}, true)};
        db::createTable(db, owners);
    }

    // Writes with the connection and not with a Recordset, so sets that are already open must
    // notice the row themselves. Inicio is left Null.
    void addHolding(int owner, const QString& mark, const QVariant& name, double area)
    {
        connection.execute("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao, Area) "
                           "VALUES (?, ?, ?, ?)",
                           {owner, mark, name, area});
    }

    // Four holdings, inserted out of key order.
    void addFourHoldings()
    {
        // Inserted as 2/A1, 1/B2, 1/A1, 3/C3 with areas 30, 10, 40, 20. A table opened without an
        // index sees this order, and sets ordered by area see 10, 20, 30, 40.
        addHolding(2, "A1", "Quinta d'Ouro", 30);
        addHolding(1, "B2", "Herdade", 10);
        addHolding(1, "A1", "Monte", 40);
        addHolding(3, "C3", "Casal", 20);
    }

    // Builds "owner/mark", for example owner 1 and mark "B2" give "1/B2". Call it only with a
    // current record, because value() raises ErrNoCurrentRecord otherwise.
    QString markOf(const Recordset& rs) const
    {
        return QString("%1/%2")
            .arg(rs.value("Proprietario").toInt())
            .arg(rs.value("Exploracao").toString());
    }

    // Reads the database directly, bypassing every Recordset, to check what a write really stored.
    QVariant sqlValue(const QString& sql, const QVariantList& params = {})
    {
        return connection.scalar(sql, params);
    }

    // A table set must have an index chosen before seek will work. PrimaryKey also gives the key
    // order listed above.
    Recordset keyedTable()
    {
        Recordset rs = Recordset::openTable(db, "Exploracoes");
        rs.setIndex("PrimaryKey");
        return rs;
    }

    // dir is declared first, so it is built before the file is made and removed only after
    // connection and db are destroyed. db needs connection to exist when it is built.
    QTemporaryDir dir;
    db::Connection connection;
    db::Database db{connection};
};

// The program's own test of a readable current record.
bool hasCurrentRecord(const Recordset& rs)
{
    // All four conditions must hold. An empty set fails on the count, and Add mode fails because
    // the buffer then holds a new row that is not yet in the set.
    return rs.recordCount() != 0 && !rs.eof() && !rs.bof()
           && rs.editMode() != Recordset::EditMode::Add;
}

// --- Seek ---------------------------------------------------------------------

struct SeekCase {
    // The comparison written as text, from "=", ">=", ">", "<=" and "<". The misuse test shows
    // that "<>" is refused.
    const char* op;
    // Values matched from the first key field on. Fewer values than the key has fields compare
    // only the leading fields.
    QVariantList key;
    const char* found;  // "owner/mark", or nullptr for NoMatch
};

// Each case starts at 1/A1, so a miss can be checked by finding the cursor still there.
TEST_F(RecordsetTest, SeekOnTwoFieldKey)
{
    addFourHoldings();
    // ">= {1, B}": "B" sorts between "A1" and "B2", so 1/B2 is found. "<= {2, Z}": the last key
    // not above it is 2/A1. "< {2}" compares only the owner and finds the last row of owner 1,
    // which is 1/B2.
    const SeekCase cases[] = {
        {"=", {2, "A1"}, "2/A1"},
        {"=", {2, "a1"}, "2/A1"},  // text keys ignore case
        {"=", {2, "B2"}, nullptr},
        {"=", {4, "A1"}, nullptr},
        {">=", {1, "B"}, "1/B2"},
        {">=", {1, "B2"}, "1/B2"},
        {">", {1, "B2"}, "2/A1"},
        {">", {3, "C3"}, nullptr},
        {"<=", {2, "Z"}, "2/A1"},
        {"<", {1, "B2"}, "1/A1"},
        {"<", {1, "A1"}, nullptr},
        {"=", {3}, "3/C3"},  // leading fields of the key only
        {">", {1}, "2/A1"},
        {"<", {2}, "1/B2"},
    };
    Recordset rs = keyedTable();
    for (const SeekCase& c : cases) {
        SCOPED_TRACE(QString("%1 %2")
                         .arg(c.op, QVariant(c.key).toStringList().join(","))
                         .toStdString());
        // This reset makes the expected position after a miss the same for every case.
        rs.moveFirst();
        const bool found = rs.seek(c.op, c.key);
        EXPECT_EQ(found, c.found != nullptr);
        EXPECT_EQ(rs.noMatch(), c.found == nullptr);
        // Without a match the cursor stays where it was.
        EXPECT_EQ(markOf(rs), c.found ? QString(c.found) : QString("1/A1"));
    }
}

// absolutePosition counts from 0 in index order, so 1/B2 is at 1. Later moves go on in that order:
// next is 2/A1, and two steps back is 1/A1.
TEST_F(RecordsetTest, SeekThenMoveFollowsIndexOrder)
{
    addFourHoldings();
    Recordset rs = keyedTable();
    ASSERT_TRUE(rs.seek("=", {1, "B2"}));
    EXPECT_EQ(rs.absolutePosition(), 1);
    rs.moveNext();
    EXPECT_EQ(markOf(rs), "2/A1");
    rs.movePrevious();
    rs.movePrevious();
    EXPECT_EQ(markOf(rs), "1/A1");
}

// A table set counts 0 when opened, then finds a row inserted afterwards, and its count rises to
// 1: it reads the live table.
TEST_F(RecordsetTest, SeekFindsRowsAddedAfterOpening)
{
    Recordset rs = keyedTable();
    EXPECT_EQ(rs.recordCount(), 0);
    addHolding(5, "X", "Nova", 1);
    ASSERT_TRUE(rs.seek("=", {5, "X"}));
    EXPECT_EQ(rs.value("Designacao").toString(), "Nova");
    EXPECT_EQ(rs.recordCount(), 1);
}

// With iArea chosen, the current row 1/B2 (area 10) becomes the last of 40, 30, 20, 10. That is
// position 3, and the cursor stays on the same record.
TEST_F(RecordsetTest, IndexOrdersTheTableAndKeepsTheCurrentRecord)
{
    addFourHoldings();
    Recordset rs = Recordset::openTable(db, "Exploracoes");
    EXPECT_EQ(markOf(rs), "2/A1");  // without an index: the order rows were added in
    rs.moveNext();
    EXPECT_EQ(markOf(rs), "1/B2");
    rs.setIndex("iarea");  // names ignore case
    EXPECT_EQ(rs.index(), "iArea");
    EXPECT_EQ(markOf(rs), "1/B2");
    EXPECT_EQ(rs.absolutePosition(), 3);  // descending area: 40, 30, 20, 10
    rs.moveFirst();
    EXPECT_EQ(rs.value("Area").toDouble(), 40.0);
}

// Each refusal in turn: seek before an index is chosen, an unknown index name, an operator seek
// does not take, three values for a two-field key, and seek on a dynaset.
TEST_F(RecordsetTest, SeekMisuseIsRefused)
{
    addFourHoldings();
    Recordset table = Recordset::openTable(db, "Exploracoes");
    // No index chosen yet.
    EXPECT_EQ(errorNumberOf([&] { table.seek("=", {1, "A1"}); }), db::ErrInvalidArgument);
    EXPECT_EQ(errorNumberOf([&] { table.setIndex("iNada"); }), db::ErrItemNotFound);
    table.setIndex("PrimaryKey");
    EXPECT_EQ(errorNumberOf([&] { table.seek("<>", {1, "A1"}); }), db::ErrInvalidArgument);
    EXPECT_EQ(errorNumberOf([&] { table.seek("=", {1, "A1", 3}); }), db::ErrInvalidArgument);
    Recordset dynaset = Recordset::openDynaset(db, "SELECT * FROM Exploracoes");
    EXPECT_EQ(errorNumberOf([&] { dynaset.seek("=", {1, "A1"}); }), db::ErrInvalidArgument);
}

// A table that does not exist gives a specific error number. A snapshot of it is only checked to
// fail with some number.
TEST_F(RecordsetTest, MissingTableIsReported)
{
    EXPECT_EQ(errorNumberOf([&] { Recordset::openTable(db, "Nada"); }), db::ErrTableNotFound);
    EXPECT_NE(errorNumberOf([&] { Recordset::openSnapshot(db, "SELECT * FROM Nada"); }), 0);
}

// --- Moves, for every kind ------------------------------------------------------

class RecordsetKindTest : public RecordsetTest,
                          public ::testing::WithParamInterface<Recordset::Kind> {
protected:
    // The holdings in key order, as the kind under test.
    Recordset open()
    {
        // Ordered like PrimaryKey, so the table, dynaset and snapshot show the same four rows in
        // the same order and every TEST_P can expect the same marks.
        const QString sql = "SELECT * FROM Exploracoes ORDER BY Proprietario, Exploracao";
        switch (GetParam()) {
        case Recordset::Kind::Table:
            return keyedTable();
        case Recordset::Kind::Dynaset:
            return Recordset::openDynaset(db, sql);
        case Recordset::Kind::Snapshot:
            // Snapshot leaves the switch and reaches the return after it, so every path returns a
            // Recordset.
            break;
        }
        return Recordset::openSnapshot(db, sql);
    }
};

// Names each instance of the suite by the kind it tests.
std::string kindName(const ::testing::TestParamInfo<Recordset::Kind>& info)
{
    switch (info.param) {
    case Recordset::Kind::Table:
        return "Table";
    case Recordset::Kind::Dynaset:
        return "Dynaset";
    case Recordset::Kind::Snapshot:
        break;
    }
    return "Snapshot";
}

// Runs every TEST_P of RecordsetKindTest once for each of the three kinds.
INSTANTIATE_TEST_SUITE_P(Kinds, RecordsetKindTest,
                         ::testing::Values(Recordset::Kind::Table, Recordset::Kind::Dynaset,
                                           Recordset::Kind::Snapshot),
                         kindName);

// From past the end, move(-2) counts from 4 and lands on 2, which is 2/A1. From before the start
// it counts from -1, so move(3) lands on 2 again. A move beyond either end stops at eof or bof
// instead of failing. percentPosition at row 1 of 4 is 1/4 × 100 = 25, and past the end it is 100.
TEST_P(RecordsetKindTest, MovesStopAtBothEnds)
{
    addFourHoldings();
    Recordset rs = open();
    EXPECT_EQ(rs.kind(), GetParam());
    EXPECT_EQ(rs.recordCount(), 4);
    EXPECT_EQ(markOf(rs), "1/A1");  // opens on the first record
    EXPECT_FALSE(rs.bof());

    // Stepping back from the first record reaches bof, and position -1 means no row. A second step
    // back fails with no current record.
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_FALSE(rs.eof());
    EXPECT_EQ(rs.absolutePosition(), -1);
    EXPECT_EQ(errorNumberOf([&] { rs.value("Area"); }), db::ErrNoCurrentRecord);
    EXPECT_EQ(errorNumberOf([&] { rs.movePrevious(); }), db::ErrNoCurrentRecord);
    rs.moveNext();
    EXPECT_EQ(markOf(rs), "1/A1");

    rs.moveLast();
    EXPECT_EQ(markOf(rs), "3/C3");
    EXPECT_EQ(rs.absolutePosition(), 3);
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(errorNumberOf([&] { rs.moveNext(); }), db::ErrNoCurrentRecord);
    EXPECT_DOUBLE_EQ(rs.percentPosition(), 100.0);

    rs.move(-2);
    EXPECT_EQ(markOf(rs), "2/A1");
    rs.move(-1);
    EXPECT_EQ(markOf(rs), "1/B2");
    rs.move(10);
    EXPECT_TRUE(rs.eof());
    rs.move(-10);
    EXPECT_TRUE(rs.bof());
    rs.move(3);
    EXPECT_EQ(markOf(rs), "2/A1");

    rs.setAbsolutePosition(1);
    EXPECT_EQ(markOf(rs), "1/B2");
    EXPECT_DOUBLE_EQ(rs.percentPosition(), 25.0);
    EXPECT_EQ(errorNumberOf([&] { rs.setAbsolutePosition(4); }), db::ErrInvalidArgument);
    EXPECT_EQ(rs.recordCount(), 4);
}

// An empty set is at bof and eof at once and refuses every move to a row, yet findFirst just
// returns false. Field names still come from the table, in the order its columns were declared.
TEST_P(RecordsetKindTest, EmptySetIsAtBothEnds)
{
    Recordset rs = open();
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.bof());
    EXPECT_FALSE(hasCurrentRecord(rs));
    EXPECT_EQ(errorNumberOf([&] { rs.moveFirst(); }), db::ErrNoCurrentRecord);
    EXPECT_EQ(errorNumberOf([&] { rs.moveLast(); }), db::ErrNoCurrentRecord);
    EXPECT_EQ(errorNumberOf([&] { rs.moveNext(); }), db::ErrNoCurrentRecord);
    EXPECT_EQ(errorNumberOf([&] { rs.value("Area"); }), db::ErrNoCurrentRecord);
    EXPECT_EQ(errorNumberOf([&] { rs.bookmark(); }), db::ErrNoCurrentRecord);
    EXPECT_FALSE(rs.findFirst("Area > ?", {0}));
    EXPECT_EQ(rs.fieldNames(),
              QStringList({"Proprietario", "Exploracao", "Designacao", "Area", "Inicio"}));
}

// Only A1 exists when the UPDATE below runs, so only it gets a date, and B2 keeps a Null
// Designacao and a Null Inicio.
TEST_P(RecordsetKindTest, FieldsByNameWithoutRegardToCase)
{
    addHolding(1, "A1", "", 2.5);
    // This UPDATE has no WHERE clause, so it depends on being run before the second insert.
    connection.execute("UPDATE Exploracoes SET Inicio = '2024-03-01'");
    addHolding(1, "B2", QVariant(), 0);
    Recordset rs = open();
    EXPECT_EQ(rs.value("designacao"), QVariant(QString("")));
    EXPECT_FALSE(rs.isNull("DESIGNACAO"));  // "" is not Null
    EXPECT_EQ(rs.value("Area").toDouble(), 2.5);
    // Index 3 is Area in column order: Proprietario, Exploracao, Designacao, Area.
    EXPECT_EQ(rs.value(3).toDouble(), 2.5);
    EXPECT_EQ(rs.value("Inicio").toString(), "2024-03-01");
    // The stored text "2024-03-01" is read as midnight of that day.
    EXPECT_EQ(rs.dateValue("inicio"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    EXPECT_TRUE(rs.hasField("exploracao"));
    EXPECT_FALSE(rs.hasField("Nada"));
    EXPECT_EQ(errorNumberOf([&] { rs.value("Nada"); }), db::ErrItemNotFound);
    rs.moveNext();
    EXPECT_TRUE(rs.isNull("Designacao"));
    // A Null date gives an invalid QDateTime and raises no error.
    EXPECT_FALSE(rs.dateValue("Inicio").isValid());
}

// Snapshots cannot be edited, so the Edit and Add checks run only for tables and dynasets.
TEST_P(RecordsetKindTest, CurrentRecordStates)
{
    addFourHoldings();
    Recordset rs = open();
    EXPECT_TRUE(hasCurrentRecord(rs));
    rs.moveLast();
    rs.moveNext();
    EXPECT_FALSE(hasCurrentRecord(rs));  // past the end
    rs.moveFirst();
    rs.movePrevious();
    EXPECT_FALSE(hasCurrentRecord(rs));  // before the start
    if (GetParam() == Recordset::Kind::Snapshot)
        return;
    rs.moveFirst();
    rs.edit();
    EXPECT_TRUE(hasCurrentRecord(rs));  // editing an existing record
    rs.cancelUpdate();
    rs.addNew();
    EXPECT_FALSE(hasCurrentRecord(rs));  // adding
    EXPECT_EQ(rs.absolutePosition(), -1);
}

// Moving and then closing the clone leaves the original on 1/B2. A closed clone refuses moves with
// ErrInvalidArgument.
TEST_P(RecordsetKindTest, CountOfACloneLeavesTheCursorAlone)
{
    addFourHoldings();
    Recordset rs = open();
    rs.moveNext();
    Recordset copy = rs.clone();
    copy.moveLast();
    EXPECT_EQ(copy.recordCount(), 4);
    copy.close();
    EXPECT_EQ(markOf(rs), "1/B2");
    EXPECT_EQ(errorNumberOf([&] { copy.moveFirst(); }), db::ErrInvalidArgument);
}

// A bookmark works in the set it came from and in that set's clones, but not in a set opened
// separately, and an empty Bookmark is refused. After requery the cursor returns to the first row
// and old bookmarks no longer work.
TEST_P(RecordsetKindTest, CloneAndBookmarksAreIndependentOfTheOriginal)
{
    addFourHoldings();
    Recordset rs = open();
    rs.moveNext();
    const Recordset::Bookmark second = rs.bookmark();
    Recordset copy = rs.clone();
    EXPECT_EQ(markOf(copy), "1/B2");
    copy.moveLast();
    EXPECT_EQ(markOf(rs), "1/B2");

    rs.moveFirst();
    copy.setBookmark(second);  // a bookmark holds in every clone
    EXPECT_EQ(markOf(copy), "1/B2");
    EXPECT_EQ(markOf(rs), "1/A1");
    rs.setBookmark(copy.bookmark());
    EXPECT_EQ(markOf(rs), "1/B2");
    EXPECT_EQ(rs.bookmark(), second);

    Recordset other = open();
    EXPECT_EQ(errorNumberOf([&] { other.setBookmark(second); }), db::ErrInvalidArgument);
    EXPECT_EQ(errorNumberOf([&] { rs.setBookmark(Recordset::Bookmark()); }), db::ErrInvalidArgument);
    rs.requery();
    EXPECT_EQ(markOf(rs), "1/A1");
    EXPECT_EQ(errorNumberOf([&] { rs.setBookmark(second); }), db::ErrInvalidArgument);
}

// findFirst searches from the first row wherever the cursor is. Area >= 20 with a mark ending in
// "1" matches 1/A1 (40) and 2/A1 (30), while 3/C3 ends in "3". From past the end, Area < 25
// matches 1/B2 and 3/C3, and findPrevious takes the later one in set order, 3/C3.
TEST_P(RecordsetKindTest, FindWithBoundCriteria)
{
    addFourHoldings();
    Recordset rs = open();
    rs.moveLast();
    // The apostrophe goes in as a bound value, and text compares ignore case.
    EXPECT_TRUE(rs.findFirst("Designacao = ?", {"QUINTA D'OURO"}));
    EXPECT_EQ(markOf(rs), "2/A1");

    // The doubled apostrophe is bound as part of the value and is not an escape, so the text
    // differs from the stored name and nothing matches.
    EXPECT_FALSE(rs.findFirst("Designacao = ?", {"Quinta d''Ouro"}));
    EXPECT_TRUE(rs.noMatch());
    EXPECT_EQ(markOf(rs), "2/A1");  // a failed find stays put

    EXPECT_TRUE(rs.findFirst("Area >= ? AND Exploracao LIKE ?", {20, "%1"}));
    EXPECT_EQ(markOf(rs), "1/A1");
    EXPECT_FALSE(rs.noMatch());
    EXPECT_TRUE(rs.findNext("Area >= ? AND Exploracao LIKE ?", {20, "%1"}));
    EXPECT_EQ(markOf(rs), "2/A1");
    EXPECT_FALSE(rs.findNext("Area >= ? AND Exploracao LIKE ?", {20, "%1"}));
    EXPECT_EQ(markOf(rs), "2/A1");
    // Owner 1 has 1/A1 and 1/B2. findLast takes 1/B2, findPrevious steps back to 1/A1, and then
    // nothing comes before it.
    EXPECT_TRUE(rs.findLast("Proprietario = ?", {1}));
    EXPECT_EQ(markOf(rs), "1/B2");
    EXPECT_TRUE(rs.findPrevious("Proprietario = ?", {1}));
    EXPECT_EQ(markOf(rs), "1/A1");
    EXPECT_FALSE(rs.findPrevious("Proprietario = ?", {1}));

    rs.moveLast();
    rs.moveNext();
    EXPECT_TRUE(rs.findPrevious("Area < ?", {25}));  // from past the end: the last one
    EXPECT_EQ(markOf(rs), "3/C3");

    // A placeholder with no value to bind gives ErrInvalidArgument. An unknown column is only
    // checked to fail with some number.
    EXPECT_EQ(errorNumberOf([&] { rs.findFirst("Area = ?", {}); }), db::ErrInvalidArgument);
    EXPECT_NE(errorNumberOf([&] { rs.findFirst("Nada = ?", {1}); }), 0);
}

// --- Editing ----------------------------------------------------------------------

TEST_F(RecordsetTest, AddNewUpdateWritesTheRowAndLeavesTheCursor)
{
    // The set holds owner 1's rows by mark, 1/A1 and 1/B2, and moveLast puts the cursor on 1/B2
    // before AddNew.
    addFourHoldings();
    Recordset rs = Recordset::openDynaset(
        db, "SELECT * FROM Exploracoes WHERE Proprietario = ? ORDER BY Exploracao", {1});
    ASSERT_TRUE(rs.updatable());
    rs.moveLast();
    EXPECT_EQ(rs.editMode(), Recordset::EditMode::None);
    rs.addNew();
    EXPECT_EQ(rs.editMode(), Recordset::EditMode::Add);
    EXPECT_TRUE(rs.isNull("Exploracao"));
    // Field names are matched without regard to case here too. Area is never set, so it is written
    // as Null.
    rs.setValue("proprietario", 1);
    rs.setValue("Exploracao", "C'3");
    rs.setValue("Designacao", "");
    // A QDate is stored as the text "2024-12-31", as the query below checks.
    rs.setValue("Inicio", QDate(2024, 12, 31));
    EXPECT_EQ(rs.value("Exploracao").toString(), "C'3");
    rs.update();
    EXPECT_EQ(rs.editMode(), Recordset::EditMode::None);
    EXPECT_EQ(markOf(rs), "1/B2");  // the record current before AddNew
    EXPECT_EQ(rs.recordCount(), 3);

    EXPECT_EQ(sqlValue("SELECT Designacao FROM Exploracoes WHERE Exploracao = ?", {"C'3"}),
              QVariant(QString("")));
    EXPECT_EQ(sqlValue("SELECT Inicio FROM Exploracoes WHERE Exploracao = ?", {"C'3"}).toString(),
              "2024-12-31");
    EXPECT_TRUE(sqlValue("SELECT Area IS NULL FROM Exploracoes WHERE Exploracao = ?", {"C'3"})
                    .toBool());

    // lastModified reaches the new row even though update left the cursor on 1/B2.
    rs.setBookmark(rs.lastModified());
    EXPECT_EQ(markOf(rs), "1/C'3");
    EXPECT_EQ(rs.dateValue("Inicio").date(), QDate(2024, 12, 31));
    rs.moveLast();
    EXPECT_EQ(markOf(rs), "1/C'3");  // new rows join the end of a dynaset
}

// Update writes Null and 31.5 to the row and leaves them in the current buffer. cancelUpdate
// restores the stored 31.5, and moving away without update also drops the change.
TEST_F(RecordsetTest, EditUpdateAndCancelUpdate)
{
    addFourHoldings();
    Recordset rs = keyedTable();
    ASSERT_TRUE(rs.seek("=", {2, "A1"}));
    rs.edit();
    EXPECT_EQ(rs.editMode(), Recordset::EditMode::Edit);
    EXPECT_EQ(rs.value("Designacao").toString(), "Quinta d'Ouro");
    rs.setValue("Designacao", QVariant());
    rs.setValue("Area", 31.5);
    EXPECT_TRUE(rs.isNull("Designacao"));
    rs.update();
    EXPECT_TRUE(sqlValue("SELECT Designacao IS NULL FROM Exploracoes WHERE Proprietario = 2")
                    .toBool());
    EXPECT_EQ(sqlValue("SELECT Area FROM Exploracoes WHERE Proprietario = 2").toDouble(), 31.5);
    EXPECT_EQ(rs.value("Area").toDouble(), 31.5);
    // After an Edit update, lastModified is the record being edited, which is still the current
    // one.
    EXPECT_EQ(rs.lastModified(), rs.bookmark());

    rs.edit();
    rs.setValue("Area", 99);
    rs.cancelUpdate();
    EXPECT_EQ(rs.editMode(), Recordset::EditMode::None);
    EXPECT_EQ(rs.value("Area").toDouble(), 31.5);

    rs.edit();
    rs.setValue("Area", 99);
    rs.moveNext();  // moving drops the pending change
    EXPECT_EQ(rs.editMode(), Recordset::EditMode::None);
    EXPECT_EQ(sqlValue("SELECT Area FROM Exploracoes WHERE Proprietario = 2").toDouble(), 31.5);
}

// update, cancelUpdate and setValue all need Edit or Add first. An unknown field is reported only
// once editing has begun, and edit past the end has no record to edit.
TEST_F(RecordsetTest, UpdateOrSetWithoutEditIsRefused)
{
    addFourHoldings();
    Recordset rs = keyedTable();
    EXPECT_EQ(errorNumberOf([&] { rs.update(); }), db::ErrUpdateWithoutEdit);
    EXPECT_EQ(errorNumberOf([&] { rs.cancelUpdate(); }), db::ErrUpdateWithoutEdit);
    EXPECT_EQ(errorNumberOf([&] { rs.setValue("Area", 1); }), db::ErrUpdateWithoutEdit);
    rs.edit();
    EXPECT_EQ(errorNumberOf([&] { rs.setValue("Nada", 1); }), db::ErrItemNotFound);
    rs.moveLast();
    rs.moveNext();
    EXPECT_EQ(errorNumberOf([&] { rs.edit(); }), db::ErrNoCurrentRecord);
}

// A failed update keeps the mode and the buffer, so a key can be corrected and update tried again.
// After the retry there are 4 + 1 = 5 rows.
TEST_F(RecordsetTest, DuplicateKeyKeepsTheEditPending)
{
    addFourHoldings();
    Recordset rs = keyedTable();
    rs.addNew();
    rs.setValue("Proprietario", 1);
    rs.setValue("Exploracao", "b2");  // the key ignores case
    EXPECT_EQ(errorNumberOf([&] { rs.update(); }), db::ErrDuplicateKey);
    EXPECT_EQ(rs.editMode(), Recordset::EditMode::Add);
    rs.setValue("Exploracao", "B3");
    rs.update();
    EXPECT_EQ(sqlValue("SELECT count(*) FROM Exploracoes").toInt(), 5);

    ASSERT_TRUE(rs.seek("=", {3, "C3"}));
    rs.edit();
    rs.setValue("Proprietario", 2);
    rs.setValue("Exploracao", "A1");
    // Moving 3/C3 onto the key 2/A1 collides. The buffer still shows "A1" until cancelUpdate
    // restores the stored row.
    EXPECT_EQ(errorNumberOf([&] { rs.update(); }), db::ErrDuplicateKey);
    EXPECT_EQ(rs.editMode(), Recordset::EditMode::Edit);
    EXPECT_EQ(rs.value("Exploracao").toString(), "A1");
    rs.cancelUpdate();
    EXPECT_EQ(markOf(rs), "3/C3");
}

// By area the rows are 1/B2 (10), 3/C3 (20), 2/A1 (30), 1/A1 (40). The clone shares the set, so
// the deletion through rs shows in the clone as a deleted row and in its count.
TEST_F(RecordsetTest, DeleteLeavesTheCursorOnTheGapUntilItMoves)
{
    addFourHoldings();
    Recordset rs = Recordset::openDynaset(db, "SELECT * FROM Exploracoes ORDER BY Area");
    Recordset copy = rs.clone();
    rs.moveNext();  // areas 10, 20, 30, 40
    EXPECT_EQ(markOf(rs), "3/C3");
    copy.moveNext();
    EXPECT_EQ(markOf(copy), "3/C3");  // read once before the delete
    rs.deleteRecord();
    EXPECT_EQ(errorNumberOf([&] { copy.value("Area"); }), db::ErrRecordDeleted);
    EXPECT_EQ(sqlValue("SELECT count(*) FROM Exploracoes WHERE Proprietario = 3").toInt(), 0);
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(copy.recordCount(), 3);
    // The cursor stays on the gap and is not at eof. Reading it or deleting it again raises
    // ErrRecordDeleted.
    EXPECT_FALSE(rs.eof());
    EXPECT_EQ(errorNumberOf([&] { rs.value("Area"); }), db::ErrRecordDeleted);
    EXPECT_EQ(errorNumberOf([&] { rs.deleteRecord(); }), db::ErrRecordDeleted);
    rs.moveNext();
    // With the row gone, 2/A1 (area 30) now sits at position 1.
    EXPECT_EQ(rs.value("Area").toDouble(), 30.0);
    EXPECT_EQ(rs.absolutePosition(), 1);
    rs.movePrevious();
    EXPECT_EQ(rs.value("Area").toDouble(), 10.0);
    copy.moveLast();
    copy.move(-2);
    EXPECT_EQ(copy.value("Area").toDouble(), 10.0);  // the clone skips the gap too

    rs.moveFirst();
    // Each deletion leaves the cursor on a gap, so moveNext is needed before the next delete. When
    // the last row goes, the set ends at bof and eof at once.
    while (rs.recordCount() > 0) {
        rs.deleteRecord();
        if (rs.recordCount() > 0)
            rs.moveNext();
    }
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.bof());
    EXPECT_EQ(sqlValue("SELECT count(*) FROM Exploracoes").toInt(), 0);
}

// After a seek and delete on a table, moveNext leaves the gap for the next key, and seeking the
// deleted key misses.
TEST_F(RecordsetTest, DeleteOnTheTableAfterSeek)
{
    addFourHoldings();
    Recordset rs = keyedTable();
    ASSERT_TRUE(rs.seek("=", {1, "B2"}));
    rs.deleteRecord();
    rs.moveNext();
    EXPECT_EQ(markOf(rs), "2/A1");
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_FALSE(rs.seek("=", {1, "B2"}));
}

// --- Kinds -------------------------------------------------------------------------

struct DynasetCase {
    const char* sql;
    bool updatable;
};

// A single table stays writable under aliases, column renames, an ORDER BY by ordinal, and text
// such as "FROM (" inside a literal or "GROUP BY" inside a comment. Joins, comma joins, IN
// subqueries, DISTINCT, GROUP BY, aggregates, computed columns and UNION give read-only sets.
// These still read, and refuse edit, addNew and delete with ErrReadOnly.
TEST_F(RecordsetTest, OnlyDynasetsOfOneTableAreEditable)
{
    addFourHoldings();
    connection.execute("INSERT INTO Proprietarios VALUES (1, 'Ana'), (2, 'Rui'), (3, 'Zé')");
    const DynasetCase cases[] = {
        {"select * from Exploracoes", true},
        {"SELECT Exploracoes.* FROM Exploracoes WHERE (Proprietario = 1) ORDER BY 2", true},
        {"SELECT Designacao AS Nome, Area FROM Exploracoes AS e", true},
        {"SELECT * FROM Exploracoes WHERE Designacao <> 'FROM (x)' -- GROUP BY", true},
        {"SELECT e.*, p.Nome FROM Exploracoes e JOIN Proprietarios p ON p.Numero = e.Proprietario",
         false},
        {"SELECT e.* FROM Exploracoes e, Proprietarios p WHERE p.Numero = e.Proprietario", false},
        {"SELECT * FROM Exploracoes WHERE Proprietario IN (SELECT Numero FROM Proprietarios)",
         false},
        {"SELECT DISTINCT Proprietario FROM Exploracoes", false},
        {"SELECT Proprietario FROM Exploracoes GROUP BY Proprietario", false},
        {"SELECT count(*) AS n FROM Exploracoes", false},
        {"SELECT Area * 2 AS Dobro FROM Exploracoes", false},
        {"SELECT Area FROM Exploracoes UNION SELECT Area FROM Exploracoes", false},
    };
    for (const DynasetCase& c : cases) {
        SCOPED_TRACE(c.sql);
        Recordset rs = Recordset::openDynaset(db, c.sql);
        EXPECT_EQ(rs.updatable(), c.updatable);
        EXPECT_GT(rs.recordCount(), 0);
        EXPECT_NO_THROW(rs.value(0));
        if (!c.updatable) {
            EXPECT_EQ(errorNumberOf([&] { rs.edit(); }), db::ErrReadOnly);
            EXPECT_EQ(errorNumberOf([&] { rs.addNew(); }), db::ErrReadOnly);
            EXPECT_EQ(errorNumberOf([&] { rs.deleteRecord(); }), db::ErrReadOnly);
        }
    }
}

// First case: the owner named Zé (3) is excluded, leaving 3 rows, and by name descending Rui's
// 2/A1, "Quinta d'Ouro", comes first. Second: all 4 rows, with Zé's "Casal" first. The self-join
// pairs each area with every larger one, which gives 4·3/2 = 6 rows. The last case repeats every
// holding for the 2 owners other than Zé, which gives 8 rows.
TEST_F(RecordsetTest, AJoinNarrowingOneTableIsKeptByThatTable)
{
    addFourHoldings();
    connection.execute("INSERT INTO Proprietarios VALUES (1, 'Ana'), (2, 'Rui'), (3, 'Zé')");
    struct Caso {
        const char* sql;
        bool updatable;
        int count;
        const char* first;  // Designacao
    } cases[] = {
        {"SELECT Exploracoes.* FROM Exploracoes LEFT JOIN Proprietarios p ON p.Numero = "
         "Exploracoes.Proprietario WHERE p.Nome <> 'Zé' ORDER BY p.Nome DESC, Exploracao",
         true, 3, "Quinta d'Ouro"},
        {"SELECT Exploracoes.Designacao, Exploracoes.Area FROM Exploracoes JOIN Proprietarios ON "
         "Proprietarios.Numero = Exploracoes.Proprietario ORDER BY Proprietarios.Nome DESC, Exploracao;",
         true, 4, "Casal"},
        // the same table twice, or rows of it given more than once
        {"SELECT e.* FROM Exploracoes JOIN Exploracoes e ON e.Area > Exploracoes.Area", false, 6, nullptr},
        {"SELECT Exploracoes.* FROM Exploracoes JOIN Proprietarios p ON p.Numero >= 1 "
         "WHERE p.Nome <> 'Zé'",
         false, 8, nullptr},
    };
    for (const Caso& c : cases) {
        SCOPED_TRACE(c.sql);
        Recordset rs = Recordset::openDynaset(db, c.sql);
        EXPECT_EQ(rs.updatable(), c.updatable);
        EXPECT_EQ(rs.recordCount(), c.count);
        if (!c.updatable)
            continue;
        EXPECT_EQ(rs.value("Designacao").toString(), c.first);
        // Area 10 is 1/B2, "Herdade". Its name is restored after each case, so the next case
        // starts from the same data.
        EXPECT_TRUE(rs.findFirst("Area = ?", {10}));
        rs.edit();
        rs.setValue("Designacao", "Herdade Nova");
        rs.update();
        EXPECT_EQ(sqlValue("SELECT Designacao FROM Exploracoes WHERE Area = 10").toString(), "Herdade Nova");
        connection.execute("UPDATE Exploracoes SET Designacao = 'Herdade' WHERE Area = 10");
    }
}

// While one owner is named Ana, the join gives each holding once and the set is writable. A second
// Ana doubles the rows to 8 on requery and makes the set read-only. By area, the first row above
// 25 is 2/A1 (30) either way.
TEST_F(RecordsetTest, AKeyedJoinReadAgainWithRowsTwiceStillFinds)
{
    addFourHoldings();
    connection.execute("INSERT INTO Proprietarios VALUES (1, 'Ana')");
    const QString sql = "SELECT Exploracoes.* FROM Exploracoes JOIN Proprietarios p ON p.Nome = 'Ana' "
                        "ORDER BY Area";
    Recordset rs = Recordset::openDynaset(db, sql);
    ASSERT_TRUE(rs.updatable());
    EXPECT_TRUE(rs.findFirst("Area > ?", {25}));
    EXPECT_EQ(markOf(rs), "2/A1");
    connection.execute("INSERT INTO Proprietarios VALUES (2, 'Ana')");
    rs.requery();
    EXPECT_FALSE(rs.updatable());
    EXPECT_EQ(rs.recordCount(), 8);
    EXPECT_TRUE(rs.findFirst("Area > ?", {25}));
    EXPECT_EQ(markOf(rs), "2/A1");
}

// The bound "rui" matches "Rui" because text compares ignore case. Finds can test fields from
// either table of the join.
TEST_F(RecordsetTest, JoinDynasetReadsBothTables)
{
    addFourHoldings();
    connection.execute("INSERT INTO Proprietarios VALUES (1, 'Ana'), (2, 'Rui'), (3, 'Zé')");
    Recordset rs = Recordset::openDynaset(
        db, "SELECT e.Exploracao, p.Nome FROM Exploracoes e JOIN Proprietarios p "
            "ON p.Numero = e.Proprietario WHERE p.Nome = ? ORDER BY e.Exploracao",
        {"rui"});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value("nome").toString(), "Rui");
    EXPECT_TRUE(rs.findFirst("Nome = ? AND Exploracao = ?", {"RUI", "a1"}));
}

// Only area 40 passes "Area > 35". Writing the alias Nome changes the table column Designacao.
TEST_F(RecordsetTest, EditingAnAliasedDynasetWritesTheTableColumn)
{
    addFourHoldings();
    Recordset rs = Recordset::openDynaset(
        db, "SELECT Designacao AS Nome, Area FROM Exploracoes WHERE Area > ? ORDER BY Area", {35});
    ASSERT_EQ(rs.recordCount(), 1);
    rs.edit();
    rs.setValue("Nome", "Monte Novo");
    rs.update();
    EXPECT_EQ(sqlValue("SELECT Designacao FROM Exploracoes WHERE Area = 40").toString(),
              "Monte Novo");
    EXPECT_EQ(rs.value("Nome").toString(), "Monte Novo");
}

// Types follow a column through its alias to the table behind it. For expressions the test expects
// Double for Area * 2, Long for Proprietario + 1, and Text for the literal 'x'.
TEST_F(RecordsetTest, FieldTypesComeFromTheTablesBehindTheFields)
{
    addFourHoldings();
    connection.execute("INSERT INTO Proprietarios VALUES (1, 'Ana'), (2, 'Rui'), (3, 'Zé')");
    Recordset table = Recordset::openTable(db, "Exploracoes");
    EXPECT_EQ(table.fieldType("inicio"), db::FieldType::Date);
    EXPECT_EQ(table.fieldType("Area"), db::FieldType::Double);
    Recordset rs = Recordset::openSnapshot(
        db, "SELECT e.Exploracao, e.Inicio AS Desde, p.Numero, e.Area * 2 AS Dobro, "
            "e.Proprietario + 1 AS Seguinte, 'x' AS Letra "
            "FROM Exploracoes e JOIN Proprietarios p ON p.Numero = e.Proprietario");
    EXPECT_EQ(rs.fieldType("Exploracao"), db::FieldType::Text);
    EXPECT_EQ(rs.fieldType("Desde"), db::FieldType::Date);
    EXPECT_EQ(rs.fieldType("Numero"), db::FieldType::Long);
    EXPECT_EQ(rs.fieldType("Dobro"), db::FieldType::Double);
    EXPECT_EQ(rs.fieldType("Seguinte"), db::FieldType::Long);
    EXPECT_EQ(rs.fieldType("Letra"), db::FieldType::Text);
}

// Both sets order by area. A dynaset sees the later rename of area 20 and reports the deleted
// area-10 row as deleted. The snapshot still shows both as they were when it opened. requery then
// leaves the dynaset with 3 rows starting at area 20.
TEST_F(RecordsetTest, DynasetSeesLaterChangesAndSnapshotDoesNot)
{
    addFourHoldings();
    const QString sql = "SELECT * FROM Exploracoes ORDER BY Area";
    Recordset dynaset = Recordset::openDynaset(db, sql);
    Recordset snapshot = Recordset::openSnapshot(db, sql);
    EXPECT_FALSE(snapshot.updatable());
    connection.execute("UPDATE Exploracoes SET Designacao = 'Outra' WHERE Area = 20");
    connection.execute("DELETE FROM Exploracoes WHERE Area = 10");
    dynaset.moveNext();
    snapshot.moveNext();
    EXPECT_EQ(dynaset.value("Designacao").toString(), "Outra");
    EXPECT_EQ(snapshot.value("Designacao").toString(), "Casal");
    dynaset.moveFirst();
    snapshot.moveFirst();
    EXPECT_EQ(errorNumberOf([&] { dynaset.value("Area"); }), db::ErrRecordDeleted);
    EXPECT_EQ(snapshot.value("Area").toDouble(), 10.0);
    EXPECT_EQ(errorNumberOf([&] { snapshot.edit(); }), db::ErrReadOnly);

    dynaset.requery();
    EXPECT_EQ(dynaset.recordCount(), 3);
    EXPECT_EQ(dynaset.value("Area").toDouble(), 20.0);
}

// The Transaction leaves scope without commit, so the insert and the delete are both undone. The
// table set then still finds 1/A1, the row it had deleted.
TEST_F(RecordsetTest, WritesFollowTheConnectionsTransaction)
{
    addFourHoldings();
    Recordset rs = keyedTable();
    {
        db::Transaction transaction(connection);
        rs.addNew();
        rs.setValue("Proprietario", 9);
        rs.setValue("Exploracao", "Z");
        rs.update();
        rs.moveFirst();
        rs.deleteRecord();
    }  // rolled back
    EXPECT_EQ(sqlValue("SELECT count(*) FROM Exploracoes").toInt(), 4);
    EXPECT_TRUE(rs.seek("=", {1, "A1"}));
}

// --- Sets kept by the keys of one table ---------------------------------------------

// Owners for the holdings, and a counter of the statements the connection runs.
class KeyedSetTest : public RecordsetTest {
protected:
    // The trace hook is installed after the rows are inserted, so runs counts only the statements
    // that a test's own calls start.
    void SetUp() override
    {
        RecordsetTest::SetUp();
        addFourHoldings();
        // Owner names run against the key order (1 Zé, 2 Ana, 3 Rui), so ordering by name gives an
        // order different from the key.
        connection.execute("INSERT INTO Proprietarios VALUES (1, 'Zé'), (2, 'Ana'), (3, 'Rui')");
        sqlite3_trace_v2(connection.handle(), SQLITE_TRACE_STMT, &KeyedSetTest::count, &runs);
    }
    // Removes the hook so no callback fires after this test's runs counter is gone.
    void TearDown() override { sqlite3_trace_v2(connection.handle(), 0, nullptr, nullptr); }

    // SQLite calls this once for each statement it starts, under SQLITE_TRACE_STMT. The return
    // value is ignored for that event.
    static int count(unsigned, void* runs, void*, void*)
    {
        ++*static_cast<int*>(runs);
        return 0;
    }

    // Leaves the cursor past the end, so callers move before reading a row.
    QStringList marks(Recordset& rs)
    {
        QStringList all;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            all << markOf(rs);
        return all;
    }

    int runs = 0;
};

// The same set written with a scalar subquery and with a LEFT JOIN: the
// holdings of more than 15 ha by their owner's name.
const char* const keyedShapes[] = {
    "SELECT Exploracoes.*, (SELECT Nome FROM Proprietarios WHERE Numero = "
    "Exploracoes.Proprietario) AS Dono, Area * 2 AS Dobro FROM Exploracoes "
    "WHERE Area > ? ORDER BY Dono",
    "SELECT Exploracoes.*, p.Nome AS Dono, Area * 2 AS Dobro FROM Exploracoes "
    "LEFT JOIN Proprietarios p ON p.Numero = Exploracoes.Proprietario "
    "WHERE Exploracoes.Area > ? ORDER BY p.Nome",
};

// Area > 15 keeps 2/A1 (30, Ana), 3/C3 (20, Rui) and 1/A1 (40, Zé), ordered by name. Dobro of 30
// is 60. Editing 3/C3 to area 5 leaves it at position 1 with Dobro 5 × 2 = 10 until requery drops
// it. The last two UPDATEs restore the data for the second shape.
TEST_F(KeyedSetTest, JoinedFieldsAreReadWithTheRowAndOnlyTheTablesOwnAreWritten)
{
    for (const char* sql : keyedShapes) {
        SCOPED_TRACE(sql);
        Recordset rs = Recordset::openKeyed(db, "Exploracoes", sql, {15});
        ASSERT_TRUE(rs.updatable());
        EXPECT_EQ(marks(rs), QStringList({"2/A1", "3/C3", "1/A1"}));
        rs.moveFirst();
        EXPECT_EQ(rs.value("Dono").toString(), "Ana");
        EXPECT_EQ(rs.value("Dobro").toDouble(), 60.0);

        // Values are read when the cursor comes to a row, not when the set opens.
        connection.execute("UPDATE Proprietarios SET Nome = 'Rita' WHERE Numero = 3");
        rs.moveNext();
        EXPECT_EQ(rs.value("Dono").toString(), "Rita");

        // Its own fields are written, and the row keeps its place and its joined
        // fields even when it no longer meets the condition that chose it.
        rs.edit();
        EXPECT_EQ(errorNumberOf([&] { rs.setValue("Dono", "X"); }), db::ErrFieldNotUpdatable);
        EXPECT_EQ(errorNumberOf([&] { rs.setValue("Dobro", 1); }), db::ErrFieldNotUpdatable);
        rs.setValue("Area", 5);
        rs.setValue("Designacao", "Casal Novo");
        rs.update();
        EXPECT_EQ(sqlValue("SELECT Designacao FROM Exploracoes WHERE Proprietario = 3").toString(),
                  "Casal Novo");
        EXPECT_EQ(rs.value("Dobro").toDouble(), 10.0);
        EXPECT_EQ(rs.value("Dono").toString(), "Rita");
        EXPECT_EQ(rs.absolutePosition(), 1);

        rs.requery();
        EXPECT_EQ(marks(rs), QStringList({"2/A1", "1/A1"}));
        connection.execute("UPDATE Exploracoes SET Area = 20, Designacao = 'Casal' WHERE Proprietario = 3");
        connection.execute("UPDATE Proprietarios SET Nome = 'Rui' WHERE Numero = 3");
    }
}

// The new row has area 1 and fails Area > 15, yet it joins the set, so the count is 3 + 1 = 4.
// Dono is read from owner 3.
TEST_F(KeyedSetTest, AddNewAndDeleteGoThroughTheKeyTable)
{
    Recordset rs = Recordset::openKeyed(db, "Exploracoes", keyedShapes[1], {15});
    rs.addNew();
    rs.setValue("Proprietario", 3);
    rs.setValue("Exploracao", "N9");
    rs.setValue("Area", 1);
    rs.update();
    rs.setBookmark(rs.lastModified());
    EXPECT_EQ(rs.value("Dono").toString(), "Rui");  // read back whole, joined fields too
    EXPECT_EQ(rs.recordCount(), 4);
    rs.deleteRecord();
    EXPECT_EQ(sqlValue("SELECT count(*) FROM Exploracoes WHERE Exploracao = 'N9'").toInt(), 0);
}

// The inserted second "Ana" makes the first join yield each holding twice. The other statements
// group rows, collapse them, add a bound column, or hide the key table under an alias.
TEST_F(KeyedSetTest, SelectsThatCannotBeKeptByKeyAreRefused)
{
    connection.execute("INSERT INTO Proprietarios VALUES (4, 'Ana')");
    const char* const refused[] = {
        // a holding once per owner of the same name
        "SELECT Exploracoes.* FROM Exploracoes JOIN Proprietarios p ON p.Nome = 'Ana'",
        "SELECT Proprietario FROM Exploracoes GROUP BY Proprietario",
        "SELECT DISTINCT Exploracoes.* FROM Exploracoes",
        "SELECT Exploracoes.*, ? AS Marca FROM Exploracoes",
        "SELECT Exploracoes.* FROM Exploracoes e",  // the key table under an alias
    };
    for (const char* sql : refused) {
        SCOPED_TRACE(sql);
        // Each statement is passed one bound value, and the check is only that opening fails with
        // some number.
        const int number = errorNumberOf([&] { Recordset::openKeyed(db, "Exploracoes", sql, {1}); });
        EXPECT_NE(number, 0);
    }
    // The first statement, opened with no parameters, is refused specifically with
    // ErrInvalidArgument.
    EXPECT_EQ(errorNumberOf([&] { Recordset::openKeyed(db, "Exploracoes", refused[0]); }),
              db::ErrInvalidArgument);
}


// The parameter selects the set that openForFind builds: 0, 1 or 2.
class KeyedFindTest : public KeyedSetTest, public ::testing::WithParamInterface<int> {};

// Every set kept by rowid: a table, a one-table dynaset, a keyed join.
Recordset openForFind(db::Database& db, int kind)
{
    // All three give the key order 1/A1, 1/B2, 2/A1, 3/C3. Areas are all at least 0, so no row is
    // filtered out.
    switch (kind) {
    case 0: {
        Recordset rs = Recordset::openTable(db, "Exploracoes");
        rs.setIndex("PrimaryKey");
        return rs;
    }
    case 1:
        return Recordset::openDynaset(
            db, "SELECT * FROM Exploracoes WHERE Area >= ? ORDER BY Proprietario, Exploracao", {0});
    default:
        break;
    }
    return Recordset::openKeyed(
        db, "Exploracoes",
        "SELECT Exploracoes.*, (SELECT Nome FROM Proprietarios WHERE Numero = "
        "Exploracoes.Proprietario) AS Dono FROM Exploracoes WHERE Area >= ? "
        "ORDER BY Proprietario, Exploracao",
        {0});
}

// Gives the three instances readable names.
INSTANTIATE_TEST_SUITE_P(Sets, KeyedFindTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0   ? "Table"
                                                : info.param == 1 ? "Dynaset"
                                                                  : "KeyedJoin");
                         });

// The count is checked only for the first find, which runs one statement. From 1/A1, the next row
// with area at least 20 and a mark ending in "1" is 2/A1. From there, the previous row with area
// under 35 is 1/B2 (10). "MONTE" matches 1/A1, and nothing after it does.
TEST_P(KeyedFindTest, FindRunsOneQueryAndJumpsToTheNearestKeyInTheSetsOrder)
{
    Recordset rs = openForFind(db, GetParam());
    ASSERT_EQ(marks(rs), QStringList({"1/A1", "1/B2", "2/A1", "3/C3"}));
    rs.moveFirst();
    runs = 0;
    EXPECT_TRUE(rs.findNext("Area >= ? AND Exploracao LIKE ?", {20, "%1"}));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(markOf(rs), "2/A1");
    EXPECT_TRUE(rs.findPrevious("Exploracoes.Area < ?", {35}));
    EXPECT_EQ(markOf(rs), "1/B2");
    EXPECT_TRUE(rs.findLast("designacao = ?", {"MONTE"}));
    EXPECT_EQ(markOf(rs), "1/A1");
    EXPECT_FALSE(rs.findNext("Designacao = ?", {"Monte"}));
    EXPECT_TRUE(rs.noMatch());
    EXPECT_EQ(markOf(rs), "1/A1");
    EXPECT_TRUE(rs.findFirst("Designacao = ?", {"quinta d'ouro"}));
    EXPECT_EQ(markOf(rs), "2/A1");

    // A row deleted through the set is passed over; one added elsewhere is
    // found only by a table.
    rs.findFirst("Exploracao = ?", {"B2"});
    rs.deleteRecord();
    EXPECT_FALSE(rs.findFirst("Exploracao = ?", {"B2"}));
    // The table reads live rows and finds the new 0/B2. The dynaset and the keyed set keep the
    // rows they hold and do not find it.
    addHolding(0, "B2", "Nova", 50);
    EXPECT_EQ(rs.findFirst("Exploracao = ?", {"B2"}), GetParam() == 0);

    EXPECT_EQ(errorNumberOf([&] { rs.findFirst("Area = ?", {}); }), db::ErrInvalidArgument);
    EXPECT_NE(errorNumberOf([&] { rs.findFirst("Nada = ?", {1}); }), 0);
    EXPECT_TRUE(rs.findFirst("Area > ?", {0}));  // a failed find leaves the statement usable
}

// ORDER BY 4 means the fourth result column, Area. In the second SELECT the name Designacao means
// the Area it renames, so rows sort by area ascending: 10, 20, 30, 40.
TEST_F(KeyedSetTest, KeyedSetsKeepTheOrderOfTheirSelect)
{
    // Read by their keys only, in the order the whole SELECT gives: ordinals
    // and result names in ORDER BY mean what they mean there.
    const QStringList byAreaDown = {"1/A1", "2/A1", "3/C3", "1/B2"};
    const std::pair<const char*, QStringList> orders[] = {
        {"SELECT Exploracoes.* FROM Exploracoes ORDER BY 4 DESC", byAreaDown},
        {"SELECT Area AS Designacao, Exploracao, Proprietario FROM Exploracoes ORDER BY Designacao",
         {"1/B2", "3/C3", "2/A1", "1/A1"}},
        {"SELECT * FROM Exploracoes WHERE Area > ? ORDER BY Area * -1;", byAreaDown},
    };
    for (const auto& [sql, expected] : orders) {
        SCOPED_TRACE(sql);
        // Binds 0 only for the statement with a placeholder, "Area > ?", which every row passes.
        const QVariantList params = QString(sql).contains('?') ? QVariantList{0} : QVariantList();
        Recordset snapshot = Recordset::openSnapshot(db, sql, params);
        Recordset dynaset = Recordset::openDynaset(db, sql, params);
        ASSERT_TRUE(dynaset.updatable());
        EXPECT_EQ(marks(snapshot), expected);
        EXPECT_EQ(marks(dynaset), expected);
        // openKeyed is tried only on the statements that select every column.
        if (QString(sql).contains("SELECT *")) {
            Recordset keyed = Recordset::openKeyed(db, "Exploracoes", sql, params);
            EXPECT_EQ(marks(keyed), expected);
        }
    }
}

TEST_F(KeyedSetTest, StatementsEndingInASemicolonCanBeSearched)
{
    // A closing semicolon, with or without trailing spaces and a newline, must not stop the
    // criteria being added to the statement.
    for (const char* sql : {"SELECT * FROM Exploracoes;", "SELECT * FROM Exploracoes ORDER BY Area ; \n"}) {
        SCOPED_TRACE(sql);
        Recordset dynaset = Recordset::openDynaset(db, sql);
        EXPECT_TRUE(dynaset.findFirst("Area = ?", {20}));
        Recordset keyed = Recordset::openKeyed(db, "Exploracoes", sql);
        EXPECT_TRUE(keyed.findFirst("Area = ?", {20}));
        EXPECT_EQ(keyed.value("Designacao").toString(), "Casal");
    }
}

// Dono is a subquery column, and "rui" matches Rui, the owner of 3/C3, because text compares
// ignore case.
TEST_F(KeyedSetTest, FindOnAJoinedField)
{
    Recordset rs = openForFind(db, 2);
    EXPECT_TRUE(rs.findFirst("Dono = ?", {"rui"}));
    EXPECT_EQ(markOf(rs), "3/C3");
}

}  // namespace
