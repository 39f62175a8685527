#include "data/upgrade/IndicesTotais.h"

#include "data/schema/TableBuilders.h"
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
             schema::plainIndex("iTotais", {"Proprietario", "Exploracao", "Auricular", "DtCalculo", "Peso"})},
            {"AnimaisCalculosAutomaticos",
             schema::plainIndex("iTotaisDia", {"Proprietario", "Exploracao", "DtCalculo", "Auricular", "Peso",
                                               "CustoAdmin"})},
            {"AnimaisLancamentosDiarios",
             schema::plainIndex("iTotais", {"Proprietario", "Exploracao", "Parque", "Auricular", "DtLancamento"})},
            {"AnimaisLancamentosDiarios",
             schema::plainIndex("iTotaisDia", {"Proprietario", "Exploracao", "Parque", "DtLancamento", "Auricular",
                                               "CustoExtras", "CustoAlimentacao"})}};
}

enum class Estado { Certo, Falta, Antigo };

Estado estado(const db::Database& DBase, const QPair<QString, db::Index>& i)
{
    if (!db::tableExists(DBase, i.first))
        return Estado::Certo;
    const db::TableDef tabela = db::tableDef(DBase, i.first);
    const db::Index* existente = tabela.index(i.second.name);
    if (!existente)
        return Estado::Falta;
    const bool iguais = existente->fieldNames().join(u',').compare(i.second.fieldNames().join(u','),
                                                                    Qt::CaseInsensitive) == 0;
    return iguais ? Estado::Certo : Estado::Antigo;
}

}  // namespace

bool AdicionarIndicesTotais(const db::Database& DBase)
{
    const auto todos = indicesTotais();
    return upgrade::applyWhenNeeded(
        DBase,
        [&] {
            return std::any_of(todos.begin(), todos.end(),
                               [&DBase](const auto& i) { return estado(DBase, i) != Estado::Certo; });
        },
        [&] {
            for (const auto& indice : todos) {
                const Estado e = estado(DBase, indice);
                if (e == Estado::Antigo)
                    db::dropIndex(DBase, indice.first, indice.second.name);
                if (e != Estado::Certo)
                    db::createIndex(DBase, indice.first, indice.second);
            }
        });
}

}  // namespace mod_VerEstruturas
