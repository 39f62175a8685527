#pragma once
// The checks of an occurrence row's tag as it is typed in a declaration.
// Whether the animal is kept in the declaring holding is the exit guide's
// own test, AnimalDaExploracao::VerificarAnimal.

#include <QDate>
#include <QString>

namespace LinhasOcorrencia255 {

// Tells, with bMensagem, that the animal is inside the owner's retention
// period for that date (today when it is none). Never refuses: true.
bool AvisarPeriodoRetencao(qint32 proprietario, const QString& auricular, const QDate& data, bool bMensagem);

// Some saved declaration issued fewer than 15 days before dia (or on a
// later day) records a lost ear tag of the animal.
bool QuedaBrincoRecente(const QString& auricular, const QDate& dia);

}  // namespace LinhasOcorrencia255
