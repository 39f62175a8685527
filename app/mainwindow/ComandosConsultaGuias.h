#pragma once
// The guide browsers of "Movimentos" > "Consulta de Movimentos (Guias)",
// each a new modal window loaded under the busy pointer.

#include "app/mainwindow/Comandos.h"

namespace ComandosConsultaGuias {

void Animais_ConsultaGuias253(const Comandos::Pedido& pedido);
void Animais_ConsultaGuias255(const Comandos::Pedido& pedido);
void Animais_ConsultaGuias376B(const Comandos::Pedido& pedido);

}  // namespace ComandosConsultaGuias
