#pragma once
// The weighing commands of the "Animais" menu.

#include "app/mainwindow/Comandos.h"

namespace ComandosPesagens {

// "Lançamento de Pesagens": a new entry window each time.
void Animais_PesagensLancamento(const Comandos::Pedido& pedido);

// "Consulta de Pesagens/Previsoes".
void Animais_Pesagens(const Comandos::Pedido& pedido);

}  // namespace ComandosPesagens
