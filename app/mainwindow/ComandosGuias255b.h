#pragma once
// The Mod.255-B birth declaration window, opened from the "Animais" menu
// and the toolbar under the busy pointer.

#include "app/mainwindow/Comandos.h"

namespace ComandosGuias255b {

void Animais_Guia255B(const Comandos::Pedido& pedido);

}  // namespace ComandosGuias255b
