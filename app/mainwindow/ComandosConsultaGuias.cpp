/*
 * Three handlers, each building one guide browser (253, 255 or 376-B) under the busy pointer with
 * Comandos::AbrirJanela and showing it modally over the main window; each call builds a new
 * window, released when it closes.
 */
#include "app/mainwindow/ComandosConsultaGuias.h"

#include "app/mainwindow/Principal.h"

#include "documents/consulta/fConsultaGuias253.h"
#include "documents/consulta/fConsultaGuias255.h"
#include "documents/consulta/fConsultaGuias376.h"

namespace ComandosConsultaGuias {

void Animais_ConsultaGuias253(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fConsultaGuias253>(&pedido.janela, true);
}

void Animais_ConsultaGuias255(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fConsultaGuias255>(&pedido.janela, true);
}

void Animais_ConsultaGuias376B(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fConsultaGuias376>(&pedido.janela, true);
}

}  // namespace ComandosConsultaGuias
