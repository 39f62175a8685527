#pragma once
// The carcass-collection record (Mod.376-B), opened from the "Animais"
// menu under the busy pointer, a fresh window each time.

#include "app/mainwindow/Comandos.h"

namespace ComandosGuias376 {

void Animais_Guias376B(const Comandos::Pedido& pedido);

}  // namespace ComandosGuias376
