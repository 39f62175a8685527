#pragma once
// Each document's lines tested again under the write lock, as its window
// tested them when they were typed: another workstation may have posted
// the same animal since. Each test answers the message of the first line
// that no longer holds (the window's own message for that case), unshown,
// or nothing; the save shows it once it has rolled back.

#include "data/posting/DadosGuias.h"
#include "platform/msg/MsgBox.h"

#include <optional>

namespace Mod_Data {

using Recusa = std::optional<msg::Message>;

// "Animal Existe": some record already has the tag, whatever its holding
// and situation.
Recusa AvisoAnimalExiste(const QString& auricular);
// "Animal Não Existe" or "Fora de Efectivo": no record has the tag, or
// it is kept by another owner or in another holding.
Recusa AvisoForaDaExploracao(const QString& auricular, qint32 proprietario, const QString& exploracao);

// A declaration: every calf's tag new to the animal file and not repeated;
// every ear-tag loss, death and disappearance of an animal present in the
// declaring holding (or born in the same declaration).
Recusa RecusaLinhas255(const DadosGuia255& dados);
// Lines added to a saved declaration: the first whose number another
// window saved meanwhile, told as such (the insert would only say the key
// is taken).
Recusa LinhasGravadasEntretanto255(const DadosGuia255& dados);
// A new carcass record: its animal present in the holding.
Recusa RecusaLinha376(const DadosGuia376& dados);
// An initial entry: its tag new to the animal file.
Recusa RecusaLinhaInicial(const DadosGuiaInicial& dados);

}  // namespace Mod_Data
