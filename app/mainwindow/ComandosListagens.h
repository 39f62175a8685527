#pragma once
// The commands that open the herd and movement listings.

#include "app/mainwindow/Comandos.h"

namespace ComandosListagens {

// "Listagem de Efectivos à Data".
void Animais_EfectivosData(const Comandos::Pedido& pedido);
void Animais_Parturientes(const Comandos::Pedido& pedido);
void Animais_ListaFemeas(const Comandos::Pedido& pedido);
void Animais_ListaPartos(const Comandos::Pedido& pedido);

// "Listagem de Animais Abatidos".
void Animais_Abatidos(const Comandos::Pedido& pedido);

// "Listagem Parametrizada": a new definition each time.
void Animais_ListaParam(const Comandos::Pedido& pedido);

// "Análise de Entradas e Saídas" (a hidden item).
void AnaliseEntradasSaidas(const Comandos::Pedido& pedido);

}  // namespace ComandosListagens
