/*
 * Tests the guide upgrade steps on the 253, 255 and 376 declaration tables. Helpers build the 255
 * header and lines from base layouts and run the declaration steps in sequence order: add the
 * movement type to the lines, convert to model B, fill the occurrence codes, rebuild the lines'
 * key. Another helper runs all ten steps for the repeat-run test. Results are checked through
 * rows, field order, index definitions and the ModeloB table property that marks a converted
 * table.
 */
#include "data/upgrade/TabelasGuias.h"

#include "data/schema/BaseTables.h"
#include "data/schema/TableBuilders.h"
#include "data/upgrade/TableLayout.h"
#include "platform/db/Schema.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/WorkFile.h"

#include <gtest/gtest.h>

using namespace mod_VerEstruturas;

namespace {

QString property(WorkFile& f, const QString& table)
{
    return db::tableProperty(f.DBase, table, "ModeloB").value_or("<none>");
}

void makeDeclarations(WorkFile& f)
{
    db::createTable(f.DBase, schema::baseTable("Guias255"));
    db::createTable(f.DBase, schema::baseTable("Guias255L"));
    // Header 0000001 has movement type 0, and headers 0000002 and 0000003 have type 1; the lines
    // take these values.
    f.exec("INSERT INTO Guias255 (Numero, TipoMovimento) VALUES ('0000001', 0), ('0000002', 1),"
           " ('0000003', 1)");
}

// The declaration steps in the order the sequence runs them.
void convertDeclarations(WorkFile& f)
{
    // This step gives the lines their header's movement type before ConverterGuias255ModeloB
    // removes TipoMovimento from Guias255.
    AdicionarCampoGuias255LTipoMovimento(f.DBase);
    ConverterGuias255ModeloB(f.DBase);
    ConverterGuias255LOcorrencias(f.DBase);
    RefazerChaveGuias255L(f.DBase);
}

void runAllTen(WorkFile& f)
{
    // The ten steps in one pass: the two printed flags, the four declaration steps, the carcass
    // table, the exit-guide fields, the line fields and the carcass code.
    AdicionarCampoGuias253Impressa(f.DBase);
    AdicionarCampoGuias255Impressa(f.DBase);
    convertDeclarations(f);
    AdicionarTabelaGuias376(f.DBase);
    AdicionarCamposGuias253GuiaSaida(f.DBase);
    AdicionarCamposGuias253LPesoPrecoParque(f.DBase);
    AdicionarCampoGuias376CodINGA(f.DBase);
}

}  // namespace

TEST(TabelasGuias, OlderDeclarationsTakeTheModelBLayoutAndOccurrenceCodes)
{
    WorkFile f;
    makeDeclarations(f);
    struct Line {
        const char* numero;
        int linha;
        const char* dtMorte;
        const char* dtDesaparecimento;
        const char* expected;  // TipoMovimento|DtOcorrencia|Ocorrencia
    };
    // Worked cases: death date only gives that date and code 2; disappearance date only gives that
    // date and code 3. When both dates are set, the disappearance (2020-03-09, code 3) wins. With
    // neither, both stay NULL.
    const Line lines[] = {
        {"0000001", 1, nullptr, nullptr, "0|<null>|<null>"},
        {"0000002", 1, "2020-01-05", nullptr, "1|2020-01-05|2"},
        {"0000002", 2, nullptr, "2020-02-06", "1|2020-02-06|3"},
        {"0000003", 1, "2020-03-01", "2020-03-09", "1|2020-03-09|3"},
    };
    for (const Line& l : lines)
        f.exec("INSERT INTO Guias255L (Numero, Linha, DtMorte, DtDesaparecimento)"
               " VALUES (?, ?, ?, ?)",
               {l.numero, l.linha, l.dtMorte ? QVariant(l.dtMorte) : QVariant(),
                l.dtDesaparecimento ? QVariant(l.dtDesaparecimento) : QVariant()});

    convertDeclarations(f);

    for (const Line& l : lines)
        EXPECT_EQ(f.rows("SELECT TipoMovimento, DtOcorrencia, Ocorrencia FROM Guias255L"
                         " WHERE Numero = ? AND Linha = ?",
                         {l.numero, l.linha}),
                  QStringList(l.expected))
            << l.numero << " " << l.linha;
    // Every converted header gets TipoB 0.
    EXPECT_EQ(f.rows("SELECT DISTINCT TipoB FROM Guias255"), QStringList({"0"}));
    // After conversion, DtMorte and DtDesaparecimento are gone, TipoMovimento sits after Aptidao,
    // and DtOcorrencia and Ocorrencia come last.
    EXPECT_EQ(f.fieldNames("Guias255L"),
              QStringList({"Numero", "Linha", "Auricular", "DtNascimento", "Sexo", "Raca",
                           "AuricularMae", "AuricularPai", "Aptidao", "TipoMovimento",
                           "TipoNascimento", "TipoParto", "Cor", "Obs", "Peso", "TE", "Dadora",
                           "DtOcorrencia", "Ocorrencia"}));
    // The header loses TipoMovimento and gains TipoB at the end.
    EXPECT_EQ(f.fieldNames("Guias255"),
              QStringList({"Numero", "DtEmissao", "Proprietario", "Exploracao", "DtPeriodoInf",
                           "DtPeriodoSup", "Impressa", "TipoB"}));
    const db::TableDef after = db::tableDef(f.DBase, "Guias255L");
    EXPECT_EQ(after.index("PrimaryKey")->fieldNames(),
              QStringList({"Numero", "TipoMovimento", "Linha"}));
    EXPECT_TRUE(after.index("PrimaryKey")->primary);
    // Every Text field of the rebuilt lines table must accept empty strings.
    for (const db::Field& field : after.fields)
        EXPECT_TRUE(field.type != db::FieldType::Text || field.allowZeroLength) << field.name.toStdString();
    // Both tables are marked as model B once the conversion succeeds.
    EXPECT_EQ(property(f, "Guias255"), "True");
    EXPECT_EQ(property(f, "Guias255L"), "True");
}

// A line whose header is gone keeps no movement type; the key on it cannot
// be built, so the lines' half fails as a whole and is done at the next run,
// once the line has a type.
TEST(TabelasGuias, LineWithoutHeaderStopsOnlyTheLinesHalf)
{
    WorkFile f;
    makeDeclarations(f);
    f.exec("INSERT INTO Guias255L (Numero, Linha) VALUES ('0000001', 1), ('0000009', 1)");

    AdicionarCampoGuias255LTipoMovimento(f.DBase);
    EXPECT_EQ(f.rows("SELECT Numero, TipoMovimento FROM Guias255L ORDER BY Numero"),
              QStringList({"0000001|0", "0000009|<null>"}));
    const QString linesBefore = f.layout("Guias255L");
    // The header is converted and marked before the lines fail. The error is thrown rather than
    // shown, and the lines' layout is left as it was.
    EXPECT_THROW(ConverterGuias255ModeloB(f.DBase), db::Error);
    EXPECT_EQ(property(f, "Guias255"), "True");
    EXPECT_EQ(f.layout("Guias255L"), linesBefore);

    // Once the orphan line has a type, a rerun marks the lines and builds the three-field key.
    f.exec("UPDATE Guias255L SET TipoMovimento = 1 WHERE Numero = '0000009'");
    ConverterGuias255ModeloB(f.DBase);
    EXPECT_EQ(property(f, "Guias255L"), "True");
    EXPECT_EQ(db::tableDef(f.DBase, "Guias255L").index("PrimaryKey")->fieldNames(),
              QStringList({"Numero", "TipoMovimento", "Linha"}));
}

// The step before may have failed (a lock, a full disk): the header's
// movement type reaches the lines before the header loses it.
TEST(TabelasGuias, HeaderMovementTypeIsNeverDroppedBeforeTheLinesHaveIt)
{
    WorkFile f;
    makeDeclarations(f);
    f.exec("INSERT INTO Guias255L (Numero, Linha) VALUES ('0000001', 1), ('0000002', 1)");

    // The conversion is run without AdicionarCampoGuias255LTipoMovimento first, yet each line
    // still ends with its header's type (0 and 1).
    ConverterGuias255ModeloB(f.DBase);

    EXPECT_EQ(f.rows("SELECT Numero, TipoMovimento FROM Guias255L ORDER BY Numero"),
              QStringList({"0000001|0", "0000002|1"}));
    EXPECT_EQ(property(f, "Guias255L"), "True");
}

TEST(TabelasGuias, PrintedFlagReadsZeroOnEveryExistingGuide)
{
    // The same check runs for both guide tables, each with its own step.
    const std::pair<const char*, void (*)(const db::Database&)> cases[] = {
        {"Guias253", AdicionarCampoGuias253Impressa}, {"Guias255", AdicionarCampoGuias255Impressa}};
    for (const auto& [table, step] : cases) {
        WorkFile f;
        db::TableDef old = schema::baseTable(table);
        // Removing Impressa from the current layout rebuilds the table as it was before the field
        // existed.
        old.fields.removeAt(old.fieldPosition("Impressa"));
        db::createTable(f.DBase, old);
        f.exec(QString("INSERT INTO %1 (Numero) VALUES ('1'), ('2')").arg(table));

        step(f.DBase);

        // Existing guides read 0 in the new flag, not NULL.
        EXPECT_EQ(f.rows(QString("SELECT Impressa FROM %1").arg(table)),
                  QStringList({"0", "0"}))
            << table;
    }
}

TEST(TabelasGuias, LinesKeyIsRebuiltOnlyWhenNotPrimary)
{
    struct Case {
        const char* what;
        db::Index existing;
        bool hasKey;
        QStringList expected;
    };
    // An index that is already primary, even on other fields, is kept as is. An index named
    // PrimaryKey that is not primary is replaced, and a missing key is created on Numero,
    // TipoMovimento, Linha.
    const Case cases[] = {
        {"primary on other fields", schema::primaryKey({"Numero", "Linha"}), true,
         {"Numero", "Linha"}},
        {"not primary", schema::plainIndex("PrimaryKey", {"Auricular"}), true,
         {"Numero", "TipoMovimento", "Linha"}},
        {"missing", {}, false, {"Numero", "TipoMovimento", "Linha"}},
    };
    for (const Case& c : cases) {
        WorkFile f;
        db::TableDef lines = schema::baseTable("Guias255L");
        lines.fields.append(schema::integer("TipoMovimento"));
        // The base layout's last index is dropped so that each case supplies its own key, or none.
        lines.indexes.removeLast();
        if (c.hasKey)
            lines.indexes.append(c.existing);
        db::createTable(f.DBase, lines);
        f.exec("INSERT INTO Guias255L (Numero, Linha, TipoMovimento) VALUES ('1', 1, 0)");

        RefazerChaveGuias255L(f.DBase);

        const db::TableDef def = db::tableDef(f.DBase, "Guias255L");
        const db::Index* key = def.index("PrimaryKey");
        ASSERT_NE(key, nullptr) << c.what;
        EXPECT_TRUE(key->primary) << c.what;
        EXPECT_EQ(key->fieldNames(), c.expected) << c.what;
        // Rebuilding the key must keep the table's row.
        EXPECT_EQ(f.rows("SELECT Numero FROM Guias255L"), QStringList({"1"})) << c.what;
    }
}

TEST(TabelasGuias, CarcassTableIsCreatedEmptyThenGetsItsCode)
{
    WorkFile f;
    EXPECT_TRUE(AdicionarTabelaGuias376(f.DBase));
    const db::TableDef created = db::tableDef(f.DBase, "Guias376");
    // The new carcass table has 18 fields and a single primary index on Numero.
    EXPECT_EQ(created.fields.size(), 18);
    EXPECT_EQ(created.index("PrimaryKey")->fieldNames(), QStringList({"Numero"}));
    EXPECT_TRUE(created.index("PrimaryKey")->primary);
    EXPECT_EQ(created.indexes.size(), 1);

    AdicionarCampoGuias376CodINGA(f.DBase);
    // The empty CodINGA is stored as a value. The snapshot then shows that neither the table step
    // nor the field step touches an existing table or row.
    f.exec("INSERT INTO Guias376 (Numero, CodINGA) VALUES ('1', '')");
    const QString before = f.snapshot();
    EXPECT_TRUE(AdicionarTabelaGuias376(f.DBase));
    AdicionarCampoGuias376CodINGA(f.DBase);
    EXPECT_EQ(f.snapshot(), before);
    EXPECT_EQ(db::tableDef(f.DBase, "Guias376").fields.last().name, "CodINGA");
    // CodINGA is appended last as a 20-character field.
    EXPECT_EQ(db::tableDef(f.DBase, "Guias376").fields.last().size, 20);
}

TEST(TabelasGuias, CarcassTableThatCannotBeCreatedIsReported)
{
    WorkFile f;
    // A saved query holds the name: the table cannot be created.
    db::createView(f.DBase, "Guias376", "SELECT 1 AS x");
    ScriptedMessages messages;
    // The message carries the engine's error number 3010. The step returns false and leaves no
    // table of that name.
    messages.expect("Não foi possível criar a tabela para as Guias 376-b/DGV...\r\n\r\nErro Nº: 3010\r\n")
        .withTitle("Guias 376-b/DGV")
        .withStyle(msg::OKOnly | msg::Exclamation);

    EXPECT_FALSE(AdicionarTabelaGuias376(f.DBase));
    EXPECT_FALSE(f.exists("Guias376"));
}

TEST(TabelasGuias, ExitGuideAndLineFieldsAreAddedOnlyWhereMissing)
{
    WorkFile f;
    db::createTable(f.DBase, schema::baseTable("Guias253"));
    db::TableDef lines = schema::baseTable("Guias253L");
    // PrecoKg is already present, so the step appends only PesoVivo and ParqueSaida after it, with
    // no duplicate.
    lines.fields.append(schema::real("PrecoKg"));
    db::createTable(f.DBase, lines);

    AdicionarCamposGuias253GuiaSaida(f.DBase);
    AdicionarCamposGuias253LPesoPrecoParque(f.DBase);

    // Taking from position 15 to the end shows that GuiaSaida and DtGuiaSaida are exactly the last
    // two fields of Guias253.
    EXPECT_EQ(f.fieldNames("Guias253").mid(15), QStringList({"GuiaSaida", "DtGuiaSaida"}));
    EXPECT_EQ(f.fieldNames("Guias253L").mid(4),
              QStringList({"PrecoKg", "PesoVivo", "ParqueSaida"}));
    EXPECT_EQ(db::tableDef(f.DBase, "Guias253L").field("ParqueSaida")->type, db::FieldType::Long);
}

TEST(TabelasGuias, SecondRunChangesNothing)
{
    WorkFile f;
    for (const char* table : {"Guias253", "Guias253L", "Guias255", "Guias255L"})
        db::createTable(f.DBase, schema::baseTable(table));
    // A header with type 1 and a line with a death date give the conversion and occurrence steps
    // data to change on the first run.
    f.exec("INSERT INTO Guias255 (Numero, TipoMovimento) VALUES ('1', 1)");
    f.exec("INSERT INTO Guias255L (Numero, Linha, DtMorte) VALUES ('1', 1, '2021-01-01')");
    runAllTen(f);
    const QString once = f.snapshot();

    runAllTen(f);

    EXPECT_EQ(f.snapshot(), once);
}
