/*
 * Reads single fields of profile and command rows through one helper that takes the first matching
 * row of a table in a given database file. Profiles come from the users file and commands from the
 * globals file. Only the calculation-right check first asks whether the users file is open.
 */
#include "data/lookups/Mod_Data_Perfis.h"

#include "core/ProgramState.h"
#include "data/lookups/LeituraCampos.h"
#include "platform/db/Statement.h"

#include <optional>

namespace Mod_Data {

namespace {

// The first row's field of a one-row lookup, or nothing when there is no row.
std::optional<QVariant> primeiro(const db::Database& base, const QString& tabela, const QString& campo,
                                 const QString& chave, const QVariant& valor)
{
    // Field, table and key column are spliced into the SQL text, and only the value is bound as a
    // parameter; LIMIT 1 makes a duplicated key yield just its first row.
    db::Statement rows(base.connection(), QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
                                              .arg(campo, base.qualify(tabela), chave));
    rows.bind(1, valor);
    if (!rows.step())
        return std::nullopt;
    return rows.value(0);
}

}  // namespace

bool PerfilComCalculos(qint16 perfil)
{
    // A closed users file answers false without running a query.
    if (!Arranque::Dados().isOpen(db::Workspace::Users))
        return false;
    const auto calculos = primeiro(Arranque::DBUsers(), QStringLiteral("Perfis"), QStringLiteral("Calculos"),
                                   QStringLiteral("Numero"), perfil);
    // No profile row, or a Calculos read as 0, gives false; any other number gives true.
    return calculos && Leitura::numeroPorTexto(*calculos) != 0;
}

QString DesignacaoPerfil(qint16 perfil)
{
    const auto designacao = primeiro(Arranque::DBUsers(), QStringLiteral("Perfis"), QStringLiteral("Designacao"),
                                     QStringLiteral("Numero"), perfil);
    return designacao ? Leitura::textoFormatado(*designacao) : QString();
}

bool ComandoTemNiveis(const QString& comando)
{
    const auto manutencao = primeiro(Arranque::DBGlobais(), QStringLiteral("Manutencoes"),
                                     QStringLiteral("Manutencao"), QStringLiteral("Comando"), comando);
    // A command without a Manutencoes row counts as having no levels.
    return manutencao && Leitura::marca(*manutencao);
}

}  // namespace Mod_Data
