/*
 * Two handlers that build the pen-transfer and slaughter-entry windows under the busy pointer,
 * show each modally over the main window and release it on close.
 */
#include "app/mainwindow/ComandosEfectivo.h"

#include "app/mainwindow/Principal.h"

#include "herd/parks/fTransfParque.h"
#include "herd/slaughter/fLancAbates.h"

namespace ComandosEfectivo {

void Animais_TransfParque(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fTransfParque>(&pedido.janela, true);
}

void Animais_DadosAbates(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fLancAbates>(&pedido.janela, true);
}

}  // namespace ComandosEfectivo
