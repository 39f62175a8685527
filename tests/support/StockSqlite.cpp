/*
 * Runs SQL on a data file in two ways: through the SQLite library on a handle with nothing of the
 * program registered, or through the sqlite3 command-line program in a child process.
 */
#include "tests/support/StockSqlite.h"

#include <sqlite3.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace stock {

QString run(const QString& path, const QString& sql)
{
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    char* error = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &error);
    // The message from sqlite3_exec is preferred; when there is none (the open failed), the
    // handle's own message is taken.
    const QString message = rc == SQLITE_OK ? QString() : error ? QString::fromUtf8(error)
                                                                : QString::fromUtf8(sqlite3_errmsg(handle));
    sqlite3_free(error);
    sqlite3_close_v2(handle);
    return message;
}

QString sqlite3Program()
{
    return QStandardPaths::findExecutable("sqlite3");
}

Result runSqlite3(const QString& path, const QString& sql)
{
    QProcess process;
    // -init /dev/null keeps the tool from reading a user start-up file, and -batch keeps it
    // non-interactive.
    process.start(sqlite3Program(), {"-batch", "-init", "/dev/null", path, sql});
    process.waitForFinished(60000);
    // A crashed process reports -1 rather than an exit code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace stock
