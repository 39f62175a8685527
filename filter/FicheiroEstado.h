#pragma once
// The state file of a filter-builder control, where its dialog keeps the
// user's last rows: an INI file of the instance's own in the system's
// temporary folder, one value per call. An empty path stands for no file:
// nothing is read or written.

#include <QString>

namespace Crivex1 {

// A new empty file in the system's temporary folder, its name chosen by the
// system ("cri…"); the empty text when none could be made.
QString FicheiroTemporario();

// One value, cut to 179 characters as the dialog always read them; the
// empty text when the file, the section or the key is missing.
QString LerIniFicheiro(const QString& ficheiro, const QString& seccao, const QString& chave);

// Failures are not reported: the dialog then just forgets.
void GravarIniFicheiro(const QString& ficheiro, const QString& seccao, const QString& chave, const QString& valor);

}  // namespace Crivex1
