#pragma once
// The commands of occurrences and premium retention periods.

#include "app/mainwindow/Comandos.h"

namespace ComandosOcorrencias {

void Movimentos_Ocorrencias(const Comandos::Pedido& pedido);
void Movimentos_OcorrenciasManut(const Comandos::Pedido& pedido);
void Animais_Retidos(const Comandos::Pedido& pedido);

}  // namespace ComandosOcorrencias
