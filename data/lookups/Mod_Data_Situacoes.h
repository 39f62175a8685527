#pragma once
// Whether an animal counts as present: its situation's Valido flag in
// TbSituacoes is 1. And the four situation codes that an exit writes.

#include "platform/msg/MsgBox.h"

#include <QString>

#include <optional>

namespace Mod_Data {

constexpr qint16 SituacaoVendido() { return 2; }
constexpr qint16 SituacaoAbatido() { return 3; }
constexpr qint16 SituacaoMorto() { return 4; }
constexpr qint16 SituacaoDesaparecido() { return 6; }

// True only when the code has a row whose Valido is 1.
bool SituacaoValida(qint16 situacao);

// True when an animal has the tag and a valid situation. With avisar, a
// false answer comes with the warning of its case.
bool AnimalValido(const QString& auricular, bool avisar);
// That warning ("Animal Não Existe", "Animal Inválido"), unshown; nothing
// for a valid animal. Under a write lock it is kept until the rollback.
std::optional<msg::Message> AvisoAnimalInvalido(const QString& auricular);

}  // namespace Mod_Data
