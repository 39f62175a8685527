#pragma once
// The messages the users and profiles windows share.

#include <QString>

#include <exception>

namespace MensagensUtilizadores {

// "Ocorreu o Erro: " with the number and description, "Operação
// cancelada!...", under the operation's title.
void Erro(const std::exception& erro, const QString& titulo);

// The change would leave no user able to manage users and profiles.
void SemGestor(const QString& titulo);

}  // namespace MensagensUtilizadores
