#pragma once
// The path helpers that ask the system: the type of a drive and the user's
// regional settings (the locale that QLocale() gives).

#include <QString>

#include "core/basFile.h"

namespace basFile {

// Drive types as codes: 0 none or unknown, 2 removable, 3 fixed, 4 remote,
// 5 CD-ROM, 6 RAM disk; descricao receives the Portuguese description.
// This system has no drive letters: a letter gives 0 and "<Inexistente>".
// A folder of this system (see basFile.h) gives the type of the drive that
// holds it.
int TipoDrive(const QString& drive, QString& descricao);

// The user's short date format as a picture of d, M and y letters and its
// separator ("dd/MM/yyyy"); "dd-mm-yyyy" when it has 20 letters or more.
QString FormatoDataCurta();
// That picture with every date letter turned into "#" ("##/##/####").
QString MascaraDataLocal();
QString SeparadorDecimal();
QString SeparadorData();

}  // namespace basFile
