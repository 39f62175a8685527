/*
 * Brings the movement-document tables to their current form. Most steps add fields, or a table,
 * when missing. The ModeloB conversion is tracked by a `ModeloB` table property on `Guias255` and
 * `Guias255L`, set once each table's conversion has run, so a repeated start skips it. The header
 * is converted before the lines, because the lines' new key includes TipoMovimento, which must be
 * copied to them before the header's field is dropped. The occurrence and key steps test the
 * structure itself instead of a property.
 */
#include "data/upgrade/TabelasGuias.h"

#include "data/schema/TableBuilders.h"
#include "data/upgrade/FieldAdditions.h"
#include "data/upgrade/TableLayout.h"
#include "data/upgrade/UpgradeStep.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"
#include "platform/msg/MsgBox.h"

namespace mod_VerEstruturas {

namespace {

using schema::date;
using schema::integer;
using schema::longInt;
using schema::real;
using schema::text;

const QString guias253 = "Guias253";
const QString guias253L = "Guias253L";
const QString guias255 = "Guias255";
const QString guias255L = "Guias255L";
const QString guias376 = "Guias376";
const QString modeloB = "ModeloB";
// How the engine's Boolean True is kept as a table property's value.
const QString propertyTrue = "True";

bool isModeloB(const db::Database& db, const QString& table)
{
    // A missing property and any value other than True (case ignored) both read as not converted.
    const auto value = db::tableProperty(db, table, modeloB);
    return value && value->compare(propertyTrue, Qt::CaseInsensitive) == 0;
}

void markModeloB(const db::Database& db, const QString& table)
{
    db::setTableProperty(db, table, modeloB, propertyTrue);
}

// The lines' key since the movement type moved to them.
void keyLinesOnMovement(db::TableDef& lines)
{
    // The old primary key is removed by name, case ignored, and replaced by a primary-only key on
    // Numero, TipoMovimento and Linha.
    lines.indexes.removeIf([](const db::Index& i) {
        return i.name.compare(schema::PrimaryKeyName, Qt::CaseInsensitive) == 0;
    });
    lines.indexes.append(schema::primaryOnly({"Numero", "TipoMovimento", "Linha"}));
}

void convertHeader(const db::Database& db)
{
    // Each change is guarded by a look at the field, so a header that was converted halfway can go
    // through this again.
    if (!db::tableDef(db, guias255).field("TipoB"))
        db::addField(db, guias255, integer("TipoB"));
    if (db::tableDef(db, guias255).field("TipoMovimento")) {
        // The lines get the movement type first, even when the step that
        // gives it failed at this start: dropping it would lose it.
        AdicionarCampoGuias255LTipoMovimento(db);
        db::dropField(db, guias255, "TipoMovimento");
    }
    markModeloB(db, guias255);
}

void convertLines(const db::Database& db)
{
    db::TableDef lines = db::tableDef(db, guias255L);
    // The birth fields go only into the in-memory definition, where absent, so they arrive with
    // the single rebuild below.
    for (const db::Field& birth :
         {integer("TipoNascimento"), integer("TipoParto"), integer("Cor"), text("Obs", 50),
          real("Peso"), integer("TE"), text("Dadora", 16)}) {
        if (!lines.field(birth.name))
            lines.fields.append(birth);
    }
    for (db::Field& field : lines.fields) {
        if (field.type == db::FieldType::Text || field.type == db::FieldType::Memo)
            field.allowZeroLength = true;
    }
    // The rebuild applies the zero-length rule, the new fields and the new key in one pass. The
    // mark is set only after it, so a failed rebuild leaves the table unmarked.
    keyLinesOnMovement(lines);
    db::rebuildTable(db, lines);
    markModeloB(db, guias255L);
    // TipoB may have been added to the header without filling existing rows; this turns those
    // NULLs into 0.
    db.connection().execute(
        QString("UPDATE %1 SET TipoB = 0 WHERE TipoB IS NULL").arg(db.qualify(guias255)));
}

// One old date field becomes the occurrence date with its code.
void copyOccurrence(const db::Database& db, const QString& dateField, int code)
{
    if (!db::tableDef(db, guias255L).field(dateField))
        return;
    const QString quoted = db::Database::quote(dateField);
    // Only lines that have the old date are touched. The date goes to DtOcorrencia and the code to
    // Ocorrencia, then the old field is dropped.
    db.connection().execute(QString("UPDATE %1 SET DtOcorrencia = %2, Ocorrencia = ?"
                                    " WHERE %2 IS NOT NULL")
                                .arg(db.qualify(guias255L), quoted),
                            {code});
    db::dropField(db, guias255L, dateField);
}

bool isPrimaryKeyPrimary(const db::Database& db)
{
    const db::TableDef def = db::tableDef(db, guias255L);
    const db::Index* key = def.index(schema::PrimaryKeyName);
    return key && key->primary;
}

db::TableDef guias376Table()
{
    return schema::table(
        guias376,
        {text("Numero", 10), longInt("Proprietario"), text("Exploracao", 10),
         date("DtComunicacao"), date("HrComunicacao"), date("DtMorte"), date("HrMorte"),
         text("Auricular", 16), text("LocalCarga", 100), integer("IdAlternativo"),
         text("NumAlternativo", 20), integer("Passaporte"), text("Motivo", 100),
         date("DtCarga"), date("HrCarga"), text("Matricula", 20), text("DestinoCarga", 100),
         text("Obs", 255)},
        {schema::primaryOnly({"Numero"})});
}

void addPrintedFlag(const db::Database& db, const QString& table)
{
    // Existing rows get 0 only in the run that adds the field.
    upgrade::addWhenMissing(db, table, {integer("Impressa")},
                            [&] { upgrade::setEveryRow(db, table, "Impressa", 0); });
}

}  // namespace

void AdicionarCampoGuias253Impressa(const db::Database& DBase)
{
    addPrintedFlag(DBase, guias253);
}

void AdicionarCampoGuias255Impressa(const db::Database& DBase)
{
    addPrintedFlag(DBase, guias255);
}

void AdicionarCampoGuias255LTipoMovimento(const db::Database& DBase)
{
    upgrade::addWhenMissing(DBase, guias255L, {integer("TipoMovimento")}, [&] {
        // A correlated subquery copies each line's movement type from the header with the same
        // Numero. A line with no matching header gets NULL.
        DBase.connection().execute(
            QString("UPDATE %1 SET TipoMovimento = (SELECT h.TipoMovimento FROM %2 AS h"
                    " WHERE h.Numero = %3.Numero)")
                .arg(DBase.qualify(guias255L), DBase.qualify(guias255),
                     db::Database::quote(guias255L)));
    });
}

void ConverterGuias255ModeloB(const db::Database& DBase)
{
    // There are two separate checks and bodies: if the lines fail, the header keeps its mark, and
    // a later call goes straight to the lines.
    upgrade::applyWhenNeeded(
        DBase, [&] { return !isModeloB(DBase, guias255); }, [&] { convertHeader(DBase); });
    upgrade::applyWhenNeeded(
        DBase, [&] { return !isModeloB(DBase, guias255L); }, [&] { convertLines(DBase); });
}

void ConverterGuias255LOcorrencias(const db::Database& DBase)
{
    // The presence of Ocorrencia is the only marker: once it exists the whole step is skipped, so
    // both field additions and both copies sit in this one body.
    upgrade::applyWhenNeeded(
        DBase, [&] { return !db::tableDef(DBase, guias255L).field("Ocorrencia"); },
        [&] {
            for (const db::Field& field : upgrade::missingFields(
                     DBase, guias255L, {date("DtOcorrencia"), integer("Ocorrencia")}))
                db::addField(DBase, guias255L, field);
            // The disappearance goes second: a line with both dates keeps it.
            copyOccurrence(DBase, "DtMorte", 2);
            copyOccurrence(DBase, "DtDesaparecimento", 3);
        });
}

void RefazerChaveGuias255L(const db::Database& DBase)
{
    // This rebuilds when `PrimaryKey` is missing or not primary, with the same key the ModeloB
    // conversion gives the lines.
    upgrade::applyWhenNeeded(
        DBase, [&] { return !isPrimaryKeyPrimary(DBase); },
        [&] {
            db::TableDef lines = db::tableDef(DBase, guias255L);
            keyLinesOnMovement(lines);
            db::rebuildTable(DBase, lines);
        });
}

bool AdicionarTabelaGuias376(const db::Database& DBase)
{
    return upgrade::reportingFailure(
        [&] {
            upgrade::applyWhenNeeded(
                DBase, [&] { return !db::tableExists(DBase, guias376); },
                [&] { db::createTable(DBase, guias376Table()); });
        },
        [](const db::Error& e) {
            msg::MsgBox("Não foi possível criar a tabela para as Guias 376-b/DGV...\r\n\r\nErro Nº: "
                            + QString::number(e.number()) + "\r\n" + e.description(),
                        msg::OKOnly | msg::Exclamation, "Guias 376-b/DGV");
        });
}

void AdicionarCamposGuias253GuiaSaida(const db::Database& DBase)
{
    upgrade::addWhenMissing(DBase, guias253, {longInt("GuiaSaida"), date("DtGuiaSaida")});
}

void AdicionarCamposGuias253LPesoPrecoParque(const db::Database& DBase)
{
    upgrade::addWhenMissing(DBase, guias253L,
                            {real("PesoVivo"), real("PrecoKg"), longInt("ParqueSaida")});
}

void AdicionarCampoGuias376CodINGA(const db::Database& DBase)
{
    upgrade::addWhenMissing(DBase, guias376, {text("CodINGA", 20)});
}

}  // namespace mod_VerEstruturas
