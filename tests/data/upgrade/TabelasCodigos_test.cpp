/*
 * Tests the upgrade steps that seed the birth-type, calving-type and country code tables, add the
 * breed and holding fields, and add the mask field to the list-field catalogue. Each test builds
 * its tables in a fresh WorkFile, runs the steps, and reads back rows (columns joined by '|', NULL
 * shown as <null>) or the schema through db::tableDef. Repeat runs are checked by comparing
 * whole-file snapshots, so a step that re-adds or rewrites anything on its second call fails the
 * test.
 */
#include "data/upgrade/TabelasCodigos.h"

#include "data/schema/BaseTables.h"
#include "platform/db/Schema.h"
#include "tests/support/WorkFile.h"

#include <gtest/gtest.h>

using namespace mod_VerEstruturas;

// Rows are read by rowid, so the seed rows must be inserted in code order.
TEST(TabelasCodigos, NewCodeTablesGetTheirFirstRowsInCodeOrder)
{
    WorkFile f;
    AdicionarTabelaTbTipoNascimento(f.DBase);
    AdicionarTabelaTbTipoParto(f.DBase);
    AdicionarTabelaTbPaises(f.DBase);

    EXPECT_EQ(f.rows("SELECT Codigo, Designacao FROM TbTipoNascimento ORDER BY rowid"),
              QStringList({"1|Parto simples", "2|Parto duplo/gêmeos (mesmo sexo)",
                           "3|Parto duplo (sexo diferentes)"}));
    EXPECT_EQ(f.rows("SELECT Codigo, Designacao FROM TbTipoParto ORDER BY rowid"),
              QStringList({"1|Parto natural sem ajuda", "2|Parto com ajuda fácil",
                           "3|Parto com ajuda difícil", "4|Parto por cesariana",
                           "5|Parto de aborto, vitelo nado-morto"}));
    // TbPaises gets one row with UE 1 and Obs as empty text, not NULL: the trailing "Obs IS NULL"
    // column reads 0.
    EXPECT_EQ(f.rows("SELECT Codigo, Designacao, UE, Obs, Obs IS NULL FROM TbPaises"),
              QStringList({"1|Portugal|1||0"}));
    // Each of the three code tables must carry a primary index named PrimaryKey on Codigo alone.
    for (const char* table : {"TbTipoNascimento", "TbTipoParto", "TbPaises"}) {
        const db::TableDef def = db::tableDef(f.DBase, table);
        const db::Index* key = def.index("PrimaryKey");
        ASSERT_NE(key, nullptr) << table;
        EXPECT_TRUE(key->primary);
        EXPECT_EQ(key->fieldNames(), QStringList({"Codigo"}));
    }
}

TEST(TabelasCodigos, ExistingCodeTablesKeepTheUsersRows)
{
    WorkFile f;
    AdicionarTabelaTbTipoParto(f.DBase);
    AdicionarTabelaTbPaises(f.DBase);
    // The user's changes between runs must survive the second call: codes 2 to 5 stay deleted,
    // 'Natural' stays, and the added country 34 is kept.
    f.exec("DELETE FROM TbTipoParto WHERE Codigo > 1");
    f.exec("UPDATE TbTipoParto SET Designacao = 'Natural'");
    f.exec("INSERT INTO TbPaises (Codigo, Designacao) VALUES (34, 'Espanha')");
    const QString before = f.snapshot();

    AdicionarTabelaTbTipoParto(f.DBase);
    AdicionarTabelaTbPaises(f.DBase);

    EXPECT_EQ(f.snapshot(), before);
}

TEST(TabelasCodigos, BreedAndHoldingFieldsAreAddedEmptyOnce)
{
    WorkFile f;
    db::createTable(f.DBase, schema::baseTable("TbRacas"));
    db::createTable(f.DBase, schema::baseTable("Exploracoes"));
    f.exec("INSERT INTO TbRacas (Codigo, Designacao) VALUES (1, 'Mertolenga')");
    f.exec("INSERT INTO Exploracoes (Proprietario, Exploracao) VALUES (1, 'AB12')");

    // The fields land on tables that already hold a row, so the check covers existing data as well
    // as the layout.
    AdicionarCampoTbRacasAptidao(f.DBase);
    AdicionarCampoExploracoesArea(f.DBase);
    AdicionarCampoTbRacasCrescimento(f.DBase);
    const QString once = f.snapshot();
    AdicionarCampoTbRacasAptidao(f.DBase);
    AdicionarCampoExploracoesArea(f.DBase);
    AdicionarCampoTbRacasCrescimento(f.DBase);

    EXPECT_EQ(f.snapshot(), once);
    // Existing rows get NULL in the new fields, not a default value.
    EXPECT_EQ(f.rows("SELECT Aptidao, Crescimento FROM TbRacas"), QStringList({"<null>|<null>"}));
    EXPECT_EQ(f.rows("SELECT Area FROM Exploracoes"), QStringList({"<null>"}));
    const db::TableDef racas = db::tableDef(f.DBase, "TbRacas");
    EXPECT_EQ(racas.field("Aptidao")->type, db::FieldType::Integer);
    EXPECT_EQ(racas.field("Crescimento")->type, db::FieldType::Double);
    // Crescimento is added after Aptidao, and each field is appended at the end of the table's
    // field list.
    EXPECT_EQ(racas.fields.last().name, "Crescimento");
    EXPECT_EQ(db::tableDef(f.DBase, "Exploracoes").fields.last().name, "Area");
}

// The catalogue lacks `PesoEstimado`: the other three masks are written.
TEST(TabelasCodigos, MasksAreWrittenOnlyInTheRunThatAddsTheField)
{
    WorkFile f;
    db::createTable(f.DBase, schema::fieldCatalogueTable());
    // Only rows of the 'Animais' list whose Campo is a weight or price field get a mask; Nome and
    // the same field under 'Outra' stay NULL.
    for (const char* campo : {"PesoEntrada", "PesoOrigem", "PrecoCompra", "Nome"})
        f.exec("INSERT INTO CamposListas (Listagem, Campo) VALUES ('Animais', ?)", {campo});
    f.exec("INSERT INTO CamposListas (Listagem, Campo) VALUES ('Outra', 'PesoEntrada')");

    AdicionarCampoCamposListasMascara(f.DBase);

    EXPECT_EQ(f.rows("SELECT Listagem, Campo, Mascara FROM CamposListas ORDER BY rowid"),
              QStringList({"Animais|PesoEntrada|#,##0.000", "Animais|PesoOrigem|#,##0.000",
                           "Animais|PrecoCompra|#,##0.00", "Animais|Nome|<null>",
                           "Outra|PesoEntrada|<null>"}));
    const db::TableDef campos = db::tableDef(f.DBase, "CamposListas");
    const db::Field* mascara = campos.field("Mascara");
    EXPECT_EQ(mascara->size, 50);
    EXPECT_TRUE(mascara->allowZeroLength);

    // With the field already present, the step writes no masks, even over NULLs.
    f.exec("UPDATE CamposListas SET Mascara = NULL");
    AdicionarCampoCamposListasMascara(f.DBase);
    EXPECT_EQ(f.rows("SELECT DISTINCT Mascara FROM CamposListas"), QStringList({"<null>"}));
}
