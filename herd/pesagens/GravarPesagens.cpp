/*
 * Saves the weighing entry window's rows in two steps. ConfirmarCrescimentos asks its questions
 * first, with nothing written yet. Gravar then prepares one delete and one insert and reuses them
 * for every edited row, inside a single transaction that is committed only after the last row.
 */
#include "herd/pesagens/GravarPesagens.h"

#include "core/Mod_Geral_Texto.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/msg/MsgBox.h"

namespace GravarPesagens {

using Mod_Geral::CrLf;

bool ConfirmarCrescimentos(const std::vector<Linha>& linhas)
{
    for (const Linha& l : linhas) {
        // A row with no weight saves no weighing, and a row that has a growth needs no question; a
        // row with weight 350 and growth 0 is the case that asks.
        if (l.peso == 0 || l.crescimento != 0)
            continue;
        const msg::Answer r = msg::MsgBox("Existem lançamentos de pesagens sem existir" + CrLf
                                              + "previsão de crescimento diário." + CrLf + CrLf
                                              + "Confirma a continuação da gravação?",
                                          msg::YesNo | msg::Question | msg::DefaultButton2, "Gravar Pesagens");
        // Any answer but Yes stops at that row, and the rows after it are not asked about.
        if (r != msg::Answer::Yes)
            return false;
    }
    return true;
}

void Gravar(db::Connection& ligacao, const Pesagens& p, const std::function<void(int)>& progresso)
{
    db::Transaction t(ligacao);
    // Both statements are prepared once, outside the loop, and reset before each new binding.
    db::Statement apagar(ligacao, "DELETE FROM AnimaisPesagens "
                                  "WHERE Detentor = ? AND Exploracao = ? AND Auricular = ? AND DtPesagem = ?");
    db::Statement juntar(ligacao, "INSERT INTO AnimaisPesagens (Detentor, Exploracao, Auricular, DtPesagem, Peso, "
                                  "Crescimento) VALUES (?, ?, ?, ?, ?, ?)");
    int feitas = 0;
    for (const Linha& l : p.linhas) {
        if (l.alterada) {
            apagar.reset();
            apagar.bindAll({p.proprietario, p.exploracao, l.auricular, p.data});
            // The delete comes first so that the insert never meets an older weighing of the same
            // animal and date; with a weight of 0 the row ends up deleted, which clears that
            // date's weighing.
            apagar.step();
            if (l.peso != 0) {
                juntar.reset();
                juntar.bindAll({p.proprietario, p.exploracao, l.auricular, p.data, l.peso, l.crescimento});
                juntar.step();
            }
        }
        // Every row is counted, edited or not, so the last call receives the number of rows.
        if (progresso)
            progresso(++feitas);
    }
    t.commit();
}

}  // namespace GravarPesagens
