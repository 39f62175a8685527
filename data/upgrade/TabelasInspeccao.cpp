/*
 * Defines the two inspection book tables and creates them, or `ExploracoesAlt`, only when the file
 * lacks them. `LivrosCont` holds one row per control visit, keyed by owner, holding and `ID`, and
 * `LivrosCont1` holds its ear-tag lines under the same three keys plus `Linha`. Each public step
 * builds its definition fresh and hands a creator to `createWhenMissing`, so its result comes from
 * that helper and the creator.
 */
#include "data/upgrade/TabelasInspeccao.h"

#include "data/schema/Mod_CriarTabelas.h"
#include "data/schema/TableBuilders.h"
#include "data/upgrade/TableLayout.h"

namespace mod_VerEstruturas {

namespace {

using namespace schema;
using namespace upgrade;

db::TableDef livrosCont()
{
    return table("LivrosCont",
                 {longInt("Proprietario"), text("Exploracao", 10), longInt("ID"),
                  text("Entidade", 50), text("Motivo", 50), text("Brigada", 20),
                  date("DataControlo"), text("Obs", 255)},
                 {primaryKey({"Proprietario", "Exploracao", "ID"})});
}

db::TableDef livrosCont1()
{
    return table("LivrosCont1",
                 {longInt("Proprietario"), text("Exploracao", 10), longInt("ID"), longInt("Linha"),
                  text("Auricular", 16)},
                 {primaryKey({"Proprietario", "Exploracao", "ID", "Linha"})});
}

// The definition is captured by reference, which holds only because the creator runs before this
// call returns.
bool criar(const db::Database& DBase, const db::TableDef& definicao)
{
    return createWhenMissing(DBase, definicao.name, [&](const db::Database& db) {
        return Mod_CriarTabelas::CriarTabela(db, definicao);
    });
}

}  // namespace

bool AdicionarTabelaLivrosCont(const db::Database& DBase) { return criar(DBase, livrosCont()); }

bool AdicionarTabelaLivrosCont1(const db::Database& DBase) { return criar(DBase, livrosCont1()); }

// The same table as the work file's own creator makes.
bool AdicionarTabelaExploracoesAlt(const db::Database& DBase)
{
    return createWhenMissing(DBase, "ExploracoesAlt", Mod_CriarTabelas::CriarTabelaExploracoesAlt);
}

}  // namespace mod_VerEstruturas
