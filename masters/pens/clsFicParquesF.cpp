/*
 * Opens the pen card modally, over the caller's recordset when one is set and otherwise over one
 * it opens itself.
 */
#include "masters/pens/clsFicParquesF.h"

#include "core/ProgramState.h"
#include "masters/pens/Parques.h"
#include "masters/pens/fParque.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"

#include <optional>

void clsFicParquesF::Executar(QWidget* dono)
{
    // A recordset opened here lives only for this call and ends when the card closes.
    std::optional<db::Recordset> proprio;
    db::Recordset* rs = RecordSet;
    if (!rs) {
        try {
            proprio.emplace(Parques::AbrirParques(Arranque::DBase(), Proprietario, Exploracao));
            // An empty holding forces new-record mode; a pen not found, or none asked for, leaves
            // the card on the first pen.
            if (proprio->recordCount() == 0)
                ModoNovo = true;
            else if (BuscaParque <= 0 || !proprio->findFirst("Numero = ?", {BuscaParque}))
                proprio->moveFirst();
        } catch (const db::Error& erro) {
            TabelaCodigos::MostrarErro(erro);
            return;
        }
        rs = &*proprio;
    }
    fParque janela(dono);
    janela.nProprietario = Proprietario;
    janela.sExploracao = Exploracao;
    janela.ModoNovo = ModoNovo;
    janela.DN = rs;
    janela.exec();
}
