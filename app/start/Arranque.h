#pragma once
// The start of the program and its one way out.

#include <functional>

class QMainWindow;

namespace Arranque {

// Finds or asks for the work drive, shows the main window, reads the
// company details, opens the data files, logs the user in and writes the
// entry to the access register. Returns with the program running on the
// main window's events; every other ending goes through TerminarAplicacao.
void Main();

// Stores the last user, writes the exit to the access register, closes the
// data files and every window, and ends the process. A call made while the
// shutdown is already running (a window's close handler) returns at once
// and leaves the ending to the first one.
void TerminarAplicacao();

// Opens the data files again after maintenance replaced or compacted them.
// Files that cannot be opened (a newer version, a structure step failing)
// end the program after the opening's own message, as a failed start does.
void ReabrirBasesDados();

// The process's last step, replaceable so that tests can drive the start
// to an ending: the replacement must not return (a test throws). Returns
// the one it replaces; an empty one brings back the real exit.
using FimProcesso = std::function<void()>;
FimProcesso setFimProcesso(FimProcesso fim);

// The one-time notice that the minimum calving interval is now in days.
void AvisoIntervaloPartos();

// Enables or disables the main window's commands (its actions and widgets,
// found by name) from the rights of the user's profile in `Perfis1`.
// Nothing while the users file is closed.
void AplicarPermissoes();

}  // namespace Arranque
