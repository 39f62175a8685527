/*
 * Upgrade steps for the partner tables `Fornecedores`, `Clientes` and `Matadouros`. They widen
 * `Marca`, or `Matadouros`' `Codigo`, to 20 characters by rebuilding the table, and add `CPOInt`
 * (postal code written out with its place name) and `Pais` (set to 1). Each step runs inside
 * `reporting`, which turns a `db::Error` into a message naming the table and field, and the check
 * lambdas leave a step idle once its change is present.
 */
#include "data/upgrade/TabelasParceiros.h"

#include "data/schema/TableBuilders.h"
#include "data/upgrade/FieldAdditions.h"
#include "data/upgrade/TableLayout.h"
#include "data/upgrade/UpgradeStep.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"
#include "platform/msg/MsgBox.h"

namespace mod_VerEstruturas {

namespace {

const QString fornecedores = "Fornecedores";
const QString clientes = "Clientes";
const QString matadouros = "Matadouros";
// Both the target and the test: only a size of exactly 20 counts as widened, so any other size,
// larger ones too, leads to a rebuild.
constexpr int wideSize = 20;
constexpr int postalTextSize = 100;

bool reporting(const QString& tableLabel, const QString& fieldLabel,
               const std::function<void()>& work)
{
    // The caught error's number and description go into the message and `reportingFailure` gives
    // the step's result.
    return upgrade::reportingFailure(work, [&](const db::Error& e) {
        msg::MsgBox("Reestruturação da Tabela de " + tableLabel + " (" + fieldLabel
                        + ")!...\r\n\r\nOcorreu o erro " + QString::number(e.number())
                        + "\r\n\r\n" + e.description(),
                    msg::OKOnly | msg::Information, "E R R O");
    });
}

bool isWide(const db::Database& db, const QString& table, const QString& field)
{
    // A table without the field counts as not wide, so the work runs and `takeOut` throws
    // `ErrItemNotFound`, which `reporting` shows as the step's failure.
    const db::Field* found = db::tableDef(db, table).field(field);
    return found && found->size == wideSize;
}

// Takes the field out of the definition; its values come back by name.
void takeOut(db::TableDef& def, const QString& field)
{
    // A negative position means the field is absent.
    const int position = def.fieldPosition(field);
    if (position < 0)
        throw db::Error(db::ErrItemNotFound, db::describe(db::ErrItemNotFound, field));
    def.fields.removeAt(position);
}

// The mark is made again at the table's end, as it always was.
bool widenMark(const db::Database& db, const QString& table)
{
    return reporting(table, "Marca", [&] {
        upgrade::applyWhenNeeded(
            db, [&] { return !isWide(db, table, "Marca"); },
            [&] {
                // The definition is reread from the file, so the rebuild keeps the table's other
                // fields and indexes as they stand.
                db::TableDef def = db::tableDef(db, table);
                takeOut(def, "Marca");
                def.fields.append(schema::text("Marca", wideSize));
                db::rebuildTable(db, def);
            });
    });
}

// The postal code as 0000-000 (more digits stand before the hyphen), a blank
// and the place name; cut to the field's size so that a long place name
// cannot fail the step at every start.
QString postalTextSql(const db::Database& db, const QString& table)
{
    // `CPO` is qualified with the table name because `TbCPO` is joined in. For example 1234567
    // gives "1234-567 " plus the place name, 4700 gives "0004-700 " and -1234567 gives "-1234-567
    // ". Rows whose code has no match in `TbCPO` are not touched by UPDATE ... FROM and keep
    // `CPOInt` NULL.
    const QString cpo = db::Database::quote(table) + ".CPO";
    return "UPDATE " + db.qualify(table) + " SET CPOInt = substr("
           + "(CASE WHEN " + cpo + " < 0 THEN '-' ELSE '' END)"
           + " || printf('%04d-%03d', abs(" + cpo + ") / 1000, abs(" + cpo + ") % 1000)"
           + " || ' ' || coalesce(c.Designacao, ''), 1, " + QString::number(postalTextSize)
           + ") FROM " + db.qualify("TbCPO") + " AS c WHERE c.Codigo = " + cpo;
}

bool addPostalText(const db::Database& db, const QString& table)
{
    return reporting(table, "CPOInt", [&] {
        // The fill is passed as the follow-up of adding the field, not run on its own.
        upgrade::addWhenMissing(db, table, {schema::text("CPOInt", postalTextSize)},
                                [&] { db.connection().execute(postalTextSql(db, table)); });
    });
}

bool addCountry(const db::Database& db, const QString& table)
{
    return reporting(table, "País", [&] {
        // Every existing row gets country 1 once the field is added.
        upgrade::addWhenMissing(db, table, {schema::integer("Pais")},
                                [&] { upgrade::setEveryRow(db, table, "Pais", 1); });
    });
}

}  // namespace

bool AlargarCampoFornecedoresMarca(const db::Database& DBase)
{
    return widenMark(DBase, fornecedores);
}

bool AdicionarCampoFornecedoresCPOInt(const db::Database& DBase)
{
    return addPostalText(DBase, fornecedores);
}

bool AdicionarCampoFornecedoresPais(const db::Database& DBase)
{
    return addCountry(DBase, fornecedores);
}

bool AlargarCampoClientesMarca(const db::Database& DBase)
{
    return widenMark(DBase, clientes);
}

bool AdicionarCampoClientesCPOInt(const db::Database& DBase)
{
    return addPostalText(DBase, clientes);
}

bool AdicionarCampoClientesPais(const db::Database& DBase)
{
    return addCountry(DBase, clientes);
}

// The code is the key: made again as the first field, `PrimaryKey` on it alone.
bool AlargarCampoMatadourosCodigo(const db::Database& DBase)
{
    return reporting(matadouros, "Código", [&] {
        upgrade::applyWhenNeeded(
            DBase, [&] { return !isWide(DBase, matadouros, "Codigo"); },
            [&] {
                db::TableDef def = db::tableDef(DBase, matadouros);
                takeOut(def, "Codigo");
                def.fields.prepend(schema::text("Codigo", wideSize));
                // Any index named PrimaryKey, in any letter case, is dropped so that the one
                // appended next is the only primary key; indexes with other names stay as read.
                def.indexes.removeIf([](const db::Index& i) {
                    return i.name.compare("PrimaryKey", Qt::CaseInsensitive) == 0;
                });
                def.indexes.append(schema::primaryOnly({"Codigo"}));
                db::rebuildTable(DBase, def);
            });
    });
}

bool AdicionarCampoMatadourosCPOInt(const db::Database& DBase)
{
    return addPostalText(DBase, matadouros);
}

bool AdicionarCampoMatadourosPais(const db::Database& DBase)
{
    return addCountry(DBase, matadouros);
}

}  // namespace mod_VerEstruturas
