#pragma once
// Mouse buttons and shift state as the controls' forwarded events carry
// them: left 1, right 2, middle 4; shift 1, control 2, alt 4.

#include "ui/Twips.h"

#include <QMouseEvent>
#include <QWidget>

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

// Raises a control's forwarded mouse events (MouseDown, MouseMove, MouseUp,
// Click on a release inside the part that got the mouse, DblClick) for a
// mouse event of one of its parts, X and Y in twips of that part.
template <typename Controlo>
void reencaminhar(Controlo* controlo, const QWidget* parte, const QMouseEvent* event)
{
    const int shift = teclas(event->modifiers());
    const double x = event->position().x() * Twips::porPixel;
    const double y = event->position().y() * Twips::porPixel;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        emit controlo->MouseDown(botao(event->button()), shift, x, y);
        break;
    case QEvent::MouseMove:
        emit controlo->MouseMove(botao(event->buttons()), shift, x, y);
        break;
    case QEvent::MouseButtonRelease:
        emit controlo->MouseUp(botao(event->button()), shift, x, y);
        if (parte->rect().contains(event->position().toPoint()))
            emit controlo->Click();
        break;
    case QEvent::MouseButtonDblClick:
        emit controlo->DblClick();
        break;
    default:
        break;
    }
}

}  // namespace EventosRato
