/*
 * One handler building the Mod.255-B window under the busy pointer, modal over the main window.
 */
#include "app/mainwindow/ComandosGuias255b.h"

#include "documents/guias255b/fGuia255b.h"

namespace ComandosGuias255b {

void Animais_Guia255B(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fGuia255b>(&pedido.janela, true);
}

}  // namespace ComandosGuias255b
