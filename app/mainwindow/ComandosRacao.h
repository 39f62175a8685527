#pragma once
// The daily feed windows of the "Movimentos" menu: the day's loads per pen
// (also the status panel's "Alimentação / Extras") and the listing of the
// posted loads, each a fresh window loaded under the busy pointer.

#include "app/mainwindow/Comandos.h"

namespace ComandosRacao {

void Animais_ProcessaRacao(const Comandos::Pedido& pedido);
void Animais_ProcessoConsulta(const Comandos::Pedido& pedido);

}  // namespace ComandosRacao
