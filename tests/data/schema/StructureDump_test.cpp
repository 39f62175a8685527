#include "data/schema/StructureDump.h"

#include "data/schema/BaseTables.h"
#include "platform/db/Connection.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Two files with the same tables dump alike whatever order the tables were
// made in, so that any file can be compared with a reference.
TEST(StructureDump, ListsTablesByNameWhateverTheirCreationOrder)
{
    QTemporaryDir dir;
    const QStringList orders[] = {{"TbCPO", "Animais", "TbCores"}, {"TbCores", "TbCPO", "Animais"}};
    QStringList dumps;
    for (const QStringList& order : orders) {
        const QString path = dir.filePath(QString("f%1.db").arg(dumps.size()));
        db::createDatabaseFile(path);
        db::Connection connection;
        connection.open(path);
        for (const QString& table : order)
            db::createTable(db::Database(connection), schema::baseTable(table));
        dumps.append(schema::structureDump(db::Database(connection)));
    }

    EXPECT_EQ(dumps[0], dumps[1]);
    EXPECT_LT(dumps[0].indexOf("Table Animais\n"), dumps[0].indexOf("Table TbCores\n"));
    EXPECT_LT(dumps[0].indexOf("Table TbCores\n"), dumps[0].indexOf("Table TbCPO\n"));
}
