/*
 * The owner card runs as a temporary opener with false and the main window. The owners browser is
 * a new window built under the busy pointer.
 */
#include "app/mainwindow/ComandosProprietarios.h"

#include "app/mainwindow/Principal.h"
#include "masters/owners/fProprietarioL.h"
#include "masters/owners/clsFicProprietarios.h"

namespace ComandosProprietarios {

void Proprietarios(const Comandos::Pedido& pedido)
{
    clsFicProprietarios().Executar(false, &pedido.janela);
}

void Exploracoes(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fProprietarioL>(&pedido.janela, true);
}

}  // namespace ComandosProprietarios
