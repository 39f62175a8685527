/*
 * Two handlers for the daily feed entry and the listing of posted loads. Each builds a new window
 * under the busy pointer and shows it modally over the main window.
 */
#include "app/mainwindow/ComandosRacao.h"

#include "app/mainwindow/Principal.h"
#include "costs/feed/fCalculosDiarios.h"
#include "costs/feed/fRacaoDiaria.h"

namespace ComandosRacao {

void Animais_ProcessaRacao(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fRacaoDiaria>(&pedido.janela, true);
}

void Animais_ProcessoConsulta(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fCalculosDiarios>(&pedido.janela, true);
}

}  // namespace ComandosRacao
