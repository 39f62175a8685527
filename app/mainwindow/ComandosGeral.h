#pragma once
// The commands of the "Geral" menu that run here.

#include "app/mainwindow/Comandos.h"

namespace ComandosGeral {

// Shows or hides the toolbar and keeps the choice per user.
void Geral_Barra(const Comandos::Pedido& pedido);
// Closes the main window, which ends the program.
void Geral_Sair(const Comandos::Pedido& pedido);
// The configuration dialog.
void Geral_Configura(const Comandos::Pedido& pedido);
// The territorial division, for browsing.
void Geral_DCF(const Comandos::Pedido& pedido);
// The code tables.
void Geral_CPO(const Comandos::Pedido& pedido);
void Geral_Racas(const Comandos::Pedido& pedido);
void Geral_Cores(const Comandos::Pedido& pedido);
void Geral_Situacoes(const Comandos::Pedido& pedido);
void Geral_Ocorrencias(const Comandos::Pedido& pedido);
void Geral_TbPaises(const Comandos::Pedido& pedido);
// The users window.
void Geral_Users(const Comandos::Pedido& pedido);
// The processing flags of the holdings and the check interval.
void Configura_Processos(const Comandos::Pedido& pedido);
// The profiles window.
void Configura_Perfis(const Comandos::Pedido& pedido);
// The company details window.
void Geral_Personal(const Comandos::Pedido& pedido);

}  // namespace ComandosGeral
