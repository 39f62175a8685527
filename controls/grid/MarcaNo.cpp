/*
 * Draws an 11-pixel node mark in the palette's window-text colour: a square with a minus when
 * open, a plus when closed.
 */
#include "controls/grid/MarcaNo.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace grid {

QPixmap MarcaNo(bool aberto)
{
    QPixmap p(11, 11);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setPen(QGuiApplication::palette().color(QPalette::WindowText));
    pintor.drawRect(0, 0, 10, 10);
    pintor.drawLine(2, 5, 8, 5);
    if (!aberto)
        pintor.drawLine(5, 2, 5, 8);
    return p;
}

}  // namespace grid
