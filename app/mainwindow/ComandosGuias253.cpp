/*
 * Three handlers for the Mod.253 exit and entry windows and the Mod.255 window. Each builds a new
 * window under the busy pointer, shows it modally over the main window and releases it when it
 * closes.
 */
#include "app/mainwindow/ComandosGuias253.h"

#include "app/mainwindow/Principal.h"

#include "documents/guias253/fEntrada253.h"
#include "documents/guias253/fSaida253.h"
#include "documents/guias255/fGuia255.h"

namespace ComandosGuias253 {

void Animais_Saidas253(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fSaida253>(&pedido.janela, true);
}

void Animais_Entradas253(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fEntrada253>(&pedido.janela, true);
}

void Animais_Guia255(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fGuia255>(&pedido.janela, true);
}

}  // namespace ComandosGuias253
