/*
 * Two handlers that open the weighing-entry and weighing-query windows. Each is built without the
 * busy pointer, shown modally and released on close.
 */
#include "app/mainwindow/ComandosPesagens.h"

#include "app/mainwindow/Principal.h"
#include "herd/pesagens/fPesagens.h"
#include "herd/pesagens/fPesagensLanc.h"

namespace ComandosPesagens {

void Animais_PesagensLancamento(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fPesagensLanc>(&pedido.janela, false);
}

void Animais_Pesagens(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fPesagens>(&pedido.janela, false);
}

}  // namespace ComandosPesagens
