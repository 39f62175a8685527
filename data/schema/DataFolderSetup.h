#pragma once
// The installer's part: prepares the data folder of a work location,
// `<work location>/Lumbrexo/HXR/`, with the globals file `Globais.db` and the
// two templates `Bases/HXR.db` and `Bases/Users.db`, from which the program
// makes the work and users files at its first start. A file that exists is
// never touched, so running it again changes nothing. Each file is built
// under a temporary name and only then given its own, so an interrupted run
// leaves no half-built file behind.

#include <QString>
#include <QStringList>

namespace datafolder {

// `<work location>/Lumbrexo/HXR`
QString dataFolder(const QString& workLocation);

struct Result {
    QStringList created;  // full paths of the files made by this run
    QStringList kept;     // full paths of the files that were already there
};

// Throws std::runtime_error (or db::Error) when a folder or a file cannot be
// made; the files finished before stay.
Result prepare(const QString& workLocation);

// The work location in the per-workstation settings ("HXR", section
// `ConfiguracaoLocal`, key `DriveTrabalho`); empty when none is stored.
QString storedWorkLocation();
bool storeWorkLocation(const QString& workLocation);

// Where a data folder goes when the user has chosen none: the user's own
// data directory (`~/.local/share/HXR` on Linux).
QString defaultWorkLocation();

}  // namespace datafolder
