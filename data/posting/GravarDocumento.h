#pragma once
// One save of a whole document, as the document windows run it: the write
// lock taken (BEGIN IMMEDIATE), the number checked again under it (free
// for a new document, still there for lines added to a saved one), each
// line tested again under it as its window tested it (the caller's test
// for a Mod.253 guide), the postings called in the document's order, the
// value distribution when the production control is on, the caller's hook
// (the form's pages recorded) and then commit, or rollback on any failure.
//
// Nothing is ever shown under the lock: a refused line or a failed posting
// is shown once the save has rolled back, and the distribution's warnings
// are asked after a rollback, the save then running again with the
// answers given.

#include "data/posting/DadosGuias.h"
#include "platform/msg/MsgBox.h"

#include <functional>
#include <optional>

namespace Mod_Data {

enum class ResultadoGravacao {
    Gravado,        // committed
    NumeroOcupado,  // a new document whose number another save took first
    GuiaInexistente,  // lines added to a guide that is no longer there
    Falhou,         // a line refused or a posting failed (its message shown); nothing written
    Cancelado,      // a No to a warning, or the hook said no; nothing written
};

// Runs inside the transaction after the postings; false cancels the save.
using AntesDeConfirmar = std::function<bool()>;
// Runs under the lock before the postings: the message that refuses the
// save, or nothing.
using VerificarLinhas = std::function<std::optional<msg::Message>()>;

// A new guide (nova) or lines added to a saved one. Its lines are tested
// by verificar, the guide windows' own test.
ResultadoGravacao GravarGuia253(const DadosGuia253& dados, bool nova, const AntesDeConfirmar& antes = {},
                                const VerificarLinhas& verificar = {});
// A new declaration (nova) or the lines added to a saved one.
ResultadoGravacao GravarGuia255(const DadosGuia255& dados, bool nova, const AntesDeConfirmar& antes = {});
// A new record (nova: every posting) or a saved one edited (the record
// alone, while it is still there; a new date of death replaces the death
// it recorded).
ResultadoGravacao GravarGuia376(const DadosGuia376& dados, bool nova, const AntesDeConfirmar& antes = {});
// One line of the initial entries. An entry of its number holding another
// animal is refused; given linhaGravada, the line instead keeps its number
// only when the holding has no entry of it, else takes the holding's
// highest + 1 (under the lock), and the number saved comes back there.
ResultadoGravacao GravarGuiaInicial(const DadosGuiaInicial& dados, qint32* linhaGravada = nullptr);

}  // namespace Mod_Data
