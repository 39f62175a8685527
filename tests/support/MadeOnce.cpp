/*
 * Makes a cache folder beside the test program, named after the program's file name, its
 * modification time and today's date. The named folder is created inside it once per that key,
 * through a temporary folder that is renamed into place.
 */
#include "tests/support/MadeOnce.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

QString madeOnce(const QString& name, const std::function<void(const QString& folder)>& make)
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString prefix = program.fileName() + u'-';
    const QString build = prefix + QString::number(program.lastModified().toMSecsSinceEpoch()) + u'-'
                          + QDate::currentDate().toString(Qt::ISODate);
    QDir cache(program.absolutePath() + "/.made-once");
    cache.mkpath(build);
    QDir here(cache.filePath(build));
    if (!here.exists(name)) {
        QTemporaryDir made(here.filePath(name + "-XXXXXX"));
        make(made.path());
        // When another process renamed its folder first, this rename fails and the temporary
        // folder is deleted with its contents when it goes out of scope.
        if (QDir().rename(made.path(), here.filePath(name)))
            made.setAutoRemove(false);
    }
    for (const QString& old : cache.entryList({prefix + '*'}, QDir::Dirs | QDir::NoDotAndDotDot))
        if (old != build)
            QDir(cache.filePath(old)).removeRecursively();
    return here.filePath(name);
}
