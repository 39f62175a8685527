#pragma once
// User passwords are stored only as salted slow hashes (Argon2id), of the
// password in the form the login compares it: without regard to case.

#include <QString>
#include <QVariant>

namespace password {

// Room for the hash string in `Utilizadores.Senha`: more than the 20
// characters a typed password may have.
constexpr int storedSize = 128;

// Whether a stored `Senha` is a hash (a clear password had 20 characters at
// most).
bool isHash(const QString& stored);

// The hash string to store in `Utilizadores.Senha` for a typed password.
// Throws std::runtime_error when the hashing library fails (out of memory).
QString hash(const QString& typed);

// New hashes at the library's lowest cost, for the test programs only: they
// hash passwords by the hundred, and a hash keeps its own cost, so the
// stored ones still verify.
void useLowestCost();

// Whether a typed password matches a stored `Senha`. A user without a
// password (Null or "" stored) is accepted with an empty typed password only.
bool matches(const QVariant& stored, const QString& typed);

}  // namespace password
