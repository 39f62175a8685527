#pragma once
// The herd windows of the "Movimentos" menu: pen transfers and slaughter
// results, each loaded under the busy pointer.

#include "app/mainwindow/Comandos.h"

namespace ComandosEfectivo {

void Animais_TransfParque(const Comandos::Pedido& pedido);
void Animais_DadosAbates(const Comandos::Pedido& pedido);

}  // namespace ComandosEfectivo
