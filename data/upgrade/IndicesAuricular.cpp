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

QList<QPair<QString, db::Index>> indices()
{
    return {{"Animais", schema::plainIndex("iAuricularMae", {"AuricularMae"})},
            {"AnimaisPesagens", schema::plainIndex("iAuricular", {"Auricular"})},
            // An animal deleted goes with its daily rows, found by its tag.
            {"AnimaisCalculosAutomaticos", schema::plainIndex("iAuricular", {"Auricular"})},
            {"AnimaisLancamentosDiarios", schema::plainIndex("iAuricular", {"Auricular"})},
            {"Guias376", schema::plainIndex("iAuricular", {"Auricular"})}};
}

}  // namespace

bool AdicionarIndicesAuricular(const db::Database& DBase)
{
    const auto falta = [&DBase](const QPair<QString, db::Index>& i) {
        return db::tableExists(DBase, i.first) && !upgrade::hasIndex(DBase, i.first, i.second.name);
    };
    const auto todos = indices();
    return upgrade::applyWhenNeeded(
        DBase, [&] { return std::any_of(todos.begin(), todos.end(), falta); },
        [&] {
            for (const auto& indice : todos) {
                if (falta(indice))
                    db::createIndex(DBase, indice.first, indice.second);
            }
        });
}

}  // namespace mod_VerEstruturas
