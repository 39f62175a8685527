/*
 * Adds code tables with their seed rows, and a few plain fields, each only when missing.
 * createWithRows creates a table and inserts rows given by position, in field order, through one
 * parameterised INSERT. typeTable gives the two-column layout shared by the birth and calving type
 * tables. Display masks for four `Animais` fields are written only as part of adding the Mascara
 * field.
 */
#include "data/upgrade/TabelasCodigos.h"

#include "data/schema/TableBuilders.h"
#include "data/upgrade/FieldAdditions.h"
#include "data/upgrade/TableLayout.h"
#include "data/upgrade/UpgradeStep.h"
#include "platform/db/Schema.h"


namespace mod_VerEstruturas {

namespace {

using schema::integer;
using schema::longInt;
using schema::real;
using schema::text;

using Rows = QList<QVariantList>;

// A new code table with its first rows, all in one transaction.
void createWithRows(const db::Database& db, const db::TableDef& def, const Rows& rows)
{
    upgrade::applyWhenNeeded(
        db, [&] { return !db::tableExists(db, def.name); },
        [&] {
            db::createTable(db, def);
            // The column list follows def.fields in order, so each seed row must give its values
            // in that same order and number. The TbPaises row carries four values for its four
            // fields.
            QStringList columns, marks;
            for (const db::Field& field : def.fields) {
                columns << db::Database::quote(field.name);
                marks << "?";
            }
            const QString insert = QString("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(db.qualify(def.name), columns.join(", "),
                                            marks.join(", "));
            // The inserts sit in the same body as createTable, so a table already present gets no
            // seed rows, and a user's own rows are never duplicated.
            for (const QVariantList& row : rows)
                db.connection().execute(insert, row);
        });
}

db::TableDef typeTable(const QString& name)
{
    return schema::table(name, {integer("Codigo"), text("Designacao", 50)},
                         {schema::primaryOnly({"Codigo"})});
}

struct Mask {
    const char* campo;
    const char* mascara;
};

// Each entry names a field of listing `Animais` in `CamposListas`: weights take three decimals,
// the purchase price two.
constexpr Mask masks[] = {
    {"PesoEntrada", "#,##0.000"},
    {"PesoEstimado", "#,##0.000"},
    {"PesoOrigem", "#,##0.000"},
    {"PrecoCompra", "#,##0.00"},
};

void writeMasks(const db::Database& db)
{
    // A mask whose Listagem and Campo match no row changes nothing, and no row is inserted for it.
    const QString update = QString("UPDATE %1 SET Mascara = ? WHERE Listagem = ? AND Campo = ?")
                               .arg(db.qualify("CamposListas"));
    for (const Mask& mask : masks)
        db.connection().execute(update, {QString(mask.mascara), QString("Animais"),
                                         QString(mask.campo)});
}

}  // namespace

void AdicionarCampoTbRacasAptidao(const db::Database& DBase)
{
    upgrade::addWhenMissing(DBase, "TbRacas", {integer("Aptidao")});
}

void AdicionarCampoTbRacasCrescimento(const db::Database& DBase)
{
    upgrade::addWhenMissing(DBase, "TbRacas", {real("Crescimento")});
}

void AdicionarCampoExploracoesArea(const db::Database& DBase)
{
    upgrade::addWhenMissing(DBase, "Exploracoes", {real("Area")});
}

void AdicionarTabelaTbTipoNascimento(const db::Database& DBase)
{
    createWithRows(DBase, typeTable("TbTipoNascimento"),
                   {{1, "Parto simples"},
                    {2, "Parto duplo/gêmeos (mesmo sexo)"},
                    {3, "Parto duplo (sexo diferentes)"}});
}

void AdicionarTabelaTbTipoParto(const db::Database& DBase)
{
    createWithRows(DBase, typeTable("TbTipoParto"),
                   {{1, "Parto natural sem ajuda"},
                    {2, "Parto com ajuda fácil"},
                    {3, "Parto com ajuda difícil"},
                    {4, "Parto por cesariana"},
                    {5, "Parto de aborto, vitelo nado-morto"}});
}

void AdicionarTabelaTbPaises(const db::Database& DBase)
{
    createWithRows(DBase,
                   schema::table("TbPaises",
                                 {longInt("Codigo"), text("Designacao", 50), integer("UE"),
                                  text("Obs", 255)},
                                 {schema::primaryOnly({"Codigo"})}),
                   {{1, "Portugal", 1, ""}});
}

void AdicionarCampoCamposListasMascara(const db::Database& DBGlobais)
{
    // The masks are written only in the run that adds Mascara, so a mask changed afterwards is not
    // overwritten on later starts.
    upgrade::addWhenMissing(DBGlobais, "CamposListas", {text("Mascara", 50)},
                            [&] { writeMasks(DBGlobais); });
}

}  // namespace mod_VerEstruturas
