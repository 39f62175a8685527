/*
 * One handler that opens the last-guide window modally over the main window, built without the
 * busy pointer.
 */
#include "app/mainwindow/ComandosCorreccoes.h"

#include "app/mainwindow/Principal.h"

#include "documents/correccoes/fVerUltimaGuia.h"

namespace ComandosCorreccoes {

void Animais_UltimaGuia(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fVerUltimaGuia>(&pedido.janela, false);
}

}  // namespace ComandosCorreccoes
