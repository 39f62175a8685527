#pragma once
// The commands of the "Utilitários" menu.

#include "app/mainwindow/Comandos.h"

namespace ComandosUtils {

// Logs another user in; a cancelled login changes nothing.
void Utils_User(const Comandos::Pedido& pedido);
// The compaction, backup and restore windows.
void Utils_Compactar(const Comandos::Pedido& pedido);
void Utils_Segura(const Comandos::Pedido& pedido);
void Utils_Repoe(const Comandos::Pedido& pedido);

}  // namespace ComandosUtils
