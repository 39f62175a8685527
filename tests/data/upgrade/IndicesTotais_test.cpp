#include "data/upgrade/IndicesTotais.h"

#include "data/schema/BaseTables.h"
#include "data/schema/TableBuilders.h"
#include "platform/db/Schema.h"
#include "tests/support/OlderForms.h"
#include "tests/support/WorkFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using mod_VerEstruturas::AdicionarIndicesTotais;

QString planoTotais(WorkFile& w, const QString& sql)
{
    return w.rows("EXPLAIN QUERY PLAN " + sql).join(QLatin1Char(10));
}

class IndicesTotais : public ::testing::Test {
protected:
    WorkFile w;

    void SetUp() override
    {
        db::createTable(w.DBase, schema::baseTable("AnimaisCalculosAutomaticos"));
        db::createTable(w.DBase, schema::baseTable("AnimaisLancamentosDiarios"));
    }
};

// The whole table's totals stream in day order and an animal's last day
// comes from the index alone: no sort, no visit of the table's rows.
TEST_F(IndicesTotais, TheTotalsReadOnlyAnIndex)
{
    const QString auto_ = "SELECT Proprietario, Exploracao, 0, Auricular, DtCalculo, Peso, CustoAdmin "
                          "FROM AnimaisCalculosAutomaticos ORDER BY Proprietario, Exploracao, DtCalculo, Auricular";
    const QString lanc = "SELECT Proprietario, Exploracao, Parque, Auricular, DtLancamento, CustoExtras, "
                         "CustoAlimentacao FROM AnimaisLancamentosDiarios "
                         "ORDER BY Proprietario, Exploracao, Parque, DtLancamento, Auricular";
    const QString ultimo = "SELECT Max(DtCalculo) FROM AnimaisCalculosAutomaticos "
                           "WHERE Proprietario = 1 AND Exploracao = 'A' AND Auricular = 'PT1'";
    w.runSteps({AdicionarIndicesTotais, AdicionarIndicesTotais});
    for (const QString& sql : {auto_, lanc, ultimo}) {
        const QString plano = planoTotais(w, sql);
        EXPECT_TRUE(plano.contains("COVERING INDEX")) << plano.toStdString();
        EXPECT_FALSE(plano.contains("TEMP B-TREE")) << plano.toStdString();
    }
}

// A file whose totals index held the costs, led by the animal, gets the
// present pair; its rows stay.
TEST_F(IndicesTotais, AnOlderIndexHoldingTheCostsIsReplaced)
{
    db::createIndex(w.DBase, "AnimaisCalculosAutomaticos",
                    schema::plainIndex("iTotais", {"Proprietario", "Exploracao", "Auricular", "DtCalculo", "Peso",
                                                   "CustoAdmin"}));
    db::createIndex(w.DBase, "AnimaisLancamentosDiarios",
                    schema::plainIndex("iTotais", {"Proprietario", "Exploracao", "Parque", "Auricular",
                                                   "DtLancamento", "CustoExtras", "CustoAlimentacao"}));
    w.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, DtCalculo, Auricular, CustoAdmin) "
           "VALUES (1, 'A', '2026-03-01', 'PT1', 0.5)");
    w.runSteps({AdicionarIndicesTotais});
    EXPECT_EQ(w.rows("SELECT Auricular, CustoAdmin FROM AnimaisCalculosAutomaticos"), QStringList{"PT1|0.5"});
    for (const char* tabela : {"AnimaisCalculosAutomaticos", "AnimaisLancamentosDiarios"}) {
        const db::TableDef def = db::tableDef(w.DBase, tabela);
        ASSERT_NE(def.index("iTotais"), nullptr);
        ASSERT_NE(def.index("iTotaisDia"), nullptr);
        for (const char* custo : {"CustoAdmin", "CustoExtras", "CustoAlimentacao"})
            EXPECT_FALSE(def.index("iTotais")->fieldNames().contains(custo)) << tabela;
    }
}

// Seconds on an office file at the first start after the older form: the
// share built is told from 0 to 100 while each index is built, not only
// between them, all inside the step's one transaction; an up-to-date file
// tells nothing.
TEST_F(IndicesTotais, ReplacingTheOlderFormTellsHowFarItHasGone)
{
    older::makeOlderTotalsForm(w.DBase, 2000);
    QList<int> shares;
    bool insideTheTransaction = true;
    const upgrade::Progress progress = [&](const QString& text, int percent) {
        EXPECT_EQ(text, QStringLiteral("A actualizar os índices dos totais..."));
        shares.append(percent);
        insideTheTransaction = insideTheTransaction && w.connection.inTransaction();
    };
    ASSERT_TRUE(AdicionarIndicesTotais(w.DBase, progress));
    ASSERT_FALSE(shares.isEmpty());
    EXPECT_EQ(shares.front(), 0);
    EXPECT_EQ(shares.back(), 100);
    EXPECT_EQ(std::adjacent_find(shares.begin(), shares.end(), std::greater_equal<int>()), shares.end())
        << "told again without a change, or going back";
    EXPECT_GE(shares.size(), 20) << "told only between the indexes";
    EXPECT_TRUE(insideTheTransaction);
    EXPECT_EQ(w.rows("SELECT count(*) FROM AnimaisLancamentosDiarios"), QStringList{"2000"});

    shares.clear();
    ASSERT_TRUE(AdicionarIndicesTotais(w.DBase, progress));
    EXPECT_TRUE(shares.isEmpty());
}

}  // namespace
