/*
 * Reads, inserts, updates and deletes rows of the users table by name. Each write opens its
 * transaction before looking the name up with procurar, so the lookup and the change fall in the
 * same transaction. The change itself runs inside RegraGestores::mantemGestores, and terminar
 * hands that answer with the transaction to RegraGestores::concluir, which gives Feito or
 * SemGestor. Lookups scan the rows in rowid order and prefer an exact name over one that
 * NomesUtilizador::iguais only finds equal. Passwords are hashed before the transaction begins.
 */
#include "users/accounts/GravacaoUtilizador.h"

#include "data/lookups/LeituraCampos.h"
#include "data/schema/PasswordHash.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "users/NomesUtilizador.h"
#include "users/RegraGestores.h"

namespace GravacaoUtilizador {

namespace {

// Every statement here names the table through the database's qualify.
QString tabela(const db::Database& users)
{
    return users.qualify(QStringLiteral("Utilizadores"));
}

// The rowid lets later statements target the found row even when its stored name differs from the
// one given.
struct Encontrado {
    qint64 rowid = 0;
    Utilizador utilizador;
};

// An exact match first, else the first one equal as the login compares.
std::optional<Encontrado> procurar(const db::Database& users, const QString& nome)
{
    // Every row is read and the names are compared here in C++, not in SQL.
    db::Statement rows(users.connection(),
                       QStringLiteral("SELECT rowid, Nome, Senha, Administrador, Perfil, Usado FROM %1 ORDER BY rowid")
                           .arg(tabela(users)));
    std::optional<Encontrado> found;
    while (rows.step()) {
        const QString stored = rows.value(1).toString();
        const bool exacto = stored == nome;
        // Worked case: rows "ana" (rowid 1) and "Ana" (rowid 2). Searching "Ana" takes row 1 only
        // if iguais holds, then row 2 matches exactly, replaces it and stops the scan. Searching
        // "ANA" finds no exact match, so the first row iguais accepted is kept, which is rowid 1.
        if (exacto || (!found && NomesUtilizador::iguais(stored, nome)))
            found = Encontrado{rows.value(0).toLongLong(),
                               {stored, rows.value(2), rows.value(3), rows.value(4), rows.value(5)}};
        if (exacto)
            break;
    }
    return found;
}

// Booleans are stored as the numbers 1 and 0.
int marca(bool valor)
{
    return valor ? 1 : 0;
}

Resultado terminar(db::Transaction& t, bool mantem)
{
    return RegraGestores::concluir(t, mantem) ? Resultado::Feito : Resultado::SemGestor;
}

}  // namespace

// The LEFT JOIN keeps users whose Perfil matches no profile. A mark counts as true only when its
// value reads as the number 1.
QList<Linha> CarregarUtilizadores(const db::Database& users)
{
    db::Statement rows(users.connection(),
                       QStringLiteral("SELECT u.Nome, u.Administrador, u.Usado, p.Designacao FROM %1 AS u "
                                      "LEFT JOIN %2 AS p ON u.Perfil = p.Numero ORDER BY u.Nome")
                           .arg(tabela(users), users.qualify(QStringLiteral("Perfis"))));
    QList<Linha> linhas;
    while (rows.step())
        linhas.append({rows.value(0).toString(), Leitura::numeroPorTexto(rows.value(1)) == 1,
                       Leitura::numeroPorTexto(rows.value(2)) == 1, Leitura::textoFormatado(rows.value(3))});
    return linhas;
}

std::optional<Utilizador> Ler(const db::Database& users, const QString& nome)
{
    const auto found = procurar(users, nome);
    if (!found)
        return std::nullopt;
    return found->utilizador;
}

Resultado GravarNovo(const db::Database& users, const Dados& dados)
{
    const QString hash = password::hash(dados.senha);
    db::Transaction t(users.connection());
    // Any name that procurar finds counts as taken, including one that iguais equates without an
    // exact match.
    if (procurar(users, dados.nome))
        return Resultado::JaExiste;
    const bool mantem = RegraGestores::mantemGestores(users, [&] {
        users.connection().execute(
            QStringLiteral("INSERT INTO %1 (Nome, Senha, Administrador, Perfil, Usado) VALUES (?, ?, ?, ?, ?)")
                .arg(tabela(users)),
            {dados.nome, hash, marca(dados.administrador), dados.perfil, marca(dados.usado)});
    });
    return terminar(t, mantem);
}

Resultado GravarAlteracao(const db::Database& users, const Dados& dados, const std::optional<Utilizador>& lido)
{
    // With no new password the hash stays null, and the CASE below keeps the stored Senha. For
    // example, novaSenha false binds 0 to the first parameter, so Senha = Senha.
    const QVariant hash = dados.novaSenha ? QVariant(password::hash(dados.senha)) : QVariant();
    db::Transaction t(users.connection());
    const auto found = procurar(users, dados.nome);
    if (!found)
        return Resultado::NaoExiste;
    // All five fields are compared, the stored hash included, so any change made elsewhere since
    // the editor loaded the row stops the save. Without lido this check is skipped and the row is
    // overwritten.
    if (lido && !(found->utilizador == *lido))
        return Resultado::AlteradoNoutroPosto;
    const bool mantem = RegraGestores::mantemGestores(users, [&] {
        users.connection().execute(
            QStringLiteral("UPDATE %1 SET Senha = CASE WHEN ? THEN ? ELSE Senha END, Administrador = ?, "
                           "Perfil = ?, Usado = ? WHERE rowid = ?")
                .arg(tabela(users)),
            {marca(dados.novaSenha), hash, marca(dados.administrador), dados.perfil, marca(dados.usado),
             found->rowid});
    });
    return terminar(t, mantem);
}

// Only the row found by procurar is deleted, by its rowid.
Resultado Eliminar(const db::Database& users, const QString& nome)
{
    db::Transaction t(users.connection());
    const auto found = procurar(users, nome);
    if (!found)
        return Resultado::NaoExiste;
    const bool mantem = RegraGestores::mantemGestores(users, [&] {
        users.connection().execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(tabela(users)),
                                   {found->rowid});
    });
    return terminar(t, mantem);
}

}  // namespace GravacaoUtilizador
