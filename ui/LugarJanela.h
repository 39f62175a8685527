#pragma once
// A window's place per user (see Mod_Data::RestaurarTamanhoJanela): the
// windows call Restaurar when they load, before they show, and Gravar when
// they close. The window's object name names its row.

class QDialog;
class QRect;
class QWidget;

namespace LugarJanela {

// Moves the window to its stored place (a resizable one also takes its
// stored size), or centres it on its screen. The place is judged with the
// size the window will be shown at: a window laid out in code is sized from
// its layout first. db::Error passes.
void Restaurar(QWidget* janela);
// The same on a screen of that geometry.
void Restaurar(QWidget* janela, const QRect& ecra);
// Centres the window on its screen with the size it will be shown at, for
// a window that keeps no place of its own.
void Centrar(QWidget* janela);
// Stores the place of a window in its normal state, best effort (see
// Mod_Data::GravarTamanhoJanela): a busy users file never stops a close.
void Gravar(QWidget* janela);
// Stores the dialog's place each time it closes, whichever way: its close
// box, Esc, or a button. A close event is only the close box's way out (Esc
// and the buttons end the dialog without one), so a place stored there is
// lost on every other way.
void GravarAoFechar(QDialog* janela);

}  // namespace LugarJanela
