#pragma once
// One step of a compaction run: the file's connection is closed, the file
// tested for exclusive use and compacted.

#include "platform/db/Workspace.h"

#include <QString>

namespace Compactacao {

// The file's path as its open connection reports it; the file of the data
// folder when it is not open.
QString CaminhoFicheiro(db::Workspace::File ficheiro);

enum class Resultado { Compactado, Falhou, EmUso };

// Closes the connection of the file (the work file's is the one connection,
// so closing it closes the other two as well), then compacts the file at
// caminho. EmUso after the "Operação cancelada!..." message when another
// connection, here or elsewhere, holds the file: the run stops there.
Resultado CompactarFicheiro(db::Workspace::File ficheiro, const QString& caminho);

}  // namespace Compactacao
