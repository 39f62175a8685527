/*
 * Tests the step that rebuilds text keys under the HXR_NOCASE collation, which a stock sqlite3
 * lacks, and how a work file in that form behaves. SetUp fills Matadouros in a started data folder
 * with 300 codes whose folded order differs from the engine's NOCASE. expectEveryKeyFound reopens
 * the file and checks several things: each code is found by key when typed in the other case, the
 * row count, the integrity check, and that no table names the engine's NOCASE. The tests run a
 * stock sqlite3 against the file, convert files of the older engine-NOCASE form, and check
 * repeated keys, type checks and two starts at once.
 */
#include "data/upgrade/TextKeys.h"

#include "data/upgrade/TypeChecks.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Refold.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/OlderForms.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/StockSqlite.h"
#include "tests/support/TestDataFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <thread>

namespace {

// This error text from a stock sqlite3 must appear in every refused case and after the conversion.
const QString refusal = "no such collation sequence: HXR_NOCASE";

// Slaughterhouse codes whose order under the folding differs from the one
// of the engine's NOCASE (which folds A to Z only): accented capitals and
// small letters, plain letters between.
QStringList codes()
{
    // Ten prefixes times 30 numbers give 300 codes, such as "Á000" or "z029", interleaved so
    // accented and plain letters alternate in insert order.
    const QStringList prefixes{"Á", "é", "Ç", "ó", "a", "B", "Ú", "ñ", "Ã", "z"};
    QStringList all;
    for (int n = 0; n < 30; ++n) {
        for (const QString& prefix : prefixes)
            all << prefix + QString("%1").arg(n, 3, 10, QChar('0'));
    }
    return all;
}

// The code as another user types it: every letter in the other case.
QString otherCase(const QString& code)
{
    QString typed;
    for (const QChar c : code)
        typed += c.isUpper() ? c.toLower() : c.toUpper();
    return typed;
}

// How many of the codes the connection finds by key, typed in the other case.
int foundByKey(db::Connection& c, const QStringList& wanted)
{
    db::Statement lookup(c, "SELECT count(*) FROM Matadouros WHERE Codigo = ?");
    int found = 0;
    for (const QString& code : wanted) {
        lookup.bind(1, otherCase(code));
        // A code counts only when the lookup returns exactly one row. reset lets the same
        // statement run again for the next code.
        found += lookup.step() && lookup.value(0).toInt() == 1;
        lookup.reset();
    }
    return found;
}

// A work file as the set-up and a first start make it, with the codes.
class TextKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        db::Connection c;
        c.open(path());
        // All inserts go in one transaction, committed before the test body opens the file itself.
        db::Transaction transaction(c);
        for (const QString& code : codes())
            c.execute("INSERT INTO Matadouros (Codigo, Nome) VALUES (?, ?)", {code, "Matadouro " + code});
        transaction.commit();
    }

    QString path() const { return folder.file("HXR.db"); }

    // What the program finds at its next opening, after the start's step.
    void expectEveryKeyFound(const QStringList& wanted = codes())
    {
        db::Connection c;
        c.open(path());
        EXPECT_EQ(foundByKey(c, wanted), wanted.size());
        // A count equal to the wanted size shows no row was lost or added.
        EXPECT_EQ(c.scalar("SELECT count(*) FROM Matadouros").toInt(), wanted.size());
        EXPECT_EQ(c.scalar("PRAGMA integrity_check").toString(), "ok");
        // An empty list means no table is still keyed under the engine's NOCASE.
        EXPECT_EQ(db::tablesNamingEngineNocase(db::Database(c)), QStringList());
    }

    TestDataFolder folder{TestDataFolder::Started};
};

// Each case is one command for a stock sqlite3. Refused cases must exit non-zero with the
// collation error, and the others must exit 0 and print the given output.
struct StockCase {
    const char* label;
    const char* sql;
    bool refused;
    const char* output;  // a part of what it prints when it runs
};

// What a stock sqlite3 may try on a work file the program made.
const StockCase stockCases[] = {
    {"integrity check", "PRAGMA integrity_check;", true, ""},
    {"quick check", "PRAGMA quick_check;", true, ""},
    {"a key looked up", "SELECT Nome FROM Matadouros WHERE Codigo = 'á000';", true, ""},
    {"the rows counted", "SELECT count(*) FROM Matadouros;", true, ""},
    {"the keys in their order", "SELECT Codigo FROM Matadouros ORDER BY Codigo;", true, ""},
    {"every row read", "SELECT Codigo FROM Matadouros ORDER BY rowid;", false, "Á000\né000\nÇ000\nó000\na000"},
    {"a dump", ".dump Matadouros", false, "INSERT INTO Matadouros VALUES('Ú029','Matadouro Ú029'"},
    {"a field outside every key written", "UPDATE Matadouros SET Obs = 'visto';", false, ""},
    {"a key that the folding repeats added", "INSERT INTO Matadouros (Codigo) VALUES ('á000');", true, ""},
    {"a new key added", "INSERT INTO Matadouros (Codigo) VALUES ('Ê999');", true, ""},
    {"a key changed", "UPDATE Matadouros SET Codigo = 'á001' WHERE rowid = 1;", true, ""},
    {"a row deleted", "DELETE FROM Matadouros WHERE rowid = 1;", true, ""},
    {"VACUUM", "VACUUM;", true, ""},
    {"REINDEX", "REINDEX;", true, ""},
    {"REINDEX of the table", "REINDEX Matadouros;", true, ""},
};

TEST_F(TextKeys, AStockSqlite3ReadsAndWritesRightOrRefusesLoudly)
{
    if (stock::sqlite3Program().isEmpty())
        GTEST_SKIP() << "sqlite3 (the Debian package) is not installed; scripts/install-deps installs it";
    // A pristine copy lets each case start from the same file, since cases such as the UPDATE,
    // VACUUM or inserts change it.
    const QString pristine = folder.file("pristine.db");
    ASSERT_TRUE(QFile::copy(path(), pristine));
    for (const StockCase& stockCase : stockCases) {
        SCOPED_TRACE(stockCase.label);
        QFile::remove(path());
        ASSERT_TRUE(QFile::copy(pristine, path()));

        const stock::Result result = stock::runSqlite3(path(), stockCase.sql);

        if (stockCase.refused) {
            EXPECT_NE(result.exitCode, 0);
            EXPECT_TRUE(result.errors.contains(refusal)) << result.errors.toStdString();
        } else {
            EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
            EXPECT_TRUE(result.output.contains(QString::fromUtf8(stockCase.output))) << result.output.toStdString();
        }
        // Whether refused or run, the file must still find every key in the program afterwards.
        expectEveryKeyFound();
    }
}

TEST_F(TextKeys, AFieldOutsideTheKeysThatAStockSqlite3WritesReadsInTheProgram)
{
    if (stock::sqlite3Program().isEmpty())
        GTEST_SKIP() << "sqlite3 (the Debian package) is not installed; scripts/install-deps installs it";
    ASSERT_EQ(stock::runSqlite3(path(), "UPDATE Matadouros SET Obs = 'visto';").exitCode, 0);
    db::Connection c;
    c.open(path());
    // Obs written as "visto" by the stock tool matches "VISTO" in the program, so that field's
    // comparison ignores case.
    EXPECT_EQ(c.scalar("SELECT count(*) FROM Matadouros WHERE Obs = 'VISTO'").toInt(), codes().size());
}

struct OlderCase {
    const char* label;
    const char* stockSql;  // what a stock tool did to the file of the older form
    QStringList added;     // the keys it added
    bool keysMissed;       // whether the program missed keys before the step
};

// In the VACUUM and REINDEX cases, the older-form keys are rebuilt by the stock tool, and the
// program misses some codes before the step. In the last case, three keys are added that must be
// found afterwards.
const OlderCase olderCases[] = {
    {"as the program left it", "", {}, false},
    {"after a stock VACUUM", "VACUUM", {}, true},
    {"after a stock REINDEX", "REINDEX", {}, true},
    {"after a stock tool added keys", "INSERT INTO Matadouros (Codigo) VALUES ('Ê999'), ('ü998'), ('b997')",
     {"Ê999", "ü998", "b997"}, false},
};

class OlderTextKeys : public TextKeys, public ::testing::WithParamInterface<OlderCase> {};

TEST_P(OlderTextKeys, AreBuiltAgainUnderTheProgramsCollationSoThatEveryKeyIsFound)
{
    const OlderCase& older = GetParam();
    // Rewrites the file into the older form, with keys under the engine's NOCASE, which a stock
    // tool can then change.
    older::makeEngineNocaseForm(path());
    // Empty text from stock::run is required before going on.
    ASSERT_EQ(stock::run(path(), older.stockSql), QString());
    const QStringList wanted = codes() + older.added;
    {
        db::Connection c;
        c.open(path());
        if (older.keysMissed) {
            ASSERT_LT(foundByKey(c, wanted), wanted.size()) << "the fixture no longer shows the fault";
        }
        const db::TableDef before = db::tableDef(db::Database(c), "Matadouros");

        ScriptedMessages none;
        // ScriptedMessages with no expectation makes the step run without any message box.
        EXPECT_TRUE(upgrade::refoldTextKeys(db::Database(c)));

        const db::TableDef after = db::tableDef(db::Database(c), "Matadouros");
        // The rebuild keeps the number of fields and indexes and the key field's size.
        EXPECT_EQ(after.fields.size(), before.fields.size());
        EXPECT_EQ(after.indexes.size(), before.indexes.size());
        EXPECT_EQ(after.fields[0].size, before.fields[0].size);
    }
    expectEveryKeyFound(wanted);
    // After the step, a stock tool again refuses key lookups, since the keys now name HXR_NOCASE.
    EXPECT_TRUE(stock::run(path(), "SELECT 1 FROM Matadouros WHERE Codigo = 'x'").contains(refusal));
}

INSTANTIATE_TEST_SUITE_P(Cases, OlderTextKeys, ::testing::ValuesIn(olderCases),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(TextKeys, AFileInTheProgramsFormIsOnlyLookedAt)
{
    db::Connection colleague;
    colleague.open(path());
    // Another connection holds a transaction while this one waits at most 100 ms for a lock. The
    // step still succeeds, and the unchanged schema_version shows a file already in the program's
    // form was not rebuilt.
    db::Transaction writing(colleague);
    db::Connection c;
    db::Connection::Options options;
    options.busyTimeoutMs = 100;
    c.open(path(), options);
    const int schemaVersion = c.scalar("PRAGMA schema_version").toInt();

    ScriptedMessages none;
    EXPECT_TRUE(upgrade::refoldTextKeys(db::Database(c)));

    EXPECT_EQ(c.scalar("PRAGMA schema_version").toInt(), schemaVersion);
}

TEST_F(TextKeys, KeysThatTheFoldingRepeatsLeaveTheFileAsItWasAndAreNamed)
{
    older::makeEngineNocaseForm(path());
    // The stock tool accepts "á000" beside "Á000", because the engine's NOCASE folds A to Z only,
    // while the program's folding repeats the key.
    ASSERT_EQ(stock::run(path(), "INSERT INTO Matadouros (Codigo) VALUES ('á000')"), QString());
    db::Connection c;
    c.open(path());

    ScriptedMessages messages;
    messages.expect("Ocorreu o erro 3022 ao actualizar os índices da tabela Matadouros.").withTitle("E R R O");
    EXPECT_FALSE(upgrade::refoldTextKeys(db::Database(c)));

    ASSERT_EQ(messages.shown().size(), 1);
    // The message names the field and the clashing value, in either case of its first letter.
    EXPECT_TRUE(messages.shown()[0].text.contains(
        QRegularExpression("Chave repetida sem distinção de maiúsculas: Codigo = [Áá]000\\.")))
        << messages.shown()[0].text.toStdString();
    // The file keeps its older form, and a count that skips the indexes still sees all 301 rows.
    EXPECT_FALSE(db::tablesNamingEngineNocase(db::Database(c)).isEmpty());
    EXPECT_EQ(c.scalar("SELECT count(*) FROM Matadouros NOT INDEXED").toInt(), codes().size() + 1);
}

TEST_F(TextKeys, ATableWithoutTypeChecksKeepsItsLackForTheStepThatAddsThem)
{
    {
        db::Connection c;
        c.open(path());
        // Animais is left without type checks and given a date in day/month/year text.
        older::removeTypeChecks(c, "Animais");
        c.execute("INSERT INTO Animais (Auricular, DtNascimento) VALUES ('PT-ANTIGO', '31/12/2019')");
    }
    older::makeEngineNocaseForm(path());
    db::Connection c;
    c.open(path());

    ScriptedMessages messages;
    // The refold succeeds despite the missing checks. The later addTypeChecks still fails on
    // Animais, so the refold did not add them.
    EXPECT_TRUE(upgrade::refoldTextKeys(db::Database(c)));
    messages.expect("ao actualizar a estrutura das tabelas (Animais)").withTitle("E R R O");
    EXPECT_FALSE(upgrade::addTypeChecks(db::Database(c)));

    // The tag is found typed in lower case, so Animais was refolded, and the date text is kept as
    // it was.
    EXPECT_EQ(c.scalar("SELECT DtNascimento FROM Animais WHERE Auricular = 'pt-antigo'"), "31/12/2019");
    EXPECT_EQ(db::tablesNamingEngineNocase(db::Database(c)), QStringList());
}

TEST_F(TextKeys, TwoWorkstationsStartingTogetherBothGoOn)
{
    older::makeEngineNocaseForm(path());
    ScriptedMessages none;
    bool done[2] = {false, false};
    std::thread workstations[2];
    // Each thread opens its own connection and runs the step at the same time. Both must return
    // true, and the file must end with every key found.
    for (int i = 0; i < 2; ++i) {
        workstations[i] = std::thread([&, i] {
            db::Connection c;
            c.open(path());
            done[i] = upgrade::refoldTextKeys(db::Database(c));
        });
    }
    for (std::thread& workstation : workstations)
        workstation.join();

    EXPECT_TRUE(done[0]);
    EXPECT_TRUE(done[1]);
    expectEveryKeyFound();
}

}  // namespace
