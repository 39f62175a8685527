/*
 * Paints each of the book grid's small pictures on the first call, keeps it in a function-local
 * static and returns a copy after that. The two line marks share one helper, which paints the
 * margin, then a frame and a field inset by one pixel each, and centres a bold 9-pixel letter in
 * the field.
 */
#include "book/window/ImagensLivro.h"

#include <QPainter>

namespace ImagensLivro {

namespace {

// 14 by 13 pixels: a light grey margin along the top and left, a frame and a
// field with a capital letter.
QPixmap marcaLinha(const QColor& margem, const QColor& moldura, const QColor& campo, const QColor& letra, QChar c)
{
    QPixmap p(14, 13);
    p.fill(margem);
    QPainter pintor(&p);
    pintor.fillRect(1, 1, 13, 12, moldura);
    pintor.fillRect(2, 2, 11, 10, campo);
    QFont f = pintor.font();
    f.setPixelSize(9);
    f.setBold(true);
    pintor.setFont(f);
    pintor.setPen(letra);
    pintor.drawText(QRect(2, 2, 11, 10), Qt::AlignCenter, QString(c));
    return p;
}

}  // namespace

QPixmap LinhaEliminada()
{
    static const QPixmap p = marcaLinha(QColor(0xC0, 0xC0, 0xC0), QColor(0, 0, 0x80), Qt::red, Qt::green, u'E');
    return p;
}

QPixmap LinhaAlterada()
{
    static const QPixmap p = marcaLinha(QColor(0xC0, 0xC0, 0xC0), Qt::red, Qt::yellow, Qt::blue, u'A');
    return p;
}

QPixmap CelulaAlterada()
{
    static const QPixmap p = [] {
        QPixmap q(16, 16);
        q.fill(Qt::transparent);
        QPainter pintor(&q);
        // Row y is filled from x = 12 + y with width 4 - y, so it is 4 pixels wide at y = 0 and 1
        // pixel at y = 3. Every run ends at the right edge, which draws the triangle.
        for (int y = 0; y < 4; ++y)
            pintor.fillRect(12 + y, y, 4 - y, 1, Qt::red);
        return q;
    }();
    return p;
}

}  // namespace ImagensLivro
