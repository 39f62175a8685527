#include "data/upgrade/IndicesTotais.h"

#include "data/schema/BaseTables.h"
#include "platform/db/Schema.h"
#include "tests/support/WorkFile.h"

#include <gtest/gtest.h>

namespace {

using mod_VerEstruturas::AdicionarIndicesTotais;

QString planoTotais(WorkFile& w, const QString& sql)
{
    return w.rows("EXPLAIN QUERY PLAN " + sql).join(QLatin1Char(10));
}

// The totals' grouping and an animal's last day are read from the index
// alone, in its order: no sort, no visit of the table's rows.
TEST(IndicesTotais, TheTotalsReadOnlyTheIndex)
{
    WorkFile w;
    db::createTable(w.DBase, schema::baseTable("AnimaisCalculosAutomaticos"));
    db::createTable(w.DBase, schema::baseTable("AnimaisLancamentosDiarios"));
    const QString auto_ = "SELECT Proprietario, Exploracao, Auricular, Max(DtCalculo), Sum(Peso), Sum(CustoAdmin) "
                          "FROM AnimaisCalculosAutomaticos GROUP BY Proprietario, Exploracao, Auricular";
    const QString lanc = "SELECT Proprietario, Exploracao, Parque, Auricular, Max(DtLancamento), Sum(CustoExtras), "
                         "Sum(CustoAlimentacao) FROM AnimaisLancamentosDiarios "
                         "GROUP BY Proprietario, Exploracao, Parque, Auricular";
    const QString ultimo = "SELECT Max(DtCalculo) FROM AnimaisCalculosAutomaticos "
                           "WHERE Proprietario = 1 AND Exploracao = 'A' AND Auricular = 'PT1'";
    w.runSteps({AdicionarIndicesTotais, AdicionarIndicesTotais});
    for (const QString& sql : {auto_, lanc, ultimo}) {
        const QString plano = planoTotais(w, sql);
        EXPECT_TRUE(plano.contains("COVERING INDEX")) << plano.toStdString();
        EXPECT_FALSE(plano.contains("TEMP B-TREE")) << plano.toStdString();
    }
}

}  // namespace
