/*
 * Reads the daily pen feed records that match a selection, and builds the text that describes that
 * selection. A single query joins DiarioParque to owner names and pen designations, filters and
 * orders the rows, and maps each one to a CalculoDiario. The feed value is recalculated in SQL as
 * weight times price, and the total is that value plus the extras.
 */
#include "costs/feed/CalculosDiariosEfectuados.h"

#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

namespace RacaoDiaria {

std::vector<CalculoDiario> LerCalculosDiarios(const SeleccaoCalculos& s)
{
    // An owner's condition alone without a holding; the pen only with both.
    db::Statement ler(
        Arranque::DBase().connection(),
        QStringLiteral(
            "SELECT d.Proprietario, p.Nome, d.Exploracao, d.Parque, q.Designacao, substr(d.Dia, 1, 10), d.PesoRacao, "
            "d.PesoRacao * d.PrecoRacao, d.ValorExtras, d.PesoRacao * d.PrecoRacao + d.ValorExtras "
            "FROM (DiarioParque AS d LEFT JOIN Proprietarios AS p ON d.Proprietario = p.Numero) "
            "LEFT JOIN Parques AS q ON d.Parque = q.Numero AND d.Exploracao = q.Exploracao "
            "AND d.Proprietario = q.Proprietario "
            "WHERE (?1 = 0 OR (d.Proprietario = ?1 AND (?2 = '' OR (d.Exploracao = ?2 "
            "AND (?3 = 0 OR d.Parque = ?3))))) AND d.Dia >= ?4 AND d.Dia < ?5 "
            "ORDER BY d.Proprietario, d.Exploracao, d.Parque, d.Dia"));
    // With owner 0, the holding is bound empty so its condition passes, and the pen condition is
    // only reached inside the holding's condition. The upper bound is the day after Superior,
    // compared with <, so every row dated on Superior itself is still included.
    ler.bindAll({s.Proprietario, s.Proprietario > 0 ? s.Exploracao : QString(), s.Parque,
                 db::dateToText(s.Inferior), db::dateToText(s.Superior.addDays(1))});
    std::vector<CalculoDiario> r;
    while (ler.step()) {
        CalculoDiario c;
        c.Proprietario = ler.value(0).toInt();
        c.NomeProprietario = ler.value(1).toString();
        c.Exploracao = ler.value(2).toString();
        c.Parque = ler.value(3).toInt();
        c.DesignacaoParque = ler.value(4).toString();
        // substr keeps the first ten characters of Dia, the date part, before it is parsed.
        c.Dia = db::textToDate(ler.value(5).toString());
        // The amounts stay as QVariant so a NULL can be told apart from zero. In SQL, a NULL
        // weight or price makes both ValorRacao and ValorTotal NULL.
        c.PesoRacao = ler.value(6);
        c.ValorRacao = ler.value(7);
        c.ValorExtras = ler.value(8);
        c.ValorTotal = ler.value(9);
        r.push_back(std::move(c));
    }
    return r;
}

QString ObservacaoCalculos(const SeleccaoCalculos& s)
{
    const QString formato = QStringLiteral("dd-MM-yyyy");
    // Four lines separated by CRLF. Each name is looked up separately through Mod_Data.
    return QStringLiteral("Proprietário: ") + QString::number(s.Proprietario) + u' '
           + Mod_Data::NomeDoProprietario(s.Proprietario) + QStringLiteral("\r\n") + QStringLiteral("Exploração: ")
           + s.Exploracao + u' ' + Mod_Data::DesignacaoDaExploracao(s.Proprietario, s.Exploracao)
           + QStringLiteral("\r\n") + QStringLiteral("Parque: ") + QString::number(s.Parque) + u' '
           + Mod_Data::DesignacaoDoParque(s.Proprietario, s.Exploracao, s.Parque) + QStringLiteral("\r\n")
           + QStringLiteral("Entre: ") + s.Inferior.toString(formato) + QStringLiteral(" e ")
           + s.Superior.toString(formato);
}

}  // namespace RacaoDiaria
