/*
 * Tests the collation that the schema code gives text columns, using a table keyed by one
 * 50-character Nome column. Upper and lower case of the same accented letter count as one value
 * for the key, for = and for LIKE, while a letter and its unaccented form stay distinct. LIKE
 * keeps its wildcards, its ESCAPE clause and its NULL result. Plain ASCII text orders as under the
 * engine's NOCASE, and NOCASE written in a query folds accented letters just as the column does.
 * namesEngineNocase is checked against SQL that does or does not name the engine's NOCASE.
 */
#include "platform/db/Collation.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "tests/support/ErrorNumber.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// One case: two spellings, and whether the key treats them as the same value.
struct Pair {
    const char* first;
    const char* second;
    bool sameKey;
};

const Pair pairs[] = {
    {"ÁLVARO", "álvaro", true},   {"álvaro", "alvaro", false}, {"ÁLVARO", "alvaro", false},
    {"Ç", "ç", true},             {"FRANÇA", "frança", true},  {"ç", "c", false},
    {"Ã", "ã", true},             {"MÃE", "mãe", true},        {"mãe", "mae", false},
    {"JOSÉ", "josé", true},       {"Maria", "MARIA", true},    {"Évora", "evora", false},
    {"JOSÉ", "JOSÉ", true},       {"josé", "josá", false},     {"Maria", "Mario", false},
};

class CollationTest : public ::testing::Test {
protected:
    // Creates a fresh database in the temporary folder and builds Pessoas through the schema code,
    // so Nome gets the collation that code gives text fields.
    void SetUp() override
    {
        const QString path = dir.filePath("a.db");
        db::createDatabaseFile(path);
        c.open(path);
        db::TableDef def;
        def.name = "Pessoas";
        db::Field nome;
        nome.name = "Nome";
        nome.size = 50;
        def.fields = {nome};
        db::Index key;
        key.name = "PrimaryKey";
        key.fields = {{"Nome", false}};
        key.primary = key.unique = key.required = true;
        def.indexes = {key};
        db::createTable(db::Database(c), def);
    }

    // Runs sql with values bound in order and returns the first column of every row, which is
    // empty when nothing matches.
    QStringList found(const QString& sql, const QVariantList& values = {})
    {
        db::Statement s(c, sql);
        s.bindAll(values);
        QStringList names;
        while (s.step())
            names << s.value(0).toString();
        return names;
    }

    QTemporaryDir dir;
    db::Connection c;
};

TEST_F(CollationTest, AccentedLettersIgnoreCaseInKeysLookupsAndLike)
{
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(p.first) + " / " + p.second);
        const QString first = QString::fromUtf8(p.first);
        const QString second = QString::fromUtf8(p.second);
        // Each pair starts from an empty table holding only the first spelling.
        c.execute("DELETE FROM Pessoas");
        c.execute("INSERT INTO Pessoas VALUES (?)", {first});

        // A second spelling equal under the collation hits the primary key; 0 means the insert
        // went through.
        EXPECT_EQ(errorNumberOf([&] { c.execute("INSERT INTO Pessoas VALUES (?)", {second}); }),
                  p.sameKey ? db::ErrDuplicateKey : 0);
        // When the spellings share a key, only the first was stored, so lookups by the second find
        // the first. Otherwise they find the second, which was just inserted.
        const QStringList expected = p.sameKey ? QStringList{first} : QStringList{second};
        EXPECT_EQ(found("SELECT Nome FROM Pessoas WHERE Nome = ?", {second}), expected);
        EXPECT_EQ(found("SELECT Nome FROM Pessoas WHERE Nome LIKE ?", {second}), expected);
        // A prefix search on the second spelling's first letter finds the first spelling exactly
        // when the two letters differ only in case. For example, Á against á matches, but á
        // against a does not.
        EXPECT_EQ(found("SELECT Nome FROM Pessoas WHERE Nome LIKE ? || '%'", {second.left(1)}).contains(first),
                  first.left(1).compare(second.left(1), Qt::CaseInsensitive) == 0);
    }
}

TEST_F(CollationTest, LikeKeepsItsWildcardsEscapeAndNull)
{
    // ÁLVARO_1 matches álvaro\_1 only because the escaped _ is literal; álvarox1 would have
    // matched an unescaped _.
    c.execute("INSERT INTO Pessoas VALUES ('ÁLVARO_1'), ('álvarox1'), ('Alvaro')");
    EXPECT_EQ(found("SELECT Nome FROM Pessoas WHERE Nome LIKE ? ORDER BY rowid", {"álv%"}),
              QStringList({"ÁLVARO_1", "álvarox1"}));
    EXPECT_EQ(found(R"(SELECT Nome FROM Pessoas WHERE Nome LIKE ? ESCAPE '\')", {R"(álvaro\_1)"}),
              QStringList({"ÁLVARO_1"}));
    EXPECT_EQ(found("SELECT Nome FROM Pessoas WHERE Nome LIKE ? ORDER BY rowid", {"_lvaro"}), QStringList({"Alvaro"}));
    // A NULL operand gives NULL, and an escape of more than one character is an engine error.
    EXPECT_TRUE(c.scalar("SELECT NULL LIKE 'a'").isNull());
    EXPECT_EQ(errorNumberOf([&] { c.scalar("SELECT 'a' LIKE 'a' ESCAPE 'ab'"); }), db::ErrEngine);
}

TEST_F(CollationTest, PlainTextOrdersAsTheEnginesOwnNocase)
{
    // Mixes both cases of letters with [ and `, which sit between Z and a in byte order, plus a
    // digit and the empty string.
    const QStringList words{"b", "A", "a_", "Z", "[", "a", "AB", "ab1", "`", "0", ""};
    for (const QString& w : words)
        c.execute("INSERT OR IGNORE INTO Pessoas VALUES (?)", {w});
    QStringList ours = found("SELECT Nome FROM Pessoas ORDER BY Nome COLLATE NOCASE, Nome COLLATE BINARY");
    // The engine's NOCASE: letters A to Z folded, then byte order.
    QStringList theirs = ours;
    // Builds the expected order by comparing lower-cased UTF-8 bytes and, on a tie, the original
    // bytes, just as the ORDER BY uses BINARY as its tie-break.
    std::sort(theirs.begin(), theirs.end(), [](const QString& a, const QString& b) {
        const QByteArray x = a.toLower().toUtf8();
        const QByteArray y = b.toLower().toUtf8();
        return x != y ? x < y : a.toUtf8() < b.toUtf8();
    });
    EXPECT_EQ(ours, theirs);
}

TEST_F(CollationTest, NocaseInTheProgramsSqlFoldsAsTheColumns)
{
    c.execute("INSERT INTO Pessoas VALUES ('ÁLVARO')");
    // A query's own COLLATE NOCASE still folds Á to á and Ç to ç, while Ç and c stay different.
    EXPECT_EQ(found("SELECT Nome FROM Pessoas WHERE Nome COLLATE NOCASE = ?", {"álvaro"}), QStringList{"ÁLVARO"});
    EXPECT_EQ(c.scalar("SELECT 'Ç' = 'ç' COLLATE NOCASE").toInt(), 1);
    EXPECT_EQ(c.scalar("SELECT 'Ç' = 'c' COLLATE NOCASE").toInt(), 0);
}

struct Definition {
    const char* sql;
    bool namesEngineNocase;
};

// Only a collation clause that names NOCASE counts, in any case, quoted or split across lines. A
// longer name, HXR_NOCASE, or a column merely called NOCASE does not count.
const Definition definitions[] = {
    {"CREATE TABLE \"T\" (\"a\" TEXT COLLATE NOCASE NOT NULL)", true},
    {"CREATE TABLE T (a TEXT collate nocase)", true},
    {"CREATE TABLE T (a TEXT COLLATE\n  \"NOCASE\")", true},
    {"CREATE INDEX i ON T (a COLLATE NOCASE DESC)", true},
    {"CREATE TABLE T (a TEXT COLLATE HXR_NOCASE, b INTEGER)", false},
    {"CREATE TABLE T (a TEXT COLLATE NOCASEX)", false},
    {"CREATE TABLE T (a TEXT COLLATE BINARY, NOCASE TEXT)", false},
    {"CREATE TABLE T (a TEXT)", false},
};

TEST(CollationNames, TheEnginesNocaseIsToldFromTheProgramsCollation)
{
    for (const Definition& d : definitions) {
        SCOPED_TRACE(d.sql);
        EXPECT_EQ(db::namesEngineNocase(QString::fromUtf8(d.sql)), d.namesEngineNocase);
    }
}

}  // namespace
