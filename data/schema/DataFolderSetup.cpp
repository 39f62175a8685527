/*
 * Prepares the data folder of a work location and stores or reads that location in the workstation
 * settings. prepare walks the globals file and the two templates in a fixed order; any that exists
 * is skipped. Any other goes to buildFile, which runs the matching schema builder inside one
 * transaction on a temporary ".part" file and then renames it into place. A failure while building
 * throws out of prepare, and the files finished before it stay.
 */
#include "data/schema/DataFolderSetup.h"

#include "data/schema/FileContents.h"
#include "platform/db/Connection.h"
#include "platform/db/FileUseLock.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "platform/settings/WorkstationSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <functional>
#include <stdexcept>

namespace datafolder {

namespace {

// Section and key of the stored work location; storedWorkLocation and storeWorkLocation both use
// this pair.
const QString settingsSection = "ConfiguracaoLocal";
const QString settingsKey = "DriveTrabalho";

using Builder = std::function<void(const db::Database&)>;

void makeFolder(const QString& path)
{
    // mkpath also creates every missing parent, so this makes the data folder itself, and it
    // succeeds when the folder is already there.
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot create folder " + path.toStdString());
}

void removeFile(const QString& path)
{
    // Deletes the file and the lock file that db::FileUseLock::lockPath names for it; a missing
    // file is not an error.
    QFile::remove(path);
    QFile::remove(db::FileUseLock::lockPath(path));
}

// Builds the file under a temporary name in the same folder, then renames
// it; the rename never replaces a file that appeared meanwhile.
bool buildFile(const QString& path, const Builder& build)
{
    const QString partial = path + ".part";
    // Clears a ".part" left by an earlier interrupted run, so the new database file starts empty.
    removeFile(partial);
    try {
        db::createDatabaseFile(partial);
        db::Connection connection;
        connection.open(partial);
        db::Transaction transaction(connection);
        build(db::Database(connection));
        transaction.commit();
        connection.close();
    } catch (...) {
        // Any failure deletes the partial file before rethrowing, so no ".part" survives a failed
        // build.
        removeFile(partial);
        throw;
    }
    // Drops the lock file named after the temporary path before the rename, since it would
    // otherwise be left behind under the old name.
    QFile::remove(db::FileUseLock::lockPath(partial));
    // QFile::rename fails when the target exists, so a file that appeared during the build is not
    // overwritten; the partial copy is then discarded.
    const bool renamed = QFile::rename(partial, path);
    if (!renamed)
        removeFile(partial);
    return renamed;
}

}  // namespace

QString dataFolder(const QString& workLocation)
{
    return QDir(workLocation).filePath("Lumbrexo/HXR");
}

Result prepare(const QString& workLocation)
{
    const QDir folder(dataFolder(workLocation));
    makeFolder(folder.filePath("Bases"));
    const QList<std::pair<QString, Builder>> files = {
        {folder.filePath("Globais.db"), schema::buildGlobalsFile},
        {folder.filePath("Bases/HXR.db"), schema::buildWorkTemplate},
        {folder.filePath("Bases/Users.db"), schema::buildUsersTemplate},
    };
    Result result;
    for (const auto& [path, build] : files) {
        // Existence is checked first so an existing file is never opened; a false from buildFile
        // also means another file took the name, so it is reported as kept.
        if (QFileInfo::exists(path) || !buildFile(path, build))
            result.kept.append(path);
        else
            result.created.append(path);
    }
    return result;
}

QString storedWorkLocation()
{
    // An empty QString is the default, returned when no location is stored.
    return settings::WorkstationSettings().read(settingsSection, settingsKey, QString());
}

bool storeWorkLocation(const QString& workLocation)
{
    return settings::WorkstationSettings().write(settingsSection, settingsKey, workLocation);
}

QString defaultWorkLocation()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath("HXR");
}

}  // namespace datafolder
