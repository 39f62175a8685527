#pragma once
// The commands of the "Ficheiros" menu that open the partner cards and the
// export of suppliers as clients.

#include "app/mainwindow/Comandos.h"

namespace ComandosParceiros {

void Clientes(const Comandos::Pedido& pedido);
void Exploracoes_Fornece(const Comandos::Pedido& pedido);
void Transportadores(const Comandos::Pedido& pedido);
void Matadouros(const Comandos::Pedido& pedido);
void ExportarFornece_Clientes(const Comandos::Pedido& pedido);

}  // namespace ComandosParceiros
