#include "app/mainwindow/ComandosListagens.h"

#include "app/mainwindow/Principal.h"
#include "listings/entryexit/fAnaliseMovimentos.h"
#include "listings/herd/fEfectivoData.h"
#include "listings/parametrised/fListaConstAni.h"
#include "listings/slaughter/fListaAbates.h"

namespace ComandosListagens {

void Animais_EfectivosData(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fEfectivoData>(&pedido.janela, true);
}

void Animais_Abatidos(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fListaAbates>(&pedido.janela, true);
}

void Animais_ListaParam(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fListaConstAni>(&pedido.janela, true);
}

void AnaliseEntradasSaidas(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fAnaliseMovimentos>(&pedido.janela, true);
}

}  // namespace ComandosListagens
