/*
 * Derives a holding's register-book line numbers from Max(Linha) over the current book (Livros)
 * and its history (LivrosHST). The next number is the larger of the two maxima plus one, so a
 * number already moved to history is not reused. It is given only after EscritaReservada::exigir
 * accepts the base's write transaction.
 */
#include "data/lookups/Mod_Data_Livros.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/EscritaReservada.h"
#include "data/lookups/LeituraCampos.h"

#include <algorithm>

namespace Mod_Data {

namespace {

// The table name is put into the SQL text and is only ever one of the two fixed names; 0 when the
// query yields no value.
qint32 ultimaLinha(const QString& tabela, qint32 proprietario, const QString& exploracao, const db::Database& base)
{
    const auto maximo = Consulta::primeiroCampo(
        QStringLiteral("SELECT Max(Linha) FROM %1 WHERE Proprietario = ? AND Exploracao = ?").arg(tabela),
        {proprietario, exploracao}, base);
    return maximo ? Leitura::longPorTexto(*maximo) : 0;
}

}  // namespace

qint32 UltimaLinhaComHistorico(qint32 proprietario, const QString& exploracao, const db::Database& base)
{
    // Example: current book max 12, history max 30 gives 30, so the next line is 31.
    return std::max(ultimaLinha(QStringLiteral("Livros"), proprietario, exploracao, base),
                    ultimaLinha(QStringLiteral("LivrosHST"), proprietario, exploracao, base));
}

qint32 UltimaLinhaLivro(qint32 proprietario, const QString& exploracao)
{
    return ultimaLinha(QStringLiteral("Livros"), proprietario, exploracao, Arranque::DBase());
}

qint32 ProximaLinhaLivro(qint32 proprietario, const QString& exploracao, const db::Database& base)
{
    // The check comes before the read, so no number is computed outside a transaction.
    EscritaReservada::exigir(base, QStringLiteral("ProximaLinhaLivro"));
    return UltimaLinhaComHistorico(proprietario, exploracao, base) + 1;
}

}  // namespace Mod_Data
