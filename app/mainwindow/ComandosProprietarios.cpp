#include "app/mainwindow/ComandosProprietarios.h"

#include "app/mainwindow/Principal.h"
#include "masters/owners/fProprietarioL.h"
#include "masters/owners/fProprietarioLJanelas.h"

namespace ComandosProprietarios {

void Proprietarios(const Comandos::Pedido& pedido)
{
    ProprietarioLJanelas::AbrirFichaProprietario(&pedido.janela, 0);
}

void Exploracoes(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fProprietarioL>(&pedido.janela, true);
}

}  // namespace ComandosProprietarios
