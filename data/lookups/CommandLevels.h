#pragma once
// What a profile allows on one command: the yes-or-no access and the
// maintenance level that record cards and data-entry windows apply to their
// buttons (0 look only, 1 create and change, 2 also delete). A command is
// named as the main window's menu item and `Perfis1.Comando` name it.

#include <QString>

namespace CommandLevels {

// The user's level on the command: 2 for a command without access levels
// (no `Manutencoes` row with `Manutencao` 1), else the `Nivel` of the
// profile's row, 0 without one. A user with no `Utilizadores` row is looked
// up as profile 0. Throws db::Error when the users or globals file is closed.
qint32 NivelManutencao(const QString& comando, const QString& utilizador);

// Whether the user's profile may use the command (`Acede` above 0); false
// while the users file is closed, without a row, or when it cannot be read.
bool AcessoComando(const QString& comando, const QString& utilizador);

}  // namespace CommandLevels
