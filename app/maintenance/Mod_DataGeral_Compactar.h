#pragma once
// The compaction of one closed data file.

#include <QString>

namespace Mod_DataGeral {

// Compacts the file in place: the engine writes a compact copy beside it
// (same name, extension ".CPK"), the copy is checked, and only then does it
// take the file's name, in one atomic step. A file that any connection,
// here or on another workstation, has open is refused. True when the
// compacted copy stands under the file's name; false after a "Compactação
// de Dados" message, the file as it was.
bool CompactarBaseDados(const QString& caminho);

}  // namespace Mod_DataGeral
