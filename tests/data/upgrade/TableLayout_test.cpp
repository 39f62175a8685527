#include "data/upgrade/TableLayout.h"

#include "data/schema/TableBuilders.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "tests/support/OutroPosto.h"
#include "tests/support/WorkFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Two workstations starting on one data folder at once: the second sees the
// table missing, waits for the first one's write lock, looks again and
// leaves it alone.
TEST(TableLayoutTest, SecondWorkstationWaitsAndFindsTheTableMade)
{
    WorkFile first;
    db::Connection secondConnection;
    secondConnection.open(first.connection.path());
    const db::Database second(secondConnection);
    const db::TableDef def =
        schema::table("Listagens", {schema::longInt("Numero")},
                      {schema::primaryKey({"Numero"})});

    db::Transaction making(first.connection);
    db::createTable(first.DBase, def);

    std::atomic<int> creatorCalls = 0;
    std::atomic<bool> answer = false;
    // The first commits while the second waits for its lock.
    const OutroPosto::AoEsperar commit(secondConnection, [&making] { making.commit(); });
    std::thread starting([&] {
        answer = upgrade::createWhenMissing(second, "Listagens", [&](const db::Database& db) {
            ++creatorCalls;
            db::createTable(db, def);
            return true;
        });
    });
    starting.join();

    EXPECT_TRUE(commit.esperou());
    EXPECT_TRUE(answer);
    EXPECT_EQ(creatorCalls, 0);
    EXPECT_TRUE(db::tableExists(second, "Listagens"));
}

TEST(TableLayoutTest, CreatorAnswerIsPassedOnAndTrueWhenPresent)
{
    WorkFile w;
    const auto failing = [](const db::Database&) { return false; };
    EXPECT_FALSE(upgrade::createWhenMissing(w.DBase, "X", failing));
    w.exec("CREATE TABLE x (a INTEGER)");
    EXPECT_TRUE(upgrade::createWhenMissing(w.DBase, "X", failing));
}

}  // namespace
