#pragma once
// The corrections of the "Animais" menu: the last-guide check.

#include "app/mainwindow/Comandos.h"

namespace ComandosCorreccoes {

void Animais_UltimaGuia(const Comandos::Pedido& pedido);

}  // namespace ComandosCorreccoes
