#pragma once
// The checks of a tag added to a saved exit guide that differ from a new
// guide's: the animal's holding, its valid situation and a retention
// period that runs to the exit date or beyond.

#include <QDate>
#include <QString>

namespace LinhasAdicionadas253 {

// The animal file holds the tag in a valid situation ("Animal Não
// Existe", "Animal Inválido" with bMensagem).
bool ExisteAnimalValido(const QString& auricular, bool bMensagem);
// The animal file holds the tag under that owner and holding ("Animal Não
// Existe", "Fora de Efectivo" with bMensagem).
bool AnimalNoEfectivo(const QString& auricular, qint32 proprietario, const QString& exploracao, bool bMensagem);
// A retention period ending on the exit date or later asks whether to take
// the animal all the same; a date that is none stands for today.
bool VerificarRetencao(qint32 proprietario, const QString& auricular, const QDate& dtSaida, bool bPergunta);

}  // namespace LinhasAdicionadas253
