#include "users/login/LoginCheck.h"

#include "data/schema/PasswordHash.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <QVariant>

#include <optional>

namespace login {

namespace {

bool passwordMatches(const QVariant& stored, const QString& typed)
{
    const QString text = stored.isNull() ? QString() : stored.toString();
    if (password::isHash(text))
        return password::matches(text, typed);
    if (stored.isNull())
        return typed.isEmpty();
    return text.toUpper() == typed.toUpper();
}

bool storedInClear(const QVariant& stored)
{
    return !stored.isNull() && !stored.toString().isEmpty() && !password::isHash(stored.toString());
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

struct StoredUser {
    qint64 row = 0;
    QVariant senha;
    QVariant administrador;
    QVariant perfil;
};

// The name compared without regard to case, accented letters too (the
// layer's NOCASE); an exact match comes first.
std::optional<StoredUser> findUser(db::Connection& connection, const QString& nome)
{
    db::Statement users(connection, QStringLiteral("SELECT rowid, Senha, Administrador, Perfil FROM Utilizadores"
                                                   " WHERE Nome = ?1 ORDER BY Nome = ?1 COLLATE BINARY DESC, rowid"
                                                   " LIMIT 1"));
    users.bindAll({nome});
    if (!users.step())
        return std::nullopt;
    return StoredUser{users.value(0).toLongLong(), users.value(1), users.value(2), users.value(3)};
}

}  // namespace

Result check(const QString& usersFile, const QString& nome, const QString& senha)
{
    db::Connection connection;
    connection.open(usersFile);
    Result result;
    const std::optional<StoredUser> user = findUser(connection, nome);
    if (!user)
        return result;
    if (!passwordMatches(user->senha, senha)) {
        result.outcome = Result::WrongPassword;
        return result;
    }
    result.outcome = Result::Accepted;
    result.administrador = storedInteger(user->administrador) == 1;
    result.perfil = static_cast<qint16>(storedInteger(user->perfil));
    if (storedInClear(user->senha))
        replaceByHash(connection, user->row, senha);
    return result;
}

}  // namespace login
