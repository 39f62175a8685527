/*
 * Widens one field by rebuilding its table from an edited copy of its definition. reestruturar
 * compares the stored size with the asked one. Only when they differ does it build the new
 * definition with widened and hand it to db::rebuildTable. A db::Error from any of these is shown
 * in a message box and becomes false through reportingFailure.
 */
#include "data/upgrade/ReestruturarCampo.h"

#include "data/schema/TableBuilders.h"
#include "data/upgrade/FieldAdditions.h"
#include "data/upgrade/TableLayout.h"
#include "data/upgrade/UpgradeStep.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"
#include "platform/msg/MsgBox.h"

#include <algorithm>

namespace mod_VerEstruturas {

namespace {

db::Error notFound(const QString& item)
{
    return db::Error(db::ErrItemNotFound, db::describe(db::ErrItemNotFound, item));
}

bool hasSize(const db::Database& db, const QString& tabela, const QString& campo, int tamanho)
{
    // Any size other than the asked one, larger included, counts as needing the rebuild. A missing
    // table field also fails this test, and widened then reports it as not found.
    const db::Field* field = db::tableDef(db, tabela).field(campo);
    return field && field->size == tamanho;
}

// The old engine's rebuild went through a temporary `TMP_` field; one that
// an interrupted run left behind must not survive this one.
void dropTemporaryField(db::TableDef& def, const QString& campo)
{
    const int position = def.fieldPosition("TMP_" + campo);
    if (position >= 0)
        def.fields.removeAt(position);
}

void rebuildPrimaryKeyWith(db::TableDef& def, const QString& campo)
{
    const auto it = std::find_if(def.indexes.begin(), def.indexes.end(), [](const db::Index& i) {
        return i.name.compare(schema::PrimaryKeyName, Qt::CaseInsensitive) == 0;
    });
    if (it == def.indexes.end())
        throw notFound(schema::PrimaryKeyName);
    // The key is replaced only when the field is one of its columns, with a primary-only index on
    // the same columns in the same order. Otherwise it stays as it was.
    if (it->fieldNames().contains(campo, Qt::CaseInsensitive))
        *it = schema::primaryOnly(it->fieldNames());
}

db::TableDef widened(db::TableDef def, const QString& campo, int tamanho, bool chave)
{
    const int position = def.fieldPosition(campo);
    if (position < 0)
        throw notFound(campo);
    db::Field& field = def.fields[position];
    // The size goes through standardSize for the field's type. The field becomes optional, and it
    // accepts zero-length values only when it is text or memo.
    field.size = db::Field::standardSize(field.type, tamanho);
    field.allowZeroLength = field.type == db::FieldType::Text || field.type == db::FieldType::Memo;
    field.required = false;
    if (chave)
        rebuildPrimaryKeyWith(def, campo);
    dropTemporaryField(def, campo);
    return def;
}

bool reestruturar(const db::Database& db, const QString& tabela, const QString& campo,
                  int tamanho, bool chave)
{
    return upgrade::reportingFailure(
        [&] {
            upgrade::applyWhenNeeded(
                db, [&] { return !hasSize(db, tabela, campo, tamanho); },
                [&] {
                    db::rebuildTable(db, widened(db::tableDef(db, tabela), campo, tamanho, chave));
                });
        },
        [&](const db::Error& e) {
            msg::MsgBox("Reestruturação do Campo " + campo + "!...\r\n\r\nOcorreu o erro "
                            + QString::number(e.number()) + "\r\n\r\n" + e.description(),
                        msg::OKOnly | msg::Information, "E R R O");
        });
}

}  // namespace

bool ReestruturarCampo(const db::Database& db, const QString& tabela, const QString& campo,
                       int tamanho)
{
    return reestruturar(db, tabela, campo, tamanho, false);
}

bool ReestruturarCampoChave(const db::Database& db, const QString& tabela, const QString& campo,
                            int tamanho)
{
    return reestruturar(db, tabela, campo, tamanho, true);
}

}  // namespace mod_VerEstruturas
