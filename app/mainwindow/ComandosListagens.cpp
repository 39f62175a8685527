/*
 * Handlers of the seven listing items. Each builds its listing window under the busy pointer
 * through Comandos::AbrirJanela, shows it modally over the main window and releases it when it is
 * closed, so every call starts from a newly built window.
 */
#include "app/mainwindow/ComandosListagens.h"

#include "app/mainwindow/Principal.h"
#include "listings/births/fListaPartos.h"
#include "listings/calving/fPartosAno.h"
#include "listings/entryexit/fAnaliseMovimentos.h"
#include "listings/females/fFemeas.h"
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

void Animais_Parturientes(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fPartosAno>(&pedido.janela, true);
}

void Animais_ListaFemeas(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fFemeas>(&pedido.janela, true);
}

void Animais_ListaPartos(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fListaPartos>(&pedido.janela, true);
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
