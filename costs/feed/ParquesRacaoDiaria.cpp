/*
 * Lists every pen that has both a holding and an owner row, through inner joins, ordered by owner,
 * holding and pen number. A correlated subquery counts each pen's animals whose situation is valid
 * in the same statement. Each result row is copied field by field into one ParqueCarregado, in
 * query order.
 */
#include "costs/feed/ParquesRacaoDiaria.h"

#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

namespace RacaoDiaria {

std::vector<ParqueCarregado> LerParques()
{
    // One count per pen for the whole list, not one query per pen.
    db::Statement ler(
        Arranque::DBase().connection(),
        QStringLiteral("SELECT Proprietarios.Numero, Proprietarios.Nome, Exploracoes.Exploracao, "
                       "Exploracoes.Designacao, Parques.Numero, Parques.Designacao, Parques.PrecoRacao, "
                       "(SELECT COUNT(a.Auricular) FROM Animais a JOIN TbSituacoes s ON s.Codigo = a.Situacao "
                       "WHERE s.Valido = 1 AND a.Proprietario = Parques.Proprietario "
                       "AND a.Exploracao = Parques.Exploracao AND a.Parque = Parques.Numero) "
                       "FROM (Proprietarios INNER JOIN Exploracoes ON Proprietarios.Numero = Exploracoes.Proprietario) "
                       "INNER JOIN Parques ON Exploracoes.Proprietario = Parques.Proprietario "
                       "AND Exploracoes.Exploracao = Parques.Exploracao "
                       "ORDER BY Proprietarios.Numero, Exploracoes.Exploracao, Parques.Numero"));
    std::vector<ParqueCarregado> r;
    while (ler.step()) {
        ParqueCarregado p;
        p.nProp = ler.value(0).toInt();
        p.dProp = ler.value(1).toString();
        p.mExplora = ler.value(2).toString();
        p.dExplora = ler.value(3).toString();
        p.nParque = ler.value(4).toInt();
        p.dParque = ler.value(5).toString();
        // Kept as a QVariant so that a NULL price stays apart from a price of 0.
        p.PrecoRacao = ler.value(6);
        // The count is 0 for a pen that has no animal with a valid situation.
        p.Efectivo = ler.value(7).toInt();
        r.push_back(std::move(p));
    }
    return r;
}

}  // namespace RacaoDiaria
