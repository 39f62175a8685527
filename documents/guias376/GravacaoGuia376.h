#pragma once
// The rules of a carcass-collection record (Mod.376-B) without its window:
// the save's tests in their order, the animal's check, the save of a new
// record (the number free, then one write transaction that tests the
// number and the animal again under the lock and posts the death, the
// book exit and the value spreading) and of an edited one (the record
// alone, while it is still there), and the read of a saved record. Every
// message is shown with the files free.

#include "data/posting/DadosGuias.h"

#include <QString>

#include <optional>

namespace GravacaoGuia376 {

// Where a refused test leaves the focus.
enum class Foco { Nenhum, Proprietario, Exploracao, Guia, Auricular, NumAlternativo };

// The tests before a save, in order, each with its message; a loading date
// before the death is asked. animalAceite: the last check of the animal
// passed. True when the record may be saved.
bool VerificarRegisto(const Mod_Data::DadosGuia376& d, bool animalAceite, Foco& foco);

// The animal is kept in that holding by that owner and its situation is a
// valid one; with mensagens a refusal says why.
bool AnimalAceite(const QString& auricular, qint32 proprietario, const QString& exploracao, bool mensagens);

// A new record with every posting; true once committed. A refusal or a
// failure is told after the rollback.
bool GravarNova(const Mod_Data::DadosGuia376& d);
// A saved record rewritten; true once committed.
bool GravarAlteracao(const Mod_Data::DadosGuia376& d);

// The saved record of that number, fields as stored (a date or time that
// is not one stays invalid), or nothing.
std::optional<Mod_Data::DadosGuia376> LerGuia376(const QString& numero);

}  // namespace GravacaoGuia376
