#pragma once
// Questions about saved guides and declarations and about the book lines
// their movements opened. Guide numbers, tags and marks are matched as
// given (without regard to case, as the keys compare).

#include "core/ProgramState.h"

#include <QString>

namespace Mod_Data {

// The highest exit-guide document number issued; 0 when none.
qint32 UltimaGuiaSaida(const db::Database& base = Arranque::DBase());
// The number for the next exit-guide document. It is taken only inside the
// caller's write transaction, which must also save it; outside one it
// throws db::Error (ErrNoTransaction).
qint32 ProximaGuiaSaida(const db::Database& base = Arranque::DBase());

// The declaration is a Mod.255-B (TipoB is 1).
bool Guia255TipoB(const QString& numero);

// The guide's official form was printed (Impressa is 1); false when the
// guide does not exist.
bool GuiaImpressa253(const QString& numero);
bool GuiaImpressa255(const QString& numero);

// A line of the book's history was opened or closed by that document for
// that animal. Lines still in the current book do not count.
bool MovimentoEmHistorico(const QString& documento, qint32 tipo, const QString& auricular);

// The book line that the guide opened for the animal in the holding it
// brought it to has since been closed by another document: true, with
// that document's number and type. An annulled line, an open line, or a
// guide that brought the animal into no holding of the register: false,
// with an empty number and 0.
bool SaidaPosteriorGuia253(const QString& numero, const QString& auricular, QString& documentoSaida,
                           qint16& tipoSaida);
// The same for a Mod.255 or Mod.255-B declaration, in its own holding.
bool SaidaPosteriorGuia255(const QString& numero, const QString& auricular, QString& documentoSaida,
                           qint16& tipoSaida);

}  // namespace Mod_Data
