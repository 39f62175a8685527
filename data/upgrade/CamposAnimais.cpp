/*
 * Upgrade steps for the animal table Animais, each adding a later release's fields only when they
 * are absent. Most additions go through addPlain or addFilled, which wrap upgrade::addWhenMissing
 * in reportingFailure and show their own message box on a db::Error; Sigla and Chip call
 * addWhenMissing directly and let the error through. The transfer step instead rebuilds the whole
 * table from its current definition with three fields appended.
 */
#include "data/upgrade/CamposAnimais.h"

#include "data/schema/TableBuilders.h"
#include "data/upgrade/FieldAdditions.h"
#include "data/upgrade/TableLayout.h"
#include "data/upgrade/UpgradeStep.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"
#include "platform/msg/MsgBox.h"

namespace mod_VerEstruturas {

namespace {

using schema::integer;
using schema::text;

const QString animais = "Animais";

QString errorNumber(const db::Error& e)
{
    return QString::number(e.number());
}

bool addPlain(const db::Database& db, const db::Field& field)
{
    return upgrade::reportingFailure(
        [&] { upgrade::addWhenMissing(db, animais, {field}); },
        [&](const db::Error& e) {
            // The field is named as Animais.<name>, e.g. Animais.Cor, followed by the engine's
            // description.
            msg::MsgBox("Ocorreu o erro " + errorNumber(e) + " ao criar o campo Animais."
                            + field.name + "\r\n" + e.description(),
                        msg::OKOnly | msg::Critical, "E R R O");
        });
}

bool addFilled(const db::Database& db, const db::Field& field, const QVariant& value,
               const QString& label)
{
    return upgrade::reportingFailure(
        [&] {
            // The fill runs in the same transaction as the addition, so a failing update also
            // undoes the new field.
            upgrade::addWhenMissing(db, animais, {field},
                                    [&] { upgrade::setEveryRow(db, animais, field.name, value); });
        },
        [&](const db::Error& e) {
            msg::MsgBox("Ocorreu o Erro: " + errorNumber(e) + " ao verificar a Tabela de Animais ("
                            + label + ")...\r\n" + e.description()
                            + "\r\n\r\nOperação cancelada!...",
                        msg::OKOnly | msg::Exclamation, "Reestruturação de Tabelas");
        });
}

void addTransferFields(const db::Database& db)
{
    // Starting from the current definition keeps the existing fields first, in their order, in
    // what is rebuilt.
    db::TableDef def = db::tableDef(db, animais);
    for (const db::Field& field :
         {integer("Transferencia"), text("Dadora", 20), text("DadoraNome", 25)}) {
        // A field already present is left as it is, so only the missing ones are appended.
        if (!def.field(field.name))
            def.fields.append(field);
    }
    for (db::Field& field : def.fields) {
        // Every Text and Memo field, old ones included, is made to accept empty strings in the
        // same rebuild.
        if (field.type == db::FieldType::Text || field.type == db::FieldType::Memo)
            field.allowZeroLength = true;
    }
    db::rebuildTable(db, def);
}

}  // namespace

bool AdicionarCampoAnimaisCor(const db::Database& DBase)
{
    return addPlain(DBase, integer("Cor"));
}

bool AdicionarCampoAnimaisNome(const db::Database& DBase)
{
    return addPlain(DBase, text("Nome", 20));
}

void AdicionarCampoAnimaisSigla(const db::Database& DBase)
{
    // No reportingFailure here: a db::Error reaches the caller after addWhenMissing's transaction
    // has rolled back.
    upgrade::addWhenMissing(DBase, animais, {text("Sigla", 20)});
}

void AdicionarCampoAnimaisChip(const db::Database& DBase)
{
    upgrade::addWhenMissing(DBase, animais, {text("Chip", 50)});
}

bool AdicionarCampoAnimaisInseminacao(const db::Database& DBase)
{
    // Existing animals get 0 rather than Null; the label is only what the message shows.
    return addFilled(DBase, integer("Inseminacao"), 0, "Inseminação");
}

bool AdicionarCampoAnimaisNomeMae(const db::Database& DBase)
{
    // An empty string, not Null, fills the field for every existing animal.
    return addFilled(DBase, text("NomeMae", 25), QString(""), "NomeMae");
}

bool AdicionarCampoAnimaisNomePai(const db::Database& DBase)
{
    return addFilled(DBase, text("NomePai", 25), QString(""), "NomePai");
}

bool AdicionarCamposAnimaisTransferencia(const db::Database& DBase)
{
    return upgrade::reportingFailure(
        [&] {
            upgrade::applyWhenNeeded(
                DBase, [&] { return !db::tableDef(DBase, animais).field("Transferencia"); },
                [&] { addTransferFields(DBase); });
        },
        [](const db::Error& e) {
            msg::MsgBox("Erro " + errorNumber(e)
                            + " ao reestruturar o Ficheiro de Animais (Transf.)!...\r\n\r\n"
                            + e.description(),
                        msg::OKOnly | msg::Exclamation, "Reestruturação de Tabelas");
        });
}

}  // namespace mod_VerEstruturas
