/*
 * Answers permission questions through two lookups in the users database: the user's profile in
 * Utilizadores, then that profile's row for the command in Perfis1. NivelManutencao reads Nivel,
 * and AcessoComando reads Acede. Only AcessoComando checks that the users workspace is open and
 * turns a db::Error into a refusal.
 */
#include "data/lookups/CommandLevels.h"

#include "core/Numeros.h"
#include "core/ProgramState.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Perfis.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"

#include <optional>

namespace CommandLevels {

namespace {

// Takes the first row for the name. The field is read through its text and rounded to 16 bits,
// giving 0 when the row is missing or the value is out of range.
qint16 perfilDe(const QString& utilizador)
{
    const db::Database& users = Arranque::DBUsers();
    db::Statement rows(users.connection(), QStringLiteral("SELECT Perfil FROM %1 WHERE Nome = ? LIMIT 1")
                                               .arg(users.qualify(QStringLiteral("Utilizadores"))));
    rows.bind(1, utilizador);
    if (!rows.step())
        return 0;
    return Numeros::ArredondarInteger(Leitura::numeroPorTexto(rows.value(0))).value_or(0);
}

// The profile's `Perfis1` field for the command, or nothing without a row.
std::optional<QVariant> campoDoPerfil(const QString& campo, const QString& comando, const QString& utilizador)
{
    // A user without a row is looked up as profile 0.
    const qint16 perfil = perfilDe(utilizador);
    const db::Database& users = Arranque::DBUsers();
    db::Statement rows(users.connection(), QStringLiteral("SELECT %1 FROM %2 WHERE Perfil = ? AND Comando = ? LIMIT 1")
                                               .arg(campo, users.qualify(QStringLiteral("Perfis1"))));
    rows.bind(1, perfil).bind(2, comando);
    if (!rows.step())
        return std::nullopt;
    return rows.value(0);
}

}  // namespace

qint32 NivelManutencao(const QString& comando, const QString& utilizador)
{
    // A command without levels gets full rights without reading any profile.
    constexpr qint32 semNiveis = 2;
    if (!Mod_Data::ComandoTemNiveis(comando))
        return semNiveis;
    const auto nivel = campoDoPerfil(QStringLiteral("Nivel"), comando, utilizador);
    if (!nivel)
        return 0;
    // A Nivel of 1 gives 1; a Null value gives 0, through the empty text.
    return Numeros::ArredondarLong(Leitura::numeroPorTexto(*nivel)).value_or(0);
}

bool AcessoComando(const QString& comando, const QString& utilizador)
{
    bool acesso = false;
    if (!Arranque::Dados().isOpen(db::Workspace::Users))
        return acesso;
    try {
        const auto acede = campoDoPerfil(QStringLiteral("Acede"), comando, utilizador);
        // The right is granted only when the row exists and Acede reads above 0; a Null Acede
        // reads 0 and is refused.
        acesso = acede && Leitura::numeroPorTexto(*acede) > 0;
    } catch (const db::Error&) {
        // A right that cannot be read is not granted.
    }
    return acesso;
}

}  // namespace CommandLevels
