#include "app/mainwindow/ComandosEfectivo.h"

#include "app/mainwindow/Principal.h"

#include "herd/parks/fTransfParque.h"

namespace ComandosEfectivo {

void Animais_TransfParque(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fTransfParque>(&pedido.janela, true);
}

}  // namespace ComandosEfectivo
