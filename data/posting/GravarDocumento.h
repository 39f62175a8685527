#pragma once
// One save of a whole document, as the document windows run it: the write
// lock taken (BEGIN IMMEDIATE), the number checked again under it (free
// for a new document, still there for lines added to a saved one), the
// postings called in the document's order up to the first that fails, the
// value distribution when the production control is on, the caller's hook
// (the form printing) and then commit, or rollback on any failure.
//
// The distribution's warnings are never shown under the lock: the save
// rolls back, asks, and runs again with the answers given.

#include "data/posting/DadosGuias.h"

#include <functional>

namespace Mod_Data {

enum class ResultadoGravacao {
    Gravado,        // committed
    NumeroOcupado,  // a new document whose number another save took first
    GuiaInexistente,  // lines added to a guide that is no longer there
    Falhou,         // a posting failed (its message shown); nothing written
    Cancelado,      // a No to a warning, or the hook said no; nothing written
};

// Runs inside the transaction after the postings; false cancels the save.
using AntesDeConfirmar = std::function<bool()>;

// A new guide (nova) or lines added to a saved one.
ResultadoGravacao GravarGuia253(const DadosGuia253& dados, bool nova, const AntesDeConfirmar& antes = {});
// A new declaration (nova) or the lines added to a saved one.
ResultadoGravacao GravarGuia255(const DadosGuia255& dados, bool nova, const AntesDeConfirmar& antes = {});
// A new record (nova: every posting) or a saved one edited (the record
// alone, add-or-edit).
ResultadoGravacao GravarGuia376(const DadosGuia376& dados, bool nova, const AntesDeConfirmar& antes = {});
// One line of the initial entries.
ResultadoGravacao GravarGuiaInicial(const DadosGuiaInicial& dados);

}  // namespace Mod_Data
