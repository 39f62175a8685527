/*
 * One handler that opens the Mod.376-B window modally, built under the busy pointer and released
 * on close.
 */
#include "app/mainwindow/ComandosGuias376.h"

#include "app/mainwindow/Principal.h"
#include "documents/guias376/fGuia376B.h"

namespace ComandosGuias376 {

void Animais_Guias376B(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fGuia376B>(&pedido.janela, true);
}

}  // namespace ComandosGuias376
