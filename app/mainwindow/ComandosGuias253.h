#pragma once
// The Mod.253 entry and exit guide windows and the new Mod.255
// declaration, opened from the "Animais" menu
// and the toolbar under the busy pointer.

#include "app/mainwindow/Comandos.h"

namespace ComandosGuias253 {

void Animais_Saidas253(const Comandos::Pedido& pedido);
void Animais_Entradas253(const Comandos::Pedido& pedido);
void Animais_Guia255(const Comandos::Pedido& pedido);

}  // namespace ComandosGuias253
