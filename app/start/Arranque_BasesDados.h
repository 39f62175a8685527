#pragma once
// The three data files of the data folder: opening (with the creation of a
// missing work or users file from its template in Bases/), the version gate
// with its table-completion passes, and the structure steps run at every
// start.

#include "data/schema/ProgramVersion.h"
#include "platform/db/Database.h"

#include <QString>

namespace Arranque {

// Opens the work, users and globals files of the drive's data folder into
// DBase, DBUsers and DBGlobais (the drive may end in a separator). False
// when the user has been told why, or declined to create a file. A file
// written by a newer program is refused before anything is changed.
bool AbrirBasesDados(const QString& drive);

// The version stored in the file's `xVersao`; 0.0.0 without table or row.
schema::Version LerVersao(const db::Database& db);
// Stores the version, creating `xVersao` when missing; false after telling
// the user.
bool GravarVersao(const db::Database& db, const schema::Version& versao);

// The register-book column that shows missing animals ([Configuracao]
// LivrosColDesap, default 1).
qint16 ColunaLivroDesaparecidos();

}  // namespace Arranque
