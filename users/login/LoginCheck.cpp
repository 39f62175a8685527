#include "users/login/LoginCheck.h"

#include "data/schema/PasswordHash.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <QVariant>

#include <optional>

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

struct StoredUser {
    qint64 row = 0;
    QVariant senha;
    QVariant administrador;
    QVariant perfil;
};

// The name compared without regard to case, accented letters too (the
// engine's NOCASE folds only A to Z); an exact match comes first.
std::optional<StoredUser> findUser(db::Connection& connection, const QString& nome)
{
    db::Statement users(connection, QStringLiteral(
        "SELECT rowid, Nome, Senha, Administrador, Perfil FROM Utilizadores ORDER BY rowid"));
    std::optional<StoredUser> found;
    while (users.step()) {
        const QString stored = users.value(1).toString();
        const bool exact = stored == nome;
        if (exact || (!found && stored.compare(nome, Qt::CaseInsensitive) == 0))
            found = StoredUser{users.value(0).toLongLong(), users.value(2), users.value(3), users.value(4)};
        if (exact)
            break;
    }
    return found;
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
