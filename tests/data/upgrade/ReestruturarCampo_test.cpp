/*
 * Tests for ReestruturarCampo and ReestruturarCampoChave, which change the size of a text field in
 * place, and for AlargarCampoUtilizadoresSenha, which makes Senha wide enough for hashes. Each
 * test builds tables from schema::baseTable on a fresh WorkFile and fills rows through f.exec. It
 * then calls the function and reads the layout back through db::tableDef and the data through
 * f.rows or f.snapshot. The parameterised failure suite checks that each error shows exactly one
 * scripted message, returns false and leaves the snapshot as it was. The password tests also read
 * the closed file's raw bytes and run the step a second time to show it then changes nothing.
 */
#include "data/upgrade/ReestruturarCampo.h"

#include "data/schema/BaseTables.h"
#include "data/schema/PasswordHash.h"
#include "data/schema/TableBuilders.h"
#include "data/upgrade/TableLayout.h"
#include "data/upgrade/mod_VerEstruturas.h"
#include "platform/db/Schema.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestFiles.h"
#include "tests/support/WorkFile.h"

#include <gtest/gtest.h>

namespace {

using mod_VerEstruturas::ReestruturarCampo;
using mod_VerEstruturas::ReestruturarCampoChave;

// `Guias255L` as the sequence leaves it before the guide numbers widen: keyed
// on number, movement type and line, numbers of 7 characters.
void makeDeclarationLines(WorkFile& f)
{
    // Numero becomes part of a three-field key, so widening it has to rebuild that key.
    db::TableDef lines = schema::baseTable("Guias255L");
    lines.fields.append(schema::integer("TipoMovimento"));
    // The last index of the base layout is dropped so that the primary key appended next takes its
    // place on Numero, TipoMovimento and Linha.
    lines.indexes.removeLast();
    lines.indexes.append(schema::primaryOnly({"Numero", "TipoMovimento", "Linha"}));
    db::createTable(f.DBase, lines);
    // Two rows share Numero '0000001' and differ only in TipoMovimento, so they can coexist only
    // under the three-field key; every number fills the old 7-character width.
    f.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular) VALUES"
           " ('0000001', 0, 1, 'PT1'), ('0000001', 1, 1, 'PT2'), ('0000002', 0, 1, 'PT3')");
}

}  // namespace

TEST(ReestruturarCampo, WidensInPlaceKeepingValuesAndPosition)
{
    WorkFile f;
    db::createTable(f.DBase, schema::baseTable("Guias253"));
    // The rows cover a short value, a NULL, an empty string and a 10-character value, so each kind
    // has to come through the change as it was.
    f.exec("INSERT INTO Guias253 (Numero, OrigemExp, DestinoExp) VALUES ('1', 'ABC', 'X'),"
           " ('2', NULL, ''), ('3', '1234567890', 'Y')");
    // The position is read before the change so the test can show the field keeps its place in the
    // column order.
    const int position = db::tableDef(f.DBase, "Guias253").fieldPosition("OrigemExp");

    // Names are compared without regard to case.
    EXPECT_TRUE(ReestruturarCampo(f.DBase, "GUIAS253", "origemexp", 20));

    const db::TableDef after = db::tableDef(f.DBase, "Guias253");
    EXPECT_EQ(after.fieldPosition("OrigemExp"), position);
    EXPECT_EQ(after.field("OrigemExp")->size, 20);
    // allowZeroLength has to survive, or the row whose DestinoExp is '' would show that empty
    // strings became invalid in the rebuilt field.
    EXPECT_TRUE(after.field("OrigemExp")->allowZeroLength);
    // A position of -1 means no field by that name remains, so the TMP_ copy used while rebuilding
    // is not left behind.
    EXPECT_EQ(after.fieldPosition("TMP_OrigemExp"), -1);
    // f.rows joins the columns with '|' and shows NULL as <null>, so "2|<null>|" proves the NULL
    // stayed NULL and the empty string stayed empty.
    EXPECT_EQ(f.rows("SELECT Numero, OrigemExp, DestinoExp FROM Guias253 ORDER BY Numero"),
              QStringList({"1|ABC|X", "2|<null>|", "3|1234567890|Y"}));
    // The wider field takes what it was widened for.
    f.exec("UPDATE Guias253 SET OrigemExp = '12345678901234567890' WHERE Numero = '1'");
}

// Both fields already have the requested size in the base layout, so neither call may touch the
// file.
TEST(ReestruturarCampo, FieldOfTheRightSizeIsLeftAlone)
{
    WorkFile f;
    db::createTable(f.DBase, schema::baseTable("Livros"));
    f.exec("INSERT INTO Livros (Proprietario, Exploracao, Linha, EntExploracao)"
           " VALUES (1, 'A', 1, 'X')");
    const QString before = f.snapshot();

    EXPECT_TRUE(ReestruturarCampo(f.DBase, "Livros", "EntExploracao", 20));
    EXPECT_TRUE(ReestruturarCampoChave(f.DBase, "Livros", "Linha", 4));

    // The whole-file snapshot, not only the layout, must match, which shows no rows were rewritten
    // either.
    EXPECT_EQ(f.snapshot(), before);
}

TEST(ReestruturarCampo, KeyFieldGetsItsPrimaryIndexBackOnTheSameFields)
{
    WorkFile f;
    makeDeclarationLines(f);

    // Numero goes from 7 to 10 characters while it is the first field of the primary key.
    EXPECT_TRUE(ReestruturarCampoChave(f.DBase, "Guias255L", "Numero", 10));

    const db::TableDef after = db::tableDef(f.DBase, "Guias255L");
    // The key field keeps position 0, so it is rebuilt in place rather than appended at the end.
    EXPECT_EQ(after.fieldPosition("Numero"), 0);
    EXPECT_EQ(after.field("Numero")->size, 10);
    const db::Index* key = after.index("PrimaryKey");
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->primary);
    // The key comes back under the same name, with the same three fields in the same order, and is
    // still primary.
    EXPECT_EQ(key->fieldNames(), QStringList({"Numero", "TipoMovimento", "Linha"}));
    // An index that does not involve the widened field survives the rebuild.
    EXPECT_NE(after.index("iAuricular"), nullptr);
    // Rows are sorted by Auricular because Numero repeats; the numbers keep their 7 characters and
    // are not padded to the new size.
    EXPECT_EQ(f.rows("SELECT Numero, TipoMovimento, Linha, Auricular FROM Guias255L"
                     " ORDER BY Auricular"),
              QStringList({"0000001|0|1|PT1", "0000001|1|1|PT2", "0000002|0|1|PT3"}));
    // Still a key: the same line cannot be written twice.
    EXPECT_THROW(f.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha)"
                        " VALUES ('0000001', 0, 1)"),
                 db::Error);
}

TEST(ReestruturarCampo, FieldOutsideTheKeyLeavesThePrimaryIndexAsItWas)
{
    WorkFile f;
    db::createTable(f.DBase, schema::baseTable("Animais"));
    // A copy of the index is taken here, because the pointer from the old TableDef would not
    // describe the table after the change.
    const db::Index keyBefore = *db::tableDef(f.DBase, "Animais").index("PrimaryKey");

    EXPECT_TRUE(ReestruturarCampoChave(f.DBase, "Animais", "UltimaGuia", 10));

    const db::TableDef after = db::tableDef(f.DBase, "Animais");
    EXPECT_EQ(after.field("UltimaGuia")->size, 10);
    const db::Index* key = after.index("PrimaryKey");
    EXPECT_EQ(key->fieldNames(), keyBefore.fieldNames());
    EXPECT_EQ(key->required, keyBefore.required);  // not built again
}

TEST(ReestruturarCampo, LeftoverTemporaryFieldIsDropped)
{
    WorkFile f;
    db::createTable(f.DBase, schema::baseTable("Guias253"));
    // A field already named TMP_Numero, holding a value, sits in the place the step uses for its
    // temporary copy.
    db::addField(f.DBase, "Guias253", schema::text("TMP_Numero", 10));
    f.exec("INSERT INTO Guias253 (Numero, TMP_Numero) VALUES ('7', 'lixo')");

    EXPECT_TRUE(ReestruturarCampoChave(f.DBase, "Guias253", "Numero", 10));

    const db::TableDef after = db::tableDef(f.DBase, "Guias253");
    EXPECT_EQ(after.field("TMP_Numero"), nullptr);
    EXPECT_EQ(after.field("Numero")->size, 10);
    // Only the real Numero value survives, and the value in the old temporary field is lost.
    EXPECT_EQ(f.rows("SELECT Numero FROM Guias253"), QStringList({"7"}));
}

// Every failure: the message, false, and the file exactly as it was.
struct FailureCase {
    const char* what;
    const char* table;
    const char* field;
    int size;
    // Selects ReestruturarCampoChave instead of ReestruturarCampo.
    bool key;
    // Text that follows "Ocorreu o erro" in the expected message; it is empty for the case where a
    // value is longer than the new size.
    const char* expectedError;
};

class ReestruturarCampoFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ReestruturarCampoFailure, ReportsAndChangesNothing)
{
    const FailureCase c = GetParam();
    WorkFile f;
    db::createTable(f.DBase, schema::baseTable("Guias253"));
    // OrigemExp holds 10 characters, so the case that shrinks it to 5 must fail.
    f.exec("INSERT INTO Guias253 (Numero, OrigemExp) VALUES ('1234567', '1234567890')");
    // Guias255 is created with no index at all, so the key variant finds no PrimaryKey to rebuild.
    db::TableDef noKey = schema::baseTable("Guias255");
    noKey.indexes.clear();
    db::createTable(f.DBase, noKey);
    // The snapshot covers both tables before any call, so any partial change by a failing call
    // shows up.
    const QString before = f.snapshot();
    ScriptedMessages messages;
    // %1 is the field name and %2 the error text; the title and style are checked as well, and
    // ScriptedMessages fails the test on any other message.
    messages.expect(QString("Reestruturação do Campo %1!...\r\n\r\nOcorreu o erro %2")
                        .arg(c.field, c.expectedError))
        .withTitle("E R R O")
        .withStyle(msg::OKOnly | msg::Information);

    const bool result = c.key ? ReestruturarCampoChave(f.DBase, c.table, c.field, c.size)
                              : ReestruturarCampo(f.DBase, c.table, c.field, c.size);

    EXPECT_FALSE(result) << c.what;
    EXPECT_EQ(f.snapshot(), before) << c.what;
}

// Cases are named by their index because gtest parameter names may only hold letters, digits and
// underscores, and the labels contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReestruturarCampoFailure,
    ::testing::Values(
        FailureCase{"field missing", "Guias253", "Inexistente", 20, false, "3265"},
        FailureCase{"table missing", "Guias999", "Numero", 10, false, "3078"},
        FailureCase{"no PrimaryKey", "Guias255", "Numero", 10, true, "3265"},
        FailureCase{"value longer than the new size", "Guias253", "OrigemExp", 5, false, ""}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(ReestruturarCampo, OlderUsersFileMakesRoomForHashesAndKeepsNoClearPassword)
{
    WorkFile f;
    db::TableDef users = schema::baseTable("Utilizadores");
    // The field at index 1 of the users layout is narrowed to 20 before the table is created.
    users.fields[1].size = 20;  // as older releases made it
    db::createTable(f.DBase, users);
    // The rows cover a password, a NULL, an empty string and 'palavra-passe-antiga', whose 20
    // characters fill the narrowed field exactly.
    f.exec("INSERT INTO Utilizadores (Nome, Senha) VALUES ('Ana', 'segredo'), ('Rui', NULL), ('Eva', ''),"
           " ('Zé', 'palavra-passe-antiga')");

    EXPECT_TRUE(mod_VerEstruturas::AlargarCampoUtilizadoresSenha(f.DBase));
    // The field ends at password::storedSize, whatever its old size of 20 was.
    EXPECT_EQ(db::tableDef(f.DBase, "Utilizadores").field("Senha")->size, password::storedSize);
    // The hash made from Ana's stored 'segredo' is checked against "SEGREDO", while Zé's is
    // checked against its text exactly as stored.
    EXPECT_TRUE(password::matches(f.connection.scalar("SELECT Senha FROM Utilizadores WHERE Nome = 'Ana'"), "SEGREDO"));
    EXPECT_TRUE(password::matches(f.connection.scalar("SELECT Senha FROM Utilizadores WHERE Nome = 'Zé'"),
                                  "palavra-passe-antiga"));
    // The NULL and the empty string are left as they were, not hashed.
    EXPECT_EQ(f.rows("SELECT Nome, Senha FROM Utilizadores WHERE Nome IN ('Rui', 'Eva') ORDER BY Nome"),
              QStringList({"Eva|", "Rui|<null>"}));

    const QString path = f.connection.path();
    // The connection is closed so that everything written is on disk before the raw bytes are
    // searched; it is reopened afterwards for the second run.
    f.connection.close();
    const QByteArray bytes = testfiles::readFile(path);
    for (const char* clear : {"segredo", "palavra-passe-antiga"})
        EXPECT_FALSE(bytes.contains(clear)) << clear << " is still in the file's bytes";
    f.connection.open(path);

    const QString after = f.snapshot();
    // A second run on the already widened and hashed file must leave the snapshot identical.
    EXPECT_TRUE(mod_VerEstruturas::AlargarCampoUtilizadoresSenha(f.DBase));
    EXPECT_EQ(f.snapshot(), after);
}

// Here the field already has its full size, so the only work left is hashing the clear value.
TEST(ReestruturarCampo, AWideSenhaWithClearPasswordsLeftHasThemHashed)
{
    WorkFile f;
    db::createTable(f.DBase, schema::baseTable("Utilizadores"));
    f.exec("INSERT INTO Utilizadores (Nome, Senha) VALUES ('Ana', 'segredo')");

    EXPECT_TRUE(mod_VerEstruturas::AlargarCampoUtilizadoresSenha(f.DBase));
    const QString stored = f.connection.scalar("SELECT Senha FROM Utilizadores").toString();
    EXPECT_TRUE(password::isHash(stored));
    EXPECT_TRUE(password::matches(stored, "segredo"));
}
