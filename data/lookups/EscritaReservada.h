#pragma once
// The next-number functions give "highest + 1", which is only safe while the
// caller holds the write lock until its new row is saved: inside a write
// transaction (BEGIN IMMEDIATE) of the same connection.

#include "platform/db/Database.h"

#include <QString>

namespace EscritaReservada {

// Throws db::Error (ErrNoTransaction) unless the connection is inside a
// live write transaction; funcao names the caller in the error.
void exigir(const db::Database& base, const QString& funcao);

}  // namespace EscritaReservada
