#pragma once
// The commands of the "Movimentos" menu that do more than open a window.

#include "app/mainwindow/Comandos.h"

namespace ComandosMovimentos {

// Warns that initial entries bypass the documents' checks, then opens them.
void Movimentos_Iniciais(const Comandos::Pedido& pedido);
void Ficheiros_PassaHistorico(const Comandos::Pedido& pedido);

}  // namespace ComandosMovimentos
