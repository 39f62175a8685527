#pragma once
// The annulment of a saved Mod.255 or Mod.255-B declaration, whole or one
// line: births take their calves and mark their book lines annulled,
// deaths and disappearances reopen their book lines with the cells logged,
// and the declaration or the line is deleted, in one write transaction
// taken first, with the refusals checked under it.

#include <QString>

namespace EditarGuia {

// True when committed.
bool AnularGuia255(const QString& numero);
// A line is told by its number and its movement type (0 birth, 1
// occurrence). False without a message for a line the declaration does
// not have.
bool AnularLinhaGuia255(const QString& numero, qint32 linha, qint32 tipoMovimento);

// A calf of the declaration has left, by a later document, the holding the
// declaration brought it into.
bool GuiaComSaidaPosterior255(const QString& numero);
// A movement of the declaration already lies in the book history.
bool GuiaComHistorico255(const QString& numero);

}  // namespace EditarGuia
