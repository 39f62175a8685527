#pragma once
// Whether an ear tag typed into a document names an animal kept by the
// declaring owner in the declaring holding: the check every document
// window runs on the animals it takes out or marks.

#include <QString>

namespace AnimalDaExploracao {

// The animal exists and is registered with that owner and holding (the
// mark compared without case); its situation is not tested. With
// bMensagem a refusal says why: "Animal Não Existe" or "Fora de Efectivo".
bool VerificarAnimal(const QString& auricular, qint32 proprietario, const QString& exploracao, bool bMensagem);

}  // namespace AnimalDaExploracao
