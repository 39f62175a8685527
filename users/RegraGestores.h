#pragma once
// At least one user must keep the right to manage users and profiles: a
// user whose profile grants `Geral_Users`, `Configura_Perfis` and
// `Geral_Configura1` (the submenu that holds them). A change that takes
// their number from one or more to none is refused.

#include <functional>

namespace db {
class Database;
class Transaction;
}

namespace RegraGestores {

// Users of the users file whose profile grants the three commands.
int contarGestores(const db::Database& users);

// Runs the change inside the caller's open transaction and tells whether
// it kept a manager; when it did not, the caller rolls back.
bool mantemGestores(const db::Database& users, const std::function<void()>& alteracao);

// Commits when the change kept a manager, else rolls back; returns which.
bool concluir(db::Transaction& transaccao, bool mantem);

}  // namespace RegraGestores
