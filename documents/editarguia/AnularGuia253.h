#pragma once
// The annulment of a saved Mod.253 guide, whole or one line: the books,
// their change log and the animals put back as the guide's save left
// them, and the guide or the line deleted, in one write transaction taken
// first, with the refusals checked under it. A refusal or a failure is
// shown once the transaction has rolled back; success shows nothing.

#include <QString>

namespace EditarGuia {

// True when committed.
bool AnularGuia253(const QString& numero);
// True when committed; false without a message for a line the guide
// does not have. The caller keeps the guide's last line.
bool AnularLinhaGuia253(const QString& numero, qint32 linha);

// An animal of the guide has left, by a later document, the holding the
// guide brought it into.
bool GuiaComSaidaPosterior253(const QString& numero);
// A movement of the guide already lies in the book history.
bool GuiaComHistorico253(const QString& numero);

}  // namespace EditarGuia
