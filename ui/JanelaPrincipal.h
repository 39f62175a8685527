#pragma once
// The main window as the windows below it see it: its menu bar, whose
// entries are named after the commands (an item by its own object name, a
// menu by its menu's), and the check of a command's right through it. The
// main window registers itself while it lives.

#include <QString>

class QAction;
class QMainWindow;

namespace JanelaPrincipal {

void Registar(QMainWindow* janela);
void Retirar(const QMainWindow* janela);
// The registered main window; null when there is none.
QMainWindow* Janela();

// The command name of a menu entry: the submenu's name for a menu.
QString NomeEntrada(const QAction* entrada);

// Whether the command's entry and every menu above it are enabled in that
// window's menu bar.
bool ComandoPermitido(const QMainWindow& janela, const QString& comando);
// The same through the registered main window; without one, what the
// logged-in user's profile grants.
bool ComandoPermitido(const QString& comando);

}  // namespace JanelaPrincipal
