/*
 * Tests CriarConsultasPesagens, which makes two views over AnimaisPesagens: the last weighing date
 * per holding and animal, and the weighing row found at that date. The fixture inserts weighings
 * for owner 1 and tag PT1 only, so each holding holds one animal. The tests cover repeat creation,
 * a first view that already exists with other text, and a closed workspace.
 */
#include "data/lookups/Mod_Data_Pesagens.h"

#include "core/Mod_DataGeral.h"
#include "core/ProgramState.h"
#include "platform/db/Schema.h"
#include "tests/data/lookups/PastaConsultas.h"

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

class Pesagens : public ::testing::Test {
protected:
    PastaConsultas pasta;

    // Every weighing belongs to owner 1 and tag PT1; only the holding, date, weight and gain
    // change.
    void pesagem(const QString& exploracao, const QString& dia, double peso, double crescimento)
    {
        pasta.exec("INSERT INTO AnimaisPesagens (Detentor, Exploracao, Auricular, DtPesagem, Peso, Crescimento) "
                   "VALUES (1, ?, 'PT1', ?, ?, ?)",
                   {exploracao, dia, peso, crescimento});
    }
    bool existe(const QString& nome) { return Mod_DataGeral::ExisteConsulta(Arranque::DBase(), nome); }
};

// Calling it again once both views exist still answers true.
TEST_F(Pesagens, CreatedOnceAndGiveTheLastWeighingPerHolding)
{
    EXPECT_TRUE(CriarConsultasPesagens());
    EXPECT_TRUE(existe("XvwUltimasDatasPesagens"));
    EXPECT_TRUE(existe("XvwUltimasPesagens"));
    EXPECT_TRUE(CriarConsultasPesagens());

    pesagem("A", "2021-03-01", 300, 0.5);
    pesagem("A", "2021-03-15", 310, 0.7);
    pesagem("B", "2021-02-01", 200, 0.4);
    // Holding A has weighings on 03-01 and 03-15, so its last date is 2021-03-15. Holding B gives
    // a second row, for 2 rows in all.
    EXPECT_EQ(pasta.valor("SELECT UltimaDtPesagem FROM XvwUltimasDatasPesagens WHERE Exploracao = 'A'"), "2021-03-15");
    EXPECT_EQ(pasta.valor("SELECT Count(*) FROM XvwUltimasDatasPesagens").toInt(), 2);
    EXPECT_EQ(pasta.valor("SELECT Count(*) FROM XvwUltimasPesagens").toInt(), 2);
    // Peso was bound as a double, so it is stored as a real, and 310 concatenates as "310.0".
    EXPECT_EQ(pasta.valor("SELECT DtPesagem || '|' || Peso || '|' || Crescimento FROM XvwUltimasPesagens "
                          "WHERE Detentor = 1 AND Exploracao = 'A' AND Auricular = 'PT1'"),
              "2021-03-15|310.0|0.7");
    EXPECT_EQ(pasta.valor("SELECT Peso FROM XvwUltimasPesagens WHERE Exploracao = 'B'").toDouble(), 200);
}

// The second view joins on whatever the first view reports. Because the kept first view takes Min,
// the "last" weighing shown is 2021-03-01.
TEST_F(Pesagens, OnlyTheMissingQueryIsMadeAndAnExistingOneIsKept)
{
    // A first query of another text (the earliest weighing) stays as it is.
    db::createView(Arranque::DBase(), "XvwUltimasDatasPesagens",
                   "SELECT Detentor, Exploracao, Auricular, Min(DtPesagem) AS UltimaDtPesagem FROM AnimaisPesagens "
                   "GROUP BY Detentor, Exploracao, Auricular");
    EXPECT_TRUE(CriarConsultasPesagens());
    EXPECT_TRUE(existe("XvwUltimasPesagens"));
    pesagem("A", "2021-03-01", 300, 0.5);
    pesagem("A", "2021-03-15", 310, 0.7);
    EXPECT_EQ(pasta.valor("SELECT DtPesagem FROM XvwUltimasPesagens"), "2021-03-01");
}

// With the workspace closed, creation fails and the function answers false.
TEST_F(Pesagens, FailureAnswersFalseWithoutAMessage)
{
    Arranque::Dados().close();
    EXPECT_FALSE(CriarConsultasPesagens());
}

}  // namespace
