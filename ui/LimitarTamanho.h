#pragma once
// The size limiter that resizable windows set when they load: a minimum
// size in twips (turned into pixels) and, as the window's own rule says, no
// maximum, the screen's size, or a height held fixed at the minimum with the
// width up to the screen's. The limits are set again at every activation of
// the window (it may have moved to another screen meanwhile); the last call
// gives the limits that later activations set.

class QWidget;

namespace ui {

enum class LimiteMaximo { Nenhum, Ecra, AlturaFixa };

void LimitarTamanho(QWidget* janela, int larguraMinimaTwips, int alturaMinimaTwips,
                    LimiteMaximo maximo = LimiteMaximo::Nenhum);

}  // namespace ui
