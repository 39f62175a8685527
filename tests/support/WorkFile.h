#pragma once
// A work file in a temporary folder for the structure step tests: build an
// older layout, put rows in, read rows and layouts back, and see which
// tables a piece of work reads.

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "tests/support/QStringPrinter.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <initializer_list>

class WorkFile {
    // Before the connection, so that the folder outlives it.
    QTemporaryDir dir_;
    QString path_;

public:
    WorkFile();

    void exec(const QString& sql, const QVariantList& params = {});

    // Each row as its values joined by "|", Null as "<null>".
    QStringList rows(const QString& sql, const QVariantList& params = {});

    // A structure step: true when it did its work or found it done.
    using Step = bool (*)(const db::Database&);
    // Runs the steps in order on the file; each must answer true.
    void runSteps(std::initializer_list<Step> steps);

    QString layout(const QString& table);
    QStringList fieldNames(const QString& table);
    bool exists(const QString& table);

    // The structure and every row of every table.
    QString snapshot();

    // The tables whose rows the work reads: neither the catalogue tables nor
    // SQLite's own nor its pragma functions.
    QStringList dataTablesReadDuring(const std::function<void()>& work);

    db::Connection connection;
    db::Database DBase{connection};
};
