#pragma once
// The annulment of a saved Mod.376-B record: the death it closed in the
// holding's book reopened with the cells logged, the animal back in
// situation 1, and the record deleted, in one write transaction taken
// first, with the refusals checked under it.

#include <QString>

namespace EditarGuia {

// True when committed.
bool AnularGuia376(const QString& numero);

}  // namespace EditarGuia
