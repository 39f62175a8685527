/*
 * Adds single-column indexes on tag and date columns to tables that already exist, leaving alone
 * any index already there. Both public functions hand a list of (table, index) pairs to one
 * helper. That helper uses the same test twice: first to decide whether there is any work at all,
 * then once per pair inside the change to pick what to create.
 */
#include "data/upgrade/IndicesAuricular.h"

#include "data/schema/TableBuilders.h"
#include "data/upgrade/TableLayout.h"
#include "data/upgrade/UpgradeStep.h"
#include "platform/db/Definitions.h"
#include "platform/db/Schema.h"

#include <QList>
#include <QPair>

#include <algorithm>

namespace mod_VerEstruturas {

namespace {

using Indices = QList<QPair<QString, db::Index>>;

// Whichever of the indexes is missing, of the tables that exist.
bool adicionarEmFalta(const db::Database& DBase, const Indices& todos)
{
    // A pair counts as missing only when its table exists and has no index of that name, so a
    // missing table is skipped, never created. Only the name is compared, so an index of that name
    // on other columns counts as present.
    const auto falta = [&DBase](const QPair<QString, db::Index>& i) {
        return db::tableExists(DBase, i.first) && !upgrade::hasIndex(DBase, i.first, i.second.name);
    };
    return upgrade::applyWhenNeeded(
        DBase, [&] { return std::any_of(todos.begin(), todos.end(), falta); },
        [&] {
            // The same lambda runs again here, so the list serves as both check and work list, and
            // a pair found present is left untouched.
            for (const auto& indice : todos) {
                if (falta(indice))
                    db::createIndex(DBase, indice.first, indice.second);
            }
        });
}

}  // namespace

bool AdicionarIndicesAuricular(const db::Database& DBase)
{
    return adicionarEmFalta(DBase, {{"Animais", schema::plainIndex("iAuricularMae", {"AuricularMae"})},
                                    {"Animais", schema::plainIndex("iAuricularPai", {"AuricularPai"})},
                                    {"AnimaisPesagens", schema::plainIndex("iAuricular", {"Auricular"})},
                                    // An animal deleted goes with its daily rows, found by its tag.
                                    {"AnimaisCalculosAutomaticos", schema::plainIndex("iAuricular", {"Auricular"})},
                                    {"AnimaisLancamentosDiarios", schema::plainIndex("iAuricular", {"Auricular"})},
                                    {"Guias376", schema::plainIndex("iAuricular", {"Auricular"})}});
}

bool AdicionarIndiceDtLancamento(const db::Database& DBase)
{
    return adicionarEmFalta(DBase,
                            {{"AnimaisLancamentosDiarios", schema::plainIndex("iDtLancamento", {"DtLancamento"})}});
}

}  // namespace mod_VerEstruturas
