#pragma once
// Mouse buttons and shift state as the controls' forwarded events carry
// them: left 1, right 2, middle 4; shift 1, control 2, alt 4.

#include <Qt>

namespace EventosRato {

inline int botao(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
           | (buttons & Qt::MiddleButton ? 4 : 0);
}

inline int teclas(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
           | (modifiers & Qt::AltModifier ? 4 : 0);
}

}  // namespace EventosRato
