#pragma once
// A window's place per user (see Mod_Data::RestaurarTamanhoJanela): the
// windows call Restaurar when they load, before they show, and Gravar when
// they close. The window's object name names its row.

class QWidget;

namespace LugarJanela {

// Moves the window to its stored place (a resizable one also takes its
// stored size), or centres it on its screen. db::Error passes.
void Restaurar(QWidget* janela);
// Stores the place of a window in its normal state. db::Error passes.
void Gravar(QWidget* janela);

}  // namespace LugarJanela
