#include "platform/db/ProgressHandler.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <optional>
#include <stdexcept>

namespace {

const QString kLongStatement = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                               "SELECT count(*) FROM n";

class ProgressHandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db::Connection::Options options;
        options.create = true;
        connection.open(dir.filePath("p.db"), options);
    }

    QTemporaryDir dir;
    db::Connection connection;
};

// Called while a statement runs, as often as its steps ask; never again
// once it goes.
TEST_F(ProgressHandlerTest, TicksWhileItLivesOnly)
{
    int ticks = 0;
    std::optional<db::ProgressHandler> handler;
    handler.emplace(connection, 1000, [&ticks] { ++ticks; });
    EXPECT_EQ(connection.scalar(kLongStatement).toInt(), 20000);
    const int whileItLived = ticks;
    EXPECT_GE(whileItLived, 20);
    handler.reset();
    connection.scalar(kLongStatement);
    EXPECT_EQ(ticks, whileItLived);
}

// An exception never unwinds through the engine: the statement fails as
// interrupted, and the connection goes on.
TEST_F(ProgressHandlerTest, AThrowingTickInterruptsTheStatement)
{
    {
        db::ProgressHandler handler(connection, 1000, [] { throw std::runtime_error("stop"); });
        EXPECT_THROW(connection.scalar(kLongStatement), db::Error);
    }
    EXPECT_EQ(connection.scalar(kLongStatement).toInt(), 20000);
}

}  // namespace
