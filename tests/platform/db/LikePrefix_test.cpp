/*
 * Checks that LIKE patterns with a literal start get a range on the HXR_NOCASE column without
 * changing which rows match. likePattern turns a mask into an escaped pattern, and likeBounds
 * derives the folded lower bound and the least text above it. likeCondition and likeConditionText
 * build the condition, bound or written in, and withLikeRanges rewrites conditions inside existing
 * SQL text. The fixture compares every form against the plain LIKE, and the plan test checks that
 * the range reaches index ik.
 */
#include "platform/db/LikePrefix.h"

#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <random>

namespace {

// Keys that test the folding at every edge a range could get wrong: case in
// and out of ASCII, accents, characters whose successor folds away ("@" then
// "A", "ÿ" then "Ā"), the wildcards and the escape themselves, a character
// outside the basic plane and the last code point.
const QStringList tricky = {
    "a", "A", "z", "Z", "@", "[", "`", "{", "%", "_", "\\", "'", "á", "Á", "ç", "Ç", "ÿ", "Ÿ", "Ā", "ā", "ß",
    "\u212A" /* Kelvin sign */, "k", "İ", "ı", "Σ", "σ", "ς", "😀", QString::fromUcs4(U"\U0010FFFF"), "1", "2", "9",
};

// Each test gets a new file with table t, whose k column uses HXR_NOCASE and is indexed by ik.
class LikePrefixTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = dir.filePath("a.db");
        db::createDatabaseFile(path);
        c.open(path);
        c.execute("CREATE TABLE t (id INTEGER PRIMARY KEY, k TEXT COLLATE HXR_NOCASE)");
        c.execute("CREATE INDEX ik ON t (k)");
    }

    // Inserts all keys in one transaction, resetting the statement between rows so it can be bound
    // again.
    void add(const QStringList& keys)
    {
        db::Transaction t(c);
        db::Statement insert(c, "INSERT INTO t (k) VALUES (?)");
        for (const QString& k : keys) {
            insert.bind(1, k);
            insert.execute();
            insert.reset();
        }
        t.commit();
    }

    // Sorting by id lets two queries' results be compared as lists.
    QList<qint64> ids(const QString& condition, const QVariantList& values = {})
    {
        db::Statement s(c, "SELECT id FROM t WHERE " + condition + " ORDER BY id");
        s.bindAll(values);
        QList<qint64> found;
        while (s.step())
            found << s.value(0).toLongLong();
        return found;
    }

    // The condition finds exactly what the pattern alone finds, bound or
    // written in.
    void sameRows(const QString& pattern)
    {
        SCOPED_TRACE(pattern.toStdString());
        // The unary plus on k keeps SQLite from using the index, so this reference query applies
        // the pattern alone.
        const QList<qint64> expected = ids("+k LIKE ? ESCAPE '\\'", {pattern});
        const db::LikeCondition bound = db::likeCondition("k", pattern);
        EXPECT_EQ(ids(bound.sql, bound.values), expected) << bound.sql.toStdString();
        EXPECT_EQ(ids(db::likeConditionText("k", pattern)), expected);
    }

    QString plan(const QString& condition, const QVariantList& values)
    {
        // Column 3 of EXPLAIN QUERY PLAN is the detail text that names the index and its
        // constraints.
        db::Statement s(c, "EXPLAIN QUERY PLAN SELECT id FROM t WHERE " + condition);
        s.bindAll(values);
        QStringList rows;
        while (s.step())
            rows << s.value(3).toString();
        return rows.join("; ");
    }

    QTemporaryDir dir;
    db::Connection c;
};

// * becomes %, ? becomes _, and a literal %, _ or backslash is escaped with a backslash.
TEST(LikePrefixPattern, AMaskBecomesAPatternWithItsOwnCharactersEscaped)
{
    const QList<QPair<QString, QString>> cases = {
        {"PT12*", "PT12%"}, {"PT1?3", "PT1_3"}, {"*", "%"}, {"", ""},
        {"5%", "5\\%"},     {"a_b", "a\\_b"},   {"c:\\x", "c:\\\\x"}, {"Ção*?", "Ção%_"},
    };
    for (const auto& [mask, pattern] : cases)
        EXPECT_EQ(db::likePattern(mask), pattern) << mask.toStdString();
}

// The lower bound is the folded literal start. The upper bound raises the last character by one:
// "PT12%" gives "pt12" and "pt13". A pattern with no literal start gets no bounds. For a last
// character of U+10FFFF, the character before it is raised and the maximum is dropped, giving "b".
TEST(LikePrefixBounds, TheFoldedLiteralStartAndTheLeastTextAboveIt)
{
    struct Case {
        QString pattern;
        std::optional<QString> lower;
        std::optional<QString> upper;
    };
    const QList<Case> cases = {
        {"PT12%", "pt12", "pt13"},
        {"ÁGUEDA_", "águeda", "águedb"},
        {"a\\%b%", "a%b", "a%c"},
        {"a\\_%", "a_", "a`"},
        {"a\\\\%", "a\\", "a]"},
        {"x@%", "x@", "x["},  // "A" folds to "a": no folded text lies between "@" and "["
        {"%PT", std::nullopt, std::nullopt},
        {"_T", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"abc", "abc", "abd"},
        {"ab\\", "ab", "ac"},
        {QString::fromUcs4(U"a\U0010FFFF%"), QString::fromUcs4(U"a\U0010FFFF"), "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        const std::optional<db::LikeBounds> b = db::likeBounds(c.pattern);
        ASSERT_EQ(b.has_value(), c.lower.has_value());
        if (!b)
            continue;
        EXPECT_EQ(b->lower, *c.lower);
        EXPECT_EQ(b->upper, c.upper);
    }
    // A start made only of the last code point has nothing to raise, so it gets no upper bound.
    EXPECT_FALSE(db::likeBounds(QString::fromUcs4(U"\U0010FFFF%"))->upper.has_value());
}

TEST_F(LikePrefixTest, TheRangeKeepsExactlyTheRowsOfThePattern)
{
    add({"PT123", "pt124", "PT12", "PT1", "PT13", "pt12%x", "PT12_Y", "PT12\\z", "PTA", "ÁGUEDA1", "águeda2",
         "AGUEDA3", "Ção6", "ção7", "CAO8", "MÁ2", "má3", "O'Neil", "x@y", "xAy", "x[y", "straße", "STRASSE",
         "ÿa", "Āa", "āa", QString(), ""});
    for (const QString& pattern :
         {"PT12%", "pt12%", "PT12", "PT12\\%%", "PT12\\_%", "PT12\\\\%", "PT1_", "ÁGUEDA%", "águeda_", "ção%", "ÇÃO%",
          "má%", "O'N%", "x@%", "xa%", "x[%", "ÿ%", "Ā%", "ā%", "stra%", "straß%", "%", "_", "", "%eda%", "PT12\\"})
        sameRows(pattern);
}

// Random keys and patterns over the awkward characters, each pattern's rows
// through the range against the pattern alone.
TEST_F(LikePrefixTest, RandomKeysAndPatternsGiveTheSameRows)
{
    // A fixed seed makes the keys and patterns the same on every run.
    std::mt19937 random(29);
    const auto pick = [&](const QStringList& from) { return from[int(random() % from.size())]; };
    QStringList keys;
    // 600 keys of zero to four tricky pieces each, so empty keys are included too.
    for (int i = 0; i < 600; ++i) {
        QString k;
        for (int n = int(random() % 5); n > 0; --n)
            k += pick(tricky);
        keys << k;
    }
    add(keys);
    const QStringList inPatterns = tricky + QStringList{"%", "_", "\\%", "\\_", "\\\\"};
    // 300 patterns of one to three pieces, about half of them given a trailing %.
    for (int i = 0; i < 300; ++i) {
        QString pattern;
        for (int n = 1 + int(random() % 3); n > 0; --n)
            pattern += pick(inPatterns);
        if (random() % 2)
            pattern += '%';
        sameRows(pattern);
    }
}

// The prefix form must be answered through a covering index with k>? AND k<?. A pattern with a
// leading % keeps the plain LIKE only.
TEST_F(LikePrefixTest, APrefixIsSoughtThroughTheIndex)
{
    const db::LikeCondition prefix = db::likeCondition("k", "PT12%");
    EXPECT_TRUE(plan(prefix.sql, prefix.values).contains("USING COVERING INDEX ik (k>? AND k<?)"))
        << plan(prefix.sql, prefix.values).toStdString();
    const db::LikeCondition anywhere = db::likeCondition("k", "%12");
    EXPECT_EQ(anywhere.sql, "k LIKE ? ESCAPE '\\'");
}

// Each pattern that stands alone on a text field gets its range; anything
// whose meaning a range could change is left as written.
TEST(LikePrefixCriteria, APatternStandingAloneOnATextFieldGetsItsRange)
{
    // Only k is a text field, in any case, either unqualified or qualified by t.
    const auto isText = [](const QString& qualifier, const QString& name) {
        return (qualifier.isEmpty() || qualifier == "t") && name.compare("k", Qt::CaseInsensitive) == 0;
    };
    // Builds the expected rewrite: both bounds under HXR_NOCASE, with the original LIKE kept and
    // ESCAPE '\' always added.
    const auto ranged = [](const QString& k, const QString& pattern, const QString& low, const QString& high) {
        return "(" + k + " COLLATE HXR_NOCASE >= '" + low + "' AND " + k + " COLLATE HXR_NOCASE < '" + high
               + "' AND " + k + " LIKE '" + pattern + "' ESCAPE '\\')";
    };
    // "PT1%" folds to "pt1", and raising its last character gives "pt2".
    const QString pt1 = ranged("k", "PT1%", "pt1", "pt2");
    const struct {
        const char* condition;
        QString expected;
    } cases[] = {
        {"k Like 'PT1%' ESCAPE '\\'", pt1},
        {"k LIKE 'PT1%'", pt1},
        {"(k like 'PT1%' escape '\\')", "(" + pt1 + ")"},
        {"x = 1 and k Like 'PT1%' ESCAPE '\\' or not k Like 'PT1%'", "x = 1 and " + pt1 + " or not " + pt1},
        {"t.k Like 'PT1%'", ranged("t.k", "PT1%", "pt1", "pt2")},
        {"\"K\" Like 'O''N%'", ranged("\"K\"", "O''N%", "o''n", "o''o")},
        {"[k] Like 'ÁGUA_'", ranged("[k]", "ÁGUA_", "água", "águb")},
        {"k Like 'PT1\\%' ESCAPE '\\'", ranged("k", "PT1\\%", "pt1%", "pt1&")},
        // left as written
        {"k Like '%1'", "k Like '%1'"},                            // a leading wildcard
        {"n Like 'PT1%'", "n Like 'PT1%'"},                        // not a text field
        {"u.k Like 'PT1%'", "u.k Like 'PT1%'"},                    // another table's
        {"k Like 'PT1\\%'", "k Like 'PT1\\%'"},                    // a plain backslash
        {"k Like 'PT1%' ESCAPE '!'", "k Like 'PT1%' ESCAPE '!'"},  // another escape
        {"x || k Like 'PT1%'", "x || k Like 'PT1%'"},              // k is not the whole operand
        {"k Like 'PT1%' || 'x'", "k Like 'PT1%' || 'x'"},
        {"k Like 'PT1%' = 0", "k Like 'PT1%' = 0"},
        {"x = 'k Like ''PT1%'''", "x = 'k Like ''PT1%'''"},        // inside a literal
        {"k Like ?", "k Like ?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::withLikeRanges(c.condition, isText), c.expected) << c.condition;
}

}  // namespace
