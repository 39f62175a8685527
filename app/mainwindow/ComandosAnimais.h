#pragma once
// The commands of the "Animais" menu that run here.

#include "app/mainwindow/Comandos.h"

namespace ComandosAnimais {

// The animal card over every animal, on the first.
void Animais_Ficheiro(const Comandos::Pedido& pedido);

// The insemination bulls table (a hidden item).
void Animais_TourosInseminacao(const Comandos::Pedido& pedido);

// "Tabela de Ascendentes Genealógicos".
void Animais_Ascendentes(const Comandos::Pedido& pedido);

// "Listagem/Manutenção de Animais" (toolbar bAnimais).
void Animais_ListaManut(const Comandos::Pedido& pedido);

// "Listagem de Permanências": the stay listing's criteria.
void Animais_Permanencias(const Comandos::Pedido& pedido);

// "Reidentificações de Bovinos".
void Animais_Reidentificacoes(const Comandos::Pedido& pedido);

}  // namespace ComandosAnimais
