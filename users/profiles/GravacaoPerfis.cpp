/*
 * Reads and writes the profiles in Perfis and their rights per command in Perfis1 through
 * db::Database. Each change opens a db::Transaction and calls commit only on the success path;
 * early returns never reach it. Deleting a profile and replacing its rights run inside
 * RegraGestores::mantemGestores. terminar then turns that verdict, through
 * RegraGestores::concluir, into Feito or SemGestor.
 */
#include "users/profiles/GravacaoPerfis.h"

#include "data/lookups/LeituraCampos.h"
#include "data/schema/MenuCommands.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "users/RegraGestores.h"

#include <limits>

namespace GravacaoPerfis {

namespace {

// The highest profile number, 32767, the largest value a qint16 can hold.
constexpr int maximo = std::numeric_limits<qint16>::max();
// In a right, Acede 2 marks a menu title and Nivel 2 is the value stored for a right that has no
// real level.
constexpr int acedeTitulo = 2;
constexpr int nivelTotal = 2;

QString perfis(const db::Database& users)
{
    return users.qualify(QStringLiteral("Perfis"));
}

QString perfis1(const db::Database& users)
{
    return users.qualify(QStringLiteral("Perfis1"));
}

bool existe(const db::Database& users, qint16 numero)
{
    return users.connection()
        .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Numero = ?").arg(perfis(users)), {numero})
        .toInt() > 0;
}

void inserirDireitos(const db::Database& users, qint16 numero, const QList<Direito>& direitos)
{
    db::Statement insert(users.connection(),
                         QStringLiteral("INSERT INTO %1 (Perfil, Comando, Acede, Nivel) VALUES (?, ?, ?, ?)")
                             .arg(perfis1(users)));
    for (const Direito& d : direitos) {
        insert.bindAll({numero, d.comando, d.acede, d.nivel});
        insert.execute();
        insert.reset();
    }
}

// One right per menu command: commands at depth 1 get Acede 2 (title), all others 0 (not granted),
// and every one gets level 2.
QList<Direito> nenhumDireito()
{
    QList<Direito> direitos;
    for (const schema::MenuCommand& c : schema::menuCommands())
        direitos.append({c.name, c.depth == 1 ? acedeTitulo : 0, nivelTotal});
    return direitos;
}

Resultado terminar(db::Transaction& t, bool mantem)
{
    return RegraGestores::concluir(t, mantem) ? Resultado::Feito : Resultado::SemGestor;
}

}  // namespace

QList<Perfil> CarregarPerfis(const db::Database& users)
{
    db::Statement rows(users.connection(),
                       QStringLiteral("SELECT Numero, Designacao, Calculos FROM %1 ORDER BY Numero").arg(perfis(users)));
    QList<Perfil> lista;
    while (rows.step())
        lista.append({qint16(rows.value(0).toInt()), Leitura::textoFormatado(rows.value(1)),
                      Leitura::numeroPorTexto(rows.value(2)) != 0});
    return lista;
}

qint16 ProximoNumeroPerfil(const db::Database& users)
{
    // An empty table gives a Null MAX, which toInt reads as 0, so the first profile is offered
    // number 1.
    const int maior = users.connection().scalar(QStringLiteral("SELECT MAX(Numero) FROM %1").arg(perfis(users))).toInt();
    if (maior < maximo)
        return qint16(maior + 1);
    // Only reached when 32767 is taken. It looks for the lowest n + 1 not in use, with 0 added so
    // that 1 can be found. For example, with numbers 1, 2, 4 and 32767 stored, it gives 3. With
    // all numbers taken it gives Null, and the function returns 0.
    const QVariant livre = users.connection().scalar(
        QStringLiteral("SELECT MIN(n + 1) FROM (SELECT 0 AS n UNION ALL SELECT Numero FROM %1) "
                       "WHERE n + 1 <= ? AND n + 1 NOT IN (SELECT Numero FROM %1)")
            .arg(perfis(users)),
        {maximo});
    return livre.isNull() ? 0 : qint16(livre.toInt());
}

std::optional<qint16> NumeroPerfil(const QString& texto)
{
    const double numero = Leitura::numeroPorTexto(texto);
    // Accepts values from 1 up to, but not including, 32768. The cast then drops any fraction:
    // 12.7 gives 12, and 32767.9 gives 32767.
    if (numero < 1 || numero >= maximo + 1)
        return std::nullopt;
    return qint16(numero);
}

Resultado GravarNovoPerfil(const db::Database& users, const Perfil& perfil)
{
    db::Transaction t(users.connection());
    // The existence check runs inside the transaction, so the check and the insert happen in one
    // write.
    if (existe(users, perfil.numero))
        return Resultado::JaExiste;
    users.connection().execute(
        QStringLiteral("INSERT INTO %1 (Numero, Designacao, Calculos) VALUES (?, ?, ?)").arg(perfis(users)),
        {perfil.numero, perfil.designacao.trimmed(), perfil.calculos ? 1 : 0});
    // Rights left over from a profile of that number deleted elsewhere.
    users.connection().execute(QStringLiteral("DELETE FROM %1 WHERE Perfil = ?").arg(perfis1(users)), {perfil.numero});
    inserirDireitos(users, perfil.numero, nenhumDireito());
    t.commit();
    return Resultado::Feito;
}

Resultado GravarAlteracaoPerfil(const db::Database& users, const Perfil& perfil)
{
    db::Transaction t(users.connection());
    // execute returns the number of rows changed. Zero means no profile has that number, and
    // nothing is committed.
    const int mudados = users.connection().execute(
        QStringLiteral("UPDATE %1 SET Designacao = ?, Calculos = ? WHERE Numero = ?").arg(perfis(users)),
        {perfil.designacao.trimmed(), perfil.calculos ? 1 : 0, perfil.numero});
    if (mudados == 0)
        return Resultado::NaoExiste;
    t.commit();
    return Resultado::Feito;
}

Resultado EliminarPerfil(const db::Database& users, qint16 numero)
{
    db::Transaction t(users.connection());
    // Both deletions run inside the check, with the profile's row deleted before its rights.
    const bool mantem = RegraGestores::mantemGestores(users, [&] {
        users.connection().execute(QStringLiteral("DELETE FROM %1 WHERE Numero = ?").arg(perfis(users)), {numero});
        users.connection().execute(QStringLiteral("DELETE FROM %1 WHERE Perfil = ?").arg(perfis1(users)), {numero});
    });
    return terminar(t, mantem);
}

Resultado GravarDireitos(const db::Database& users, qint16 numero, const QList<Direito>& direitos)
{
    db::Transaction t(users.connection());
    // Every old right of the profile is deleted first, so the new list fully replaces the old one,
    // including commands that no longer appear.
    const bool mantem = RegraGestores::mantemGestores(users, [&] {
        users.connection().execute(QStringLiteral("DELETE FROM %1 WHERE Perfil = ?").arg(perfis1(users)), {numero});
        inserirDireitos(users, numero, direitos);
    });
    return terminar(t, mantem);
}

}  // namespace GravacaoPerfis
