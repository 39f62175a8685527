#pragma once
// The commands of the "Ajuda" menu.

#include "app/mainwindow/Comandos.h"

namespace ComandosAjuda {

// The product's web page in the user's browser.
void Ajuda_Web(const Comandos::Pedido& pedido);
// The about box.
void Ajuda_Acerca(const Comandos::Pedido& pedido);

// The address Ajuda_Web opens.
QString EnderecoWeb();

}  // namespace ComandosAjuda
