/*
 * Guard for the next-number functions: it raises ErrNoTransaction outside a transaction, then asks
 * the connection to confirm the transaction is still alive.
 */
#include "data/lookups/EscritaReservada.h"

#include "platform/db/Error.h"

namespace EscritaReservada {

void exigir(const db::Database& base, const QString& funcao)
{
    db::Connection& ligacao = base.connection();
    if (!ligacao.inTransaction())
        throw db::Error(db::ErrNoTransaction,
                        QStringLiteral("O número seguinte só pode ser tirado dentro de uma transacção de escrita."),
                        0, QString(), funcao);
    // Having the in-transaction flag set is not enough; the connection also checks the transaction
    // is still alive.
    ligacao.checkTransactionAlive();
}

}  // namespace EscritaReservada
