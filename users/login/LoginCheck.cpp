#include "users/login/LoginCheck.h"

#include "data/schema/PasswordHash.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <QVariant>

namespace login {

namespace {

// A hash does not fit the 20 characters a clear password had.
bool isHash(const QString& stored)
{
    return stored.size() > 20 && stored.startsWith(QStringLiteral("$argon2id$"));
}

bool passwordMatches(const QVariant& stored, const QString& typed)
{
    const QString text = stored.isNull() ? QString() : stored.toString();
    if (isHash(text))
        return password::matches(text, typed);
    if (stored.isNull())
        return typed.isEmpty();
    return text.toUpper() == typed.toUpper();
}

bool storedInClear(const QVariant& stored)
{
    return !stored.isNull() && !stored.toString().isEmpty() && !isHash(stored.toString());
}

// Rounded as the engine converts a stored number; Null and text read as 0.
int storedInteger(const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? qRound(number) : 0;
}

// A file whose field cannot take the hash yet keeps the clear password
// until a later login; the login itself has succeeded.
void replaceByHash(db::Connection& connection, qint64 row, const QString& senha)
{
    try {
        connection.execute(QStringLiteral("UPDATE Utilizadores SET Senha = ? WHERE rowid = ?"),
                           {password::hash(senha), row});
    } catch (const db::Error&) {
    }
}

}  // namespace

Result check(const QString& usersFile, const QString& nome, const QString& senha)
{
    db::Connection connection;
    connection.open(usersFile);
    db::Statement user(connection, QStringLiteral(
        "SELECT rowid, Senha, Administrador, Perfil FROM Utilizadores WHERE Nome = ?"));
    user.bind(1, nome);
    Result result;
    if (!user.step())
        return result;
    const qint64 row = user.value(0).toLongLong();
    const QVariant stored = user.value(1);
    if (!passwordMatches(stored, senha)) {
        result.outcome = Result::WrongPassword;
        return result;
    }
    result.outcome = Result::Accepted;
    result.administrador = storedInteger(user.value(2)) == 1;
    result.perfil = static_cast<qint16>(storedInteger(user.value(3)));
    user.reset();
    if (storedInClear(stored))
        replaceByHash(connection, row, senha);
    return result;
}

}  // namespace login
