#pragma once
// Text, array and file helpers of the general module that need no widgets.

#include <QString>
#include <QStringList>

#include "core/Partilhados.h"

namespace Mod_Geral {

// The line break of the texts and messages the program writes.
inline const QString CrLf = QStringLiteral("\r\n");

// The computer's network name with every character outside letters A-Z and
// a-z, digits, "-" and "_" turned into "_": the suffix of the temporary
// tables and queries of this workstation in the shared data files.
QString NomeComputador();
// The same rule on a given name (NomeComputador applies it to this one's).
QString workstationSuffix(const QString& nome);

// The text without any blank, wherever it stood.
QString RetirarEspacos(const QString& texto);

// Lower case with a capital after each separator: the blank alone, or with
// todosSeparadores the seven of " \._-/:". The first character is always
// upper-cased and never counts as a separator.
QString IniciaisMaiusculas(const QString& texto, bool todosSeparadores = false);

// Sorts ascending by upper-cased text, compared by character code; equal
// texts keep their order.
void OrdenarMatriz(QStringList& matriz);

// Size in whole kilobytes of an ordinary, not hidden file; 0 for a folder
// or a missing file.
qint32 TamanhoFicheiroKB(const QString& caminho);

}  // namespace Mod_Geral
