#pragma once
// Posting of Mod.376-B carcass-collection records: the record with the
// death's occurrence, the animal's record and its book line. Each procedure
// runs inside the caller's write transaction and answers true; a failure
// throws posting::Falha, which the caller shows once it has rolled back.

#include "data/posting/DadosGuias.h"

namespace Mod_Data {

// Adds or replaces the record; an occurrence that could not be recorded
// fails it with its own message.
bool CriarGuia376(const DadosGuia376& dados);
bool ExisteGuia376(const QString& numero);
// A saved record edited with another date of death: the death it recorded
// on the old date goes, so the animal keeps one death; nothing otherwise.
bool EliminarMorteAnterior376(const DadosGuia376& dados);
// The animal dead on its holding; nothing when it has no record.
bool GravarMortoExploracao376(const DadosGuia376& dados);
// Closes the animal's open line in the holding's book; nothing when none.
bool GravarSaidaLivro376(const DadosGuia376& dados);

}  // namespace Mod_Data
