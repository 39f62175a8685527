/*
 * Counts managers with one SQL query and wraps a change so it can be refused when it leaves none:
 * mantemGestores runs the change, and concluir commits or rolls back on its answer.
 */
#include "users/RegraGestores.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace RegraGestores {

int contarGestores(const db::Database& users)
{
    // A user counts when its profile grants access to all three distinct commands; the three are
    // bound as parameters.
    const QString sql = QStringLiteral(
        "SELECT COUNT(*) FROM %1 AS u WHERE (SELECT COUNT(DISTINCT p.Comando) FROM %2 AS p "
        "WHERE p.Perfil = u.Perfil AND p.Acede > 0 AND p.Comando IN (?, ?, ?)) = 3")
        .arg(users.qualify(QStringLiteral("Utilizadores")), users.qualify(QStringLiteral("Perfis1")));
    return users.connection()
        .scalar(sql, {QStringLiteral("Geral_Users"), QStringLiteral("Configura_Perfis"),
                      QStringLiteral("Geral_Configura1")})
        .toInt();
}

bool mantemGestores(const db::Database& users, const std::function<void()>& alteracao)
{
    const int antes = contarGestores(users);
    alteracao();
    // With none before, nothing is lost; 2 before and 0 after gives false.
    return antes == 0 || contarGestores(users) > 0;
}

bool concluir(db::Transaction& transaccao, bool mantem)
{
    if (mantem)
        transaccao.commit();
    else
        transaccao.rollback();
    return mantem;
}

}  // namespace RegraGestores
