/*
 * Checks the mod_VerEstruturas steps that append fields to Animais. The tests show that a field
 * already present under any case is neither added nor filled, that existing rows get each step's
 * value, and that the primary key and index count stay as they were, with a second run changing
 * nothing. The transfer step adds Transferencia, Dadora and DadoraNome and makes every text field
 * accept empty values. Where Animais is missing, the Cor and transfer steps show an error and
 * return false, while the Sigla step throws.
 */
#include "data/upgrade/CamposAnimais.h"

#include "data/schema/BaseTables.h"
#include "data/schema/TableBuilders.h"
#include "data/upgrade/TableLayout.h"
#include "platform/db/Schema.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/WorkFile.h"

#include <gtest/gtest.h>

using namespace mod_VerEstruturas;

namespace {

// Runs every step in upgrade order; the fields appear in this order at the end of the table.
void runAll(WorkFile& f)
{
    AdicionarCampoAnimaisCor(f.DBase);
    AdicionarCampoAnimaisNome(f.DBase);
    AdicionarCampoAnimaisSigla(f.DBase);
    AdicionarCampoAnimaisChip(f.DBase);
    AdicionarCampoAnimaisInseminacao(f.DBase);
    AdicionarCampoAnimaisNomeMae(f.DBase);
    AdicionarCampoAnimaisNomePai(f.DBase);
    AdicionarCamposAnimaisTransferencia(f.DBase);
}

// Two existing animals give each fill rows to act on.
void makeAnimals(WorkFile& f, const db::TableDef& layout = schema::baseTable("Animais"))
{
    db::createTable(f.DBase, layout);
    f.exec("INSERT INTO Animais (Auricular, NumCasa) VALUES ('PT1', '12'), ('PT2', NULL)");
}

}  // namespace

TEST(CamposAnimais, OldAnimalsGetTheTenFieldsFilledAsEachStepSays)
{
    WorkFile f;
    makeAnimals(f);

    runAll(f);

    const db::TableDef after = db::tableDef(f.DBase, "Animais");
    QStringList added;
    // The base layout holds 30 fields, so everything from position 30 on was added by the steps.
    for (int i = 30; i < after.fields.size(); ++i)
        added << QString("%1 %2 %3").arg(after.fields[i].name).arg(int(after.fields[i].type))
                     .arg(after.fields[i].size);
    EXPECT_EQ(added, QStringList({"Cor 3 2", "Nome 10 20", "Sigla 10 20", "Chip 10 50",
                                  "Inseminacao 3 2", "NomeMae 10 25", "NomePai 10 25",
                                  "Transferencia 3 2", "Dadora 10 20", "DadoraNome 10 25"}));
    // Inseminacao is filled with 0 and the parents' names with empty text; the other added fields
    // stay null.
    EXPECT_EQ(f.rows("SELECT Cor, Nome, Sigla, Chip, Inseminacao, NomeMae, NomePai,"
                     " Transferencia, Dadora, DadoraNome FROM Animais"),
              QStringList({"<null>|<null>|<null>|<null>|0|||<null>|<null>|<null>",
                           "<null>|<null>|<null>|<null>|0|||<null>|<null>|<null>"}));
    EXPECT_EQ(after.index("PrimaryKey")->fieldNames(), QStringList({"Auricular"}));
    EXPECT_EQ(after.indexes.size(), schema::baseTable("Animais").indexes.size());

    // A second run must change nothing at all.
    const QString once = f.snapshot();
    runAll(f);
    EXPECT_EQ(f.snapshot(), once);
}

// Present under another case counts as present; a field once there keeps its
// values; an animal table without rows is no failure.
TEST(CamposAnimais, FieldAlreadyThereIsNeitherAddedNorFilled)
{
    WorkFile f;
    db::TableDef layout = schema::baseTable("Animais");
    // Lower case still counts as the Inseminacao field, which must then be neither added again nor
    // filled.
    layout.fields.append(schema::integer("inseminacao"));
    layout.fields.append(schema::text("NomeMae", 25));
    layout.fields.append(schema::integer("Transferencia"));
    makeAnimals(f, layout);
    f.exec("UPDATE Animais SET inseminacao = 5, NomeMae = 'Estrela' WHERE Auricular = 'PT1'");

    EXPECT_TRUE(AdicionarCampoAnimaisInseminacao(f.DBase));
    EXPECT_TRUE(AdicionarCampoAnimaisNomeMae(f.DBase));
    EXPECT_TRUE(AdicionarCamposAnimaisTransferencia(f.DBase));

    // PT2's null values survive: a field already present is not filled.
    EXPECT_EQ(f.rows("SELECT inseminacao, NomeMae FROM Animais ORDER BY Auricular"),
              QStringList({"5|Estrela", "<null>|<null>"}));
    const db::TableDef after = db::tableDef(f.DBase, "Animais");
    // With Transferencia present, the transfer step adds none of its fields, Dadora included.
    EXPECT_EQ(after.field("Dadora"), nullptr);
    EXPECT_EQ(after.fieldPosition("inseminacao"), 30);
}

TEST(CamposAnimais, TransferStepLetsEveryTextFieldTakeEmptyValues)
{
    WorkFile f;
    db::TableDef layout = schema::baseTable("Animais");
    // Start from text fields that refuse empty values, as the update below shows.
    for (db::Field& field : layout.fields)
        field.allowZeroLength = false;
    makeAnimals(f, layout);
    EXPECT_THROW(f.exec("UPDATE Animais SET NumCasa = ''"), db::Error);

    EXPECT_TRUE(AdicionarCamposAnimaisTransferencia(f.DBase));

    // Empty values now go into old and added text fields alike.
    f.exec("UPDATE Animais SET NumCasa = '', Obs = '', Dadora = ''");
    for (const db::Field& field : db::tableDef(f.DBase, "Animais").fields) {
        if (field.type == db::FieldType::Text || field.type == db::FieldType::Memo) {
            EXPECT_TRUE(field.allowZeroLength) << field.name.toStdString();
        }
    }
    EXPECT_EQ(f.rows("SELECT Auricular FROM Animais ORDER BY Auricular"),
              QStringList({"PT1", "PT2"}));
}

// A fill that fails takes its field with it: the message, false, `Animais`
// as it was, and the next step still runs.
TEST(CamposAnimais, FailedFillLeavesTheTableAsItWas)
{
    WorkFile f;
    makeAnimals(f);
    // The temporary trigger aborts any update that sets Inseminacao, so that step's fill fails
    // after its column was added.
    f.exec("CREATE TEMP TRIGGER falha BEFORE UPDATE ON main.Animais"
           " WHEN NEW.Inseminacao IS NOT NULL BEGIN SELECT RAISE(ABORT, 'falha'); END");
    const QString before = f.layout("Animais");
    ScriptedMessages messages;
    messages.expect("Ocorreu o Erro: ")
        .withStyle(msg::OKOnly | msg::Exclamation);

    EXPECT_FALSE(AdicionarCampoAnimaisInseminacao(f.DBase));
    // Dropping the trigger lets the NomeMae step fill its column with empty text.
    f.exec("DROP TRIGGER falha");
    EXPECT_TRUE(AdicionarCampoAnimaisNomeMae(f.DBase));

    ASSERT_EQ(messages.shown().size(), 1);
    const QString text = messages.shown()[0].text;
    EXPECT_TRUE(text.contains(" ao verificar a Tabela de Animais (Inseminação)...\r\n"));
    EXPECT_TRUE(text.endsWith("\r\n\r\nOperação cancelada!..."));
    const db::TableDef after = db::tableDef(f.DBase, "Animais");
    EXPECT_EQ(after.field("Inseminacao"), nullptr);
    EXPECT_NE(after.field("NomeMae"), nullptr);
    EXPECT_EQ(f.rows("SELECT NomeMae FROM Animais"), QStringList({"", ""}));
    // The layout still differs from before, because NomeMae was added while Inseminacao is gone.
    EXPECT_NE(before, f.layout("Animais"));
}

TEST(CamposAnimais, GuardedStepsReportAMissingTable)
{
    // No Animais table exists in this file.
    WorkFile f;
    ScriptedMessages messages;
    messages.expect("Ocorreu o erro 3078 ao criar o campo Animais.Cor\r\n").withTitle("E R R O")
        .withStyle(msg::OKOnly | msg::Critical);
    messages.expect("Erro 3078 ao reestruturar o Ficheiro de Animais (Transf.)!...\r\n\r\n")
        .withTitle("Reestruturação de Tabelas");

    EXPECT_FALSE(AdicionarCampoAnimaisCor(f.DBase));
    EXPECT_FALSE(AdicionarCamposAnimaisTransferencia(f.DBase));
    // The Sigla step reports nothing and lets the database error escape.
    EXPECT_THROW(AdicionarCampoAnimaisSigla(f.DBase), db::Error);
}
