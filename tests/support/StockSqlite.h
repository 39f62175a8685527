#pragma once
// What a stock SQLite tool does to a data file: the engine alone, without
// the collations and functions the program registers.

#include <QString>

namespace stock {

// Runs the statements on the file through the engine alone; the engine's
// error message, empty when they ran.
QString run(const QString& path, const QString& sql);

struct Result {
    int exitCode = -1;
    QString output;
    QString errors;
};

// The sqlite3 command-line program (the Debian package sqlite3), empty
// when it is not installed.
QString sqlite3Program();
// Runs it on the file with the statements as its argument.
Result runSqlite3(const QString& path, const QString& sql);

}  // namespace stock
