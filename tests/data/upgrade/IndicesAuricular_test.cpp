#include "data/upgrade/IndicesAuricular.h"

#include "data/schema/BaseTables.h"
#include "platform/db/Schema.h"
#include "tests/support/WorkFile.h"

#include <gtest/gtest.h>

namespace {

using mod_VerEstruturas::AdicionarIndiceDtLancamento;
using mod_VerEstruturas::AdicionarIndicesAuricular;

// How the engine means to run the query.
QString plano(WorkFile& w, const QString& sql)
{
    return w.rows("EXPLAIN QUERY PLAN " + sql).join('\n');
}

TEST(IndicesAuricular, TheCardsTagQueriesUseAnIndexOnceAdded)
{
    WorkFile w;
    db::createTable(w.DBase, schema::baseTable("Animais"));
    w.exec("INSERT INTO Animais (Auricular, AuricularMae) VALUES ('PT1', 'PT0')");
    const QString calves = "SELECT DtNascimento FROM Animais WHERE AuricularMae = 'PT0'";
    EXPECT_FALSE(plano(w, calves).contains("INDEX"));

    // The tables that do not exist yet are passed over, and a second run
    // finds nothing to do.
    w.runSteps({AdicionarIndicesAuricular, AdicionarIndicesAuricular});
    EXPECT_TRUE(plano(w, calves).contains("iAuricularMae")) << plano(w, calves).toStdString();
    const QString sired = "SELECT DtNascimento FROM Animais WHERE AuricularPai = 'PT9'";
    EXPECT_TRUE(plano(w, sired).contains("iAuricularPai")) << plano(w, sired).toStdString();
    EXPECT_EQ(w.rows("SELECT Auricular FROM Animais WHERE AuricularMae = 'pt0'"), QStringList{"PT1"});
    EXPECT_FALSE(w.exists("Guias376"));
}

// The main window's last-processing box: the latest daily date, whatever
// its form, is one seek once the index is there.
TEST(IndicesAuricular, TheLatestDailyDateIsOneSeekOnceAdded)
{
    WorkFile w;
    w.runSteps({AdicionarIndiceDtLancamento});
    EXPECT_FALSE(w.exists("AnimaisLancamentosDiarios"));
    db::createTable(w.DBase, schema::baseTable("AnimaisLancamentosDiarios"));
    w.exec("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, DtLancamento, Auricular) VALUES "
           "(1, 'A', 1, '2026-12-13', 'PT1'), (1, 'A', 1, '2026-12-13 10:00:00', 'PT2'), "
           "(1, 'A', 1, '2025-01-01', 'PT3')");
    const QString ultima = "SELECT Max(DtLancamento) FROM AnimaisLancamentosDiarios";
    EXPECT_FALSE(plano(w, ultima).contains("iDtLancamento"));
    const QStringList antes = w.rows(ultima);

    w.runSteps({AdicionarIndiceDtLancamento, AdicionarIndiceDtLancamento});
    const QString depois = plano(w, ultima);
    EXPECT_TRUE(depois.contains("SEARCH AnimaisLancamentosDiarios USING COVERING INDEX") && depois.contains("iDtLancamento"))
        << depois.toStdString();
    EXPECT_EQ(w.rows(ultima), antes);
    EXPECT_EQ(antes, QStringList{"2026-12-13 10:00:00"});
}

// An animal's deletion finds its daily rows by the tag; the step adds
// the index once to each table.
TEST(IndicesAuricular, TheDailyRowsOfAnAnimalAreFoundByItsTag)
{
    WorkFile w;
    const QStringList tabelas = {"AnimaisCalculosAutomaticos", "AnimaisLancamentosDiarios"};
    for (const QString& t : tabelas)
        db::createTable(w.DBase, schema::baseTable(t));
    w.runSteps({AdicionarIndicesAuricular});
    const QString indices = "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index'";
    const QStringList depois = w.rows(indices);
    w.runSteps({AdicionarIndicesAuricular});
    EXPECT_EQ(w.rows(indices), depois);
    for (const QString& t : tabelas) {
        const QString apagar = "DELETE FROM " + t + " WHERE Auricular = 'PT1'";
        EXPECT_TRUE(plano(w, apagar).contains("iAuricular")) << t.toStdString() << plano(w, apagar).toStdString();
    }
}

}  // namespace
