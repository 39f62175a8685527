#pragma once
// The commands of the "Ficheiros" menu that open the owner card and the
// owners and holdings browser (also the toolbar's bProp and bDash).

#include "app/mainwindow/Comandos.h"

namespace ComandosProprietarios {

// The owner card on its first owner.
void Proprietarios(const Comandos::Pedido& pedido);
// The browser, loaded under the busy pointer.
void Exploracoes(const Comandos::Pedido& pedido);

}  // namespace ComandosProprietarios
