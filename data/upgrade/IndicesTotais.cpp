#include "data/upgrade/IndicesTotais.h"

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

QList<QPair<QString, db::Index>> indicesTotais()
{
    return {{"AnimaisCalculosAutomaticos",
             schema::plainIndex("iTotais", {"Proprietario", "Exploracao", "Auricular", "DtCalculo", "Peso",
                                            "CustoAdmin"})},
            {"AnimaisLancamentosDiarios",
             schema::plainIndex("iTotais", {"Proprietario", "Exploracao", "Parque", "Auricular", "DtLancamento",
                                            "CustoExtras", "CustoAlimentacao"})}};
}

}  // namespace

bool AdicionarIndicesTotais(const db::Database& DBase)
{
    const auto falta = [&DBase](const QPair<QString, db::Index>& i) {
        return db::tableExists(DBase, i.first) && !upgrade::hasIndex(DBase, i.first, i.second.name);
    };
    const auto todos = indicesTotais();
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
