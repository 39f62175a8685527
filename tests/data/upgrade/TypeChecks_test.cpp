/*
 * Checks that the `Animais` table refuses values its Date, Double and sized Text fields cannot
 * hold. It checks a freshly set-up file, and an older file after `upgrade::addTypeChecks` has
 * added the checks. Both cases run the same `values` table through `expectValues`, so a file
 * upgraded in place must refuse exactly what a new file refuses. `makeOlder` strips the checks to
 * imitate a file made before them. The upgrade tests then see that fitting rows are kept, and that
 * a table whose rows do not fit keeps its layout and is named in an error message.
 */
#include "data/upgrade/TypeChecks.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"
#include "tests/support/ErrorNumber.h"
#include "tests/support/OlderForms.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDataFolder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QVariant>

namespace {

// One insert case: the label shown when it fails, the `Animais` field written, the value given to
// it and the error number the insert must end with.
struct Value {
    const char* label;
    const char* field;
    QVariant value;
    int error;  // 0: accepted
};

// Values for `Animais` (Date, Double and Text fields) and what each gives.
const Value values[] = {
    {"a number", "PesoEntrada", 412.5, 0},
    {"a whole number", "PesoEntrada", 400, 0},
    {"text that reads as a number", "PesoEntrada", "412.5", 0},
    {"no number", "PesoEntrada", "abc", db::ErrDataType},
    {"a decimal comma", "PesoEntrada", "412,5", db::ErrDataType},
    {"a BLOB in a number", "PrecoCompra", QByteArray("\x01\x02", 2), db::ErrDataType},
    {"a date", "DtNascimento", "2024-02-29", 0},
    {"a date-time", "DtEntrada", "2024-02-29 13:45:10", 0},
    {"a day February lacks", "DtNascimento", "2024-02-30", db::ErrDataType},
    {"not a leap year", "DtNascimento", "2023-02-29", db::ErrDataType},
    {"a Portuguese date", "DtNascimento", "31/12/2024", db::ErrDataType},
    {"a word", "DtNascimento", "ontem", db::ErrDataType},
    {"an hour past the day", "DtEntrada", "2024-01-01 25:00:00", db::ErrDataType},
    {"a number in a date", "DtNascimento", 45000, db::ErrDataType},
    {"a BLOB in a date", "DtSituacao", QByteArray("2024-01-01"), db::ErrDataType},
    {"text of its size", "NumCasa", QString(10, 'x'), 0},
    {"text past its size", "NumCasa", QString(11, 'x'), db::ErrFieldTooSmall},
};

// Each value in a new animal of its own; the error number, 0 when accepted.
void expectValues(db::Connection& c)
{
    // The counter gives each insert a tag no earlier insert used, PT1 for the first value, PT2 for
    // the second, so accepted rows never meet each other.
    int n = 0;
    for (const Value& v : values) {
        SCOPED_TRACE(v.label);
        const QString ear = QString("PT%1").arg(++n);
        EXPECT_EQ(errorNumberOf([&] {
                      // Only the field name is formatted into the SQL, since a column cannot be a
                      // parameter. The tag and value are bound, so cases such as the BLOB or the
                      // integer 45000 reach the field as values rather than as SQL literals.
                      c.execute(QString("INSERT INTO Animais (Auricular, %1) VALUES (?, ?)").arg(v.field), {ear, v.value});
                  }),
                  v.error);
    }
}

// `Animais` of the open file as a file made before the type checks has it.
void makeOlder(db::Connection& c)
{
    // Only `Animais` is taken back to the older form; every other table of the started file stays
    // as the set-up made it.
    older::removeTypeChecks(c, "Animais");
}

// The work file of a data folder as the set-up and a first start make it.
class TypeChecks : public ::testing::Test {
protected:
    // `folder` is declared before `c`, so it is built first and destroyed last. `base` is built
    // from `c` and is declared after it for the same reason.
    void SetUp() override { c.open(folder.file("HXR.db")); }

    TestDataFolder folder{TestDataFolder::Started};
    db::Connection c;
    const db::Database base{c};
};

}  // namespace

TEST_F(TypeChecks, AFileOfTheSetUpRefusesWhatAFieldsTypeCannotHold)
{
    expectValues(c);
}

// The row is written before the upgrade so the test can see it survive the rebuild with its date
// and weight intact.
TEST_F(TypeChecks, AnOlderFileGetsTheChecksKeepingItsRows)
{
    makeOlder(c);
    ASSERT_TRUE(db::lacksTypeChecks(base, "Animais"));
    c.execute("INSERT INTO Animais (Auricular, DtNascimento, PesoEntrada) VALUES ('PT-ANTIGO', '2020-05-01', 380)");

    // `none` scripts no message: a successful upgrade is expected to run without showing one.
    ScriptedMessages none;
    EXPECT_TRUE(upgrade::addTypeChecks(base));

    EXPECT_FALSE(db::lacksTypeChecks(base, "Animais"));
    // The weight stored as the integer 380 reads back as 380.0 once the checks are in place.
    EXPECT_EQ(c.scalar("SELECT DtNascimento || ' ' || PesoEntrada FROM Animais WHERE Auricular = 'PT-ANTIGO'"),
              "2020-05-01 380.0");
    // After the upgrade, every case must give the same error number it gives in a file made with
    // the checks.
    expectValues(c);
}

TEST_F(TypeChecks, ATableWhoseRowsDoNotFitKeepsItsStructureAndIsNamed)
{
    makeOlder(c);
    // '31/12/2019' is the day-first form the "a Portuguese date" case shows being refused, so this
    // row cannot pass the checks.
    c.execute("INSERT INTO Animais (Auricular, DtNascimento) VALUES ('PT-ANTIGO', '31/12/2019')");

    ScriptedMessages messages;
    // The message carries the error number and the name of the table that could not be rebuilt.
    messages.expect("Ocorreu o erro 3421 ao actualizar a estrutura das tabelas (Animais).").withTitle("E R R O");
    EXPECT_FALSE(upgrade::addTypeChecks(base));

    // Both the missing checks and the unfitting row show that the table was left exactly as it
    // was.
    EXPECT_TRUE(db::lacksTypeChecks(base, "Animais"));
    EXPECT_EQ(c.scalar("SELECT DtNascimento FROM Animais WHERE Auricular = 'PT-ANTIGO'"), "31/12/2019");
}
