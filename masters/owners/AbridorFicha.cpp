/*
 * Opens a record card over a recordset, using either the one handed in through pedido.tabela or
 * one from pedido.abrir(). It then moves to the first row or to the row matching pedido.criterio,
 * runs the card modally, and finally closes the recordset and resets the handed-in holder.
 */
#include "masters/owners/AbridorFicha.h"

#include "masters/partners/FichaRegisto.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"

namespace AbridorFicha {

void Executar(FichaRegisto& janela, const Pedido& pedido, bool& modoNovo, const std::function<void()>& entregar)
{
    std::optional<db::Recordset> rs;
    try {
        if (pedido.metodo != 0 && pedido.tabela && *pedido.tabela)
            rs.emplace(std::move(**pedido.tabela));
        else
            rs.emplace(pedido.abrir());
        // An empty recordset switches to new-record mode; modoNovo is never set back to false
        // here.
        if (rs->recordCount() == 0) {
            modoNovo = true;
        } else {
            rs->moveFirst();
            if (!pedido.criterio.isEmpty() && !rs->findFirst(pedido.criterio, pedido.valores) && pedido.mensagem)
                msg::MsgBox(pedido.naoEncontrado, msg::Information, "Não Encontrado");
        }
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
        if (pedido.tabela)
            pedido.tabela->reset();
        return;
    }
    // DN points into the local optional and stays valid only until exec returns and the recordset
    // is closed.
    janela.DN = &*rs;
    if (entregar)
        entregar();
    janela.ModoNovo = modoNovo;
    janela.exec();
    rs->close();
    if (pedido.tabela)
        pedido.tabela->reset();
}

}  // namespace AbridorFicha
