#pragma once
// A work file in a temporary folder for the structure step tests: build an
// older layout, put rows in, read rows and layouts back, and see which
// tables a piece of work reads.

#include "data/schema/StructureDump.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"

#include <sqlite3.h>

#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <ostream>

// Readable failures for comparisons of texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class WorkFile {
    // Before the connection, so that the folder outlives it.
    QTemporaryDir dir_;
    QString path_;

public:
    WorkFile() : path_(dir_.filePath("HXR.db"))
    {
        db::createDatabaseFile(path_);
        connection.open(path_);
    }

    void exec(const QString& sql, const QVariantList& params = {})
    {
        connection.execute(sql, params);
    }

    // Each row as its values joined by "|", Null as "<null>".
    QStringList rows(const QString& sql, const QVariantList& params = {})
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

    QString layout(const QString& table) { return schema::tableDump(db::tableDef(DBase, table)); }
    bool exists(const QString& table) { return db::tableExists(DBase, table); }

    // The structure and every row of every table.
    QString snapshot()
    {
        QString text = schema::structureDump(DBase);
        for (const QString& table : db::tableNames(DBase))
            text += table + ":\n" + rows("SELECT * FROM " + DBase.qualify(table)).join('\n');
        return text;
    }

    // The tables whose rows the work reads: neither the catalogue tables nor
    // SQLite's own nor its pragma functions.
    QStringList dataTablesReadDuring(const std::function<void()>& work)
    {
        QSet<QString> read;
        sqlite3_set_authorizer(connection.handle(), &WorkFile::noteRead, &read);
        work();
        sqlite3_set_authorizer(connection.handle(), nullptr, nullptr);
        return QStringList(read.begin(), read.end());
    }

    db::Connection connection;
    db::Database DBase{connection};

private:
    static int noteRead(void* read, int action, const char* table, const char*, const char*,
                        const char*)
    {
        if (action == SQLITE_READ && table) {
            const QString name = QString::fromUtf8(table);
            const bool catalogue = name.startsWith("hxr_catalog_", Qt::CaseInsensitive)
                                   || name.startsWith("sqlite_", Qt::CaseInsensitive)
                                   || name.startsWith("pragma_", Qt::CaseInsensitive);
            if (!catalogue)
                static_cast<QSet<QString>*>(read)->insert(name);
        }
        return SQLITE_OK;
    }
};
