/*
 * Checks the reference rows every new work file receives: the territory and the breeds after
 * buildWorkTemplate, nothing left after a failed territory load, and the same rows plus empty
 * breed aptitude and growth after a first start that creates both files.
 */
#include "data/schema/reference/ReferenceData.h"

#include "app/start/Arranque_BasesDados.h"
#include "core/ProgramState.h"
#include "data/schema/DataFolderSetup.h"
#include "data/schema/FileContents.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/StartFixture.h"
#include "tests/support/WorkFile.h"
#include "platform/db/Transaction.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using msg::Answer;

// What every new work file holds of the shipped tables.
void expectShippedRows(const std::function<QVariant(const QString&)>& scalar)
{
    // The query runner comes in as a function so the same checks serve a bare work file and the
    // started program's open database.
    EXPECT_EQ(scalar("SELECT count(*) FROM TbTerritorio").toInt(), 3259);
    EXPECT_EQ(scalar("SELECT count(DISTINCT Distrito) FROM TbTerritorio").toInt(), 29);
    EXPECT_EQ(scalar("SELECT count(*) FROM (SELECT DISTINCT Distrito, Concelho FROM TbTerritorio)").toInt(), 308);
    EXPECT_EQ(scalar("SELECT DesFreg FROM TbTerritorio WHERE Distrito=13 AND Concelho=5 AND Freguesia=33").toString(),
              QStringLiteral("Barrosas (Santo Estêvão)"));
    EXPECT_EQ(scalar("SELECT DesConc FROM TbTerritorio WHERE Distrito=13 AND Concelho=5 LIMIT 1").toString(),
              QStringLiteral("Lousada"));
    // This name holds a comma, so a quoted field must have been read whole rather than split.
    EXPECT_TRUE(scalar("SELECT DesFreg FROM TbTerritorio WHERE Distrito=3 AND Concelho=2 AND Freguesia=550")
                    .toString()
                    .contains(u','));
    EXPECT_EQ(scalar("SELECT CodNUT3 FROM TbTerritorio WHERE Distrito=13 AND Concelho=5 LIMIT 1").toInt(), 6);
    EXPECT_EQ(scalar("SELECT count(*) FROM TbRacas").toInt(), 15);
    EXPECT_EQ(scalar("SELECT Designacao FROM TbRacas WHERE Codigo=4").toString(), QStringLiteral("Barrosã"));
    EXPECT_TRUE(scalar("SELECT Obs FROM TbRacas WHERE Codigo=1").toString().contains(u','));
    // TbCPO exists but is left without rows.
    EXPECT_EQ(scalar("SELECT count(*) FROM TbCPO").toInt(), 0);
}

TEST(ReferenceData, WorkTemplateHoldsTheTerritoryAndTheBreeds)
{
    WorkFile work;
    ScriptedMessages none;
    // The template is built inside one transaction and committed before being read.
    work.connection.begin();
    schema::buildWorkTemplate(work.DBase);
    work.connection.commit();
    expectShippedRows([&](const QString& sql) { return work.connection.scalar(sql); });
}

TEST(ReferenceData, AFailedLoadLeavesNoTemplate)
{
    // A territory table that refuses the rows: the read fails midway.
    WorkFile work;
    // Rows with a district below 13 are accepted before the CHECK fails, so the zero count below
    // shows the uncommitted Transaction kept none of them.
    work.exec("CREATE TABLE TbTerritorio (Distrito INTEGER CHECK (Distrito < 13))");
    EXPECT_THROW(
        {
            db::Transaction t(work.connection);
            reference::loadTerritory(work.DBase);
            t.commit();
        },
        db::Error);
    EXPECT_EQ(work.connection.scalar("SELECT count(*) FROM TbTerritorio").toInt(), 0);
}

class FirstStart : public StartFixture {};

TEST_F(FirstStart, KeepsTheShippedRowsInTheNewWorkFile)
{
    prepareFolder();
    {
        ScriptedMessages messages;
        // The answers are scripted in the order the start asks: Yes to the missing work file, then
        // Yes to the missing users file.
        messages.expect("O ficheiro de Trabalho não existe", Answer::Yes);
        messages.expect("O ficheiro de Utilizadores não existe", Answer::Yes);
        ASSERT_TRUE(Arranque::AbrirBasesDados(drive()));
    }
    // Read through Arranque::DBase, the connection the start left open.
    expectShippedRows([](const QString& sql) { return Arranque::DBase().connection().scalar(sql); });
    // The structure steps add the breeds' aptitude and growth, empty.
    EXPECT_EQ(Arranque::DBase().connection().scalar("SELECT count(*) FROM TbRacas WHERE Aptidao IS NULL AND "
                                                    "Crescimento IS NULL").toInt(),
              15);
}

}  // namespace
