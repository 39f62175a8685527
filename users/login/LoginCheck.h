#pragma once
// The login's check of a user against `Utilizadores` of a users file,
// through a connection of its own, apart from the window that asks.

#include <QString>

namespace login {

struct Result {
    enum Outcome { Accepted, UnknownUser, WrongPassword };
    Outcome outcome = UnknownUser;
    bool administrador = false;  // stored `Administrador` is 1
    qint16 perfil = 0;           // stored `Perfil`, 0 when Null
};

// Finds the name as typed (case ignored) and compares the password without
// regard to case. A password still stored in the clear (a file from an
// older installation) is replaced by its hash once it has matched.
// Throws db::Error when the file cannot be opened or read.
Result check(const QString& usersFile, const QString& nome, const QString& senha);

}  // namespace login
