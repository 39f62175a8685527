/*
 * A scratch work database in a temporary folder, opened on a connection of its own, for tests of
 * structure steps. Steps run on it, rows come back as text, and table layouts or the whole
 * structure with its data can be dumped for comparison. dataTablesReadDuring installs an SQLite
 * authorizer for the length of some work to note which data tables it reads.
 */
#include "tests/support/WorkFile.h"

#include "data/schema/StructureDump.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"

#include <sqlite3.h>

#include <QSet>

#include <gtest/gtest.h>

namespace {

int noteRead(void* read, int action, const char* table, const char*, const char*, const char*)
{
    if (action == SQLITE_READ && table) {
        const QString name = QString::fromUtf8(table);
        const bool catalogue = name.startsWith("hxr_catalog_", Qt::CaseInsensitive)
                               || name.startsWith("sqlite_", Qt::CaseInsensitive)
                               || name.startsWith("pragma_", Qt::CaseInsensitive);
        if (!catalogue)
            static_cast<QSet<QString>*>(read)->insert(name);
    }
    // Answering SQLITE_OK allows every action; the authorizer only watches.
    return SQLITE_OK;
}

}  // namespace

WorkFile::WorkFile() : path_(dir_.filePath("HXR.db"))
{
    db::createDatabaseFile(path_);
    connection.open(path_);
}

void WorkFile::exec(const QString& sql, const QVariantList& params)
{
    connection.execute(sql, params);
}

QStringList WorkFile::rows(const QString& sql, const QVariantList& params)
{
    db::Statement statement(connection, sql);
    statement.bindAll(params);
    QStringList result;
    while (statement.step()) {
        QStringList values;
        for (int c = 0; c < statement.columnCount(); ++c)
            values << (statement.isNull(c) ? QString("<null>") : statement.value(c).toString());
        result << values.join('|');
    }
    return result;
}

void WorkFile::runSteps(std::initializer_list<Step> steps)
{
    int number = 0;
    // Every step runs even after one fails; a failure names its position from 1, as in "step 2 of
    // 3".
    for (Step step : steps)
        EXPECT_TRUE(step(DBase)) << "step " << ++number << " of " << steps.size();
}

QString WorkFile::layout(const QString& table)
{
    return schema::tableDump(db::tableDef(DBase, table));
}

QStringList WorkFile::fieldNames(const QString& table)
{
    QStringList names;
    for (const db::Field& field : db::tableDef(DBase, table).fields)
        names << field.name;
    return names;
}

bool WorkFile::exists(const QString& table)
{
    return db::tableExists(DBase, table);
}

QString WorkFile::snapshot()
{
    QString text = schema::structureDump(DBase);
    for (const QString& table : db::tableNames(DBase))
        text += table + ":\n" + rows("SELECT * FROM " + DBase.qualify(table)).join('\n');
    return text;
}

QStringList WorkFile::dataTablesReadDuring(const std::function<void()>& work)
{
    QSet<QString> read;
    sqlite3_set_authorizer(connection.handle(), &noteRead, &read);
    work();
    // Removing the authorizer lets later statements on this connection prepare unwatched.
    sqlite3_set_authorizer(connection.handle(), nullptr, nullptr);
    // The names come in the set's iteration order, not sorted.
    return QStringList(read.begin(), read.end());
}
