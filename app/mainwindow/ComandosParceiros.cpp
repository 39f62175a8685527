/*
 * Handlers for the partner cards and the supplier export. Each card is a temporary opener whose
 * Executar runs with the main window as owner, and the opener is destroyed when it returns. The
 * export is a window built under the busy pointer with AbrirJanela. Exceptions from the cards are
 * not caught here.
 */
#include "app/mainwindow/ComandosParceiros.h"

#include "app/mainwindow/Principal.h"
#include "masters/partners/clsFicClientes.h"
#include "masters/partners/clsFicFornecedores.h"
#include "masters/partners/clsFicMatadouros.h"
#include "masters/partners/clsFicTransportadores.h"
#include "masters/partners/fExportaFornece.h"

namespace ComandosParceiros {

void Clientes(const Comandos::Pedido& pedido)
{
    clsFicClientes().Executar(&pedido.janela);
}

void Exploracoes_Fornece(const Comandos::Pedido& pedido)
{
    clsFicFornecedores().Executar(&pedido.janela);
}

void Transportadores(const Comandos::Pedido& pedido)
{
    clsFicTransportadores().Executar(&pedido.janela);
}

void Matadouros(const Comandos::Pedido& pedido)
{
    clsFicMatadouros().Executar(&pedido.janela);
}

void ExportarFornece_Clientes(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fExportaFornece>(&pedido.janela, true);
}

}  // namespace ComandosParceiros
