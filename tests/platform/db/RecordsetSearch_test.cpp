#include "platform/db/Recordset.h"

#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

// Animals keyed by their text tag, with a number and a name beside it: a
// card's search finds a tag through the key's index, and finds the same
// rows as the criteria read on their own.
class RecordsetSearchTest : public ::testing::Test {
protected:
    static constexpr int numbered = 3000;

    void SetUp() override
    {
        const QString path = dir.filePath("HXR.db");
        db::createDatabaseFile(path);
        connection.open(path);
        db::TableDef animals;
        animals.name = "Animais";
        for (const auto& [name, type] : {std::pair{"Auricular", db::FieldType::Text},
                                         {"Nome", db::FieldType::Text}, {"Raca", db::FieldType::Long}}) {
            db::Field f;
            f.name = name;
            f.type = type;
            f.size = type == db::FieldType::Text ? 30 : 0;
            f.allowZeroLength = true;
            animals.fields << f;
        }
        db::Index key;
        key.name = "PrimaryKey";
        key.fields = {{"Auricular"}};
        key.primary = key.unique = key.required = true;
        animals.indexes = {key};
        db::createTable(database, animals);

        QStringList tags = {"ÁGUEDA1", "águeda2", "AGUEDA3", "Ção6", "ção7", "CAO8", "PT12%x", "PT12_Y",
                            "PT12\\z", "x@y", "xAy", "x[y", "ÿa", "Āa", "āb", "O'Neil", "straße", "STRASSE"};
        for (int i = 0; i < numbered; ++i)
            tags << QString("PT%1").arg(i, 6, 10, QChar('0'));
        db::Transaction t(connection);
        for (int i = 0; i < tags.size(); ++i)
            connection.execute("INSERT INTO Animais (Auricular, Nome, Raca) VALUES (?, ?, ?)",
                               {tags[i], i % 2 ? "Estrela" : "Malhada", i % 7});
        t.commit();
    }

    // Every tag the criteria find from the first row on, in the set's order.
    QStringList found(db::Recordset& rs, const QString& criteria)
    {
        QStringList tags;
        for (bool hit = rs.findFirst(criteria); hit; hit = rs.findNext(criteria))
            tags << rs.value("Auricular").toString();
        return tags;
    }

    // What SQLite finds with the same criteria read on their own.
    QStringList expected(const QString& criteria)
    {
        db::Statement s(connection, "SELECT Auricular FROM Animais WHERE " + criteria + " ORDER BY Auricular");
        QStringList tags;
        while (s.step())
            tags << s.value(0).toString();
        return tags;
    }

    // The engine's steps one search takes.
    int stepsOf(db::Recordset& rs, const QString& criteria)
    {
        int steps = 0;
        sqlite3_progress_handler(
            connection.handle(), 1, [](void* count) { return ++*static_cast<int*>(count), 0; }, &steps);
        rs.findFirst(criteria);
        sqlite3_progress_handler(connection.handle(), 0, nullptr, nullptr);
        return steps;
    }

    QTemporaryDir dir;
    db::Connection connection;
    db::Database database{connection};
};

TEST_F(RecordsetSearchTest, PatternsFindTheSameRowsAsOnTheirOwn)
{
    db::Recordset rs = db::Recordset::openDynaset(database, "SELECT * FROM Animais ORDER BY Auricular");
    const char* criteria[] = {
        "Auricular = 'pt000123'",
        "Auricular Like 'PT00012%' ESCAPE '\\'",      // a plain prefix
        "Auricular Like 'pt00012*' ESCAPE '\\'",      // case, and a star that is no wildcard
        "Auricular Like 'águeda%' ESCAPE '\\'",       // accents
        "Auricular Like 'ÇÃO%' ESCAPE '\\'",
        "Animais.Auricular Like 'PT12\\%%' ESCAPE '\\'",  // typed %, _ and \ as themselves
        "Auricular Like 'PT12\\_%' ESCAPE '\\'",
        "Auricular Like 'PT12\\\\%' ESCAPE '\\'",
        "Auricular Like 'PT12_%' ESCAPE '\\'",
        "Auricular Like 'PT0000_' ESCAPE '\\'",
        "Auricular Like '%99' ESCAPE '\\'",           // a leading wildcard
        "Auricular Like '_T0000%'",
        "Auricular Like 'x@%' ESCAPE '\\'",           // "@" is followed by "A", which folds away
        "Auricular Like 'ÿ%' ESCAPE '\\'",            // so is "ÿ" by "Ā"
        "Auricular Like 'ā%' ESCAPE '\\'",
        "Auricular Like 'O''N%' ESCAPE '\\'",
        "Auricular Like 'stra%' and Nome = 'estrela'",
        "Nome Like 'Est%' and Auricular Like 'PT0001%'",
        "Raca = 3 or Auricular Like 'PT00000%'",
        "not Auricular Like 'P%' ESCAPE '\\'",
        "Auricular Like 'nada%'",
    };
    for (const char* c : criteria)
        EXPECT_EQ(found(rs, c), expected(c)) << c;
}

// The key and a pattern's literal start are sought through the key's index:
// a few dozen steps, where reading the table takes tens of thousands.
TEST_F(RecordsetSearchTest, AKeyOrAPrefixIsSoughtThroughTheIndex)
{
    db::Recordset rs = db::Recordset::openDynaset(database, "SELECT * FROM Animais ORDER BY Auricular");
    const struct {
        const char* criteria;
        bool indexed;
    } cases[] = {
        {"Auricular = 'PT002999'", true},
        {"Auricular Like 'pt00299%' ESCAPE '\\'", true},
        {"Animais.Auricular Like 'PT002999'", true},
        {"Auricular Like '%2999'", false},
    };
    for (const auto& c : cases) {
        rs.findFirst(c.criteria);  // prepared once
        const int steps = stepsOf(rs, c.criteria);
        EXPECT_EQ(steps < numbered, c.indexed) << c.criteria << ": " << steps << " steps";
    }
}

}  // namespace
