#pragma once
// Whether moving an animal to a destination (owner, holding, pen) would
// put it beside a present close relative of the opposite sex: a
// half-sibling, an ancestor in the parent line of that sex, or a
// descendant. The settings VerSangue/VerSangueN (generations, G) and
// VerSangueL (the whole holding or the pen) shape it.

#include <QString>

namespace Mod_Data {

// Empty dam or sire tags are read from the animal; an empty sought sex is
// the opposite of the animal's (false when the animal is not registered).
// Half-siblings are sought even when G is 0.
bool RiscoConsanguinidade(const QString& auricular, qint32 proprietario, const QString& exploracao, qint32 parque,
                          const QString& sexo, const QString& mae, const QString& pai, qint16 profundidade);

// The parent line of the sought sex, up to G generations: a parent whose
// record names the destination (marks compared exactly), whatever its
// situation.
bool AscendenteNoDestino(const QString& auricular, qint32 proprietario, const QString& exploracao, qint32 parque,
                         const QString& sexo, qint16 profundidade);

// Present offspring of the sought sex at the destination, down to G
// generations, descending only through present offspring. An offspring
// without a recorded sex counts as male.
bool DescendenteNoDestino(const QString& auricular, qint32 proprietario, const QString& exploracao, qint32 parque,
                          const QString& sexo, qint16 profundidade);

}  // namespace Mod_Data
