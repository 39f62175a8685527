/*
 * Draws 13-pixel tick boxes: a grey outline, plus a two-pixel tick in the given colour when
 * ticked; the partial box fills its centre with translucent green instead.
 */
#include "ui/Vistos.h"

#include <QPainter>
#include <QPolygon>

namespace Vistos {

namespace {

QPixmap caixa(const QColor& cor, bool visto)
{
    QPixmap imagem(13, 13);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setPen(Qt::gray);
    // A one-pixel pen outlines 12 by 12 as 13 pixels, filling the picture exactly.
    p.drawRect(0, 0, 12, 12);
    if (visto) {
        p.setPen(QPen(cor, 2));
        p.drawPolyline(QPolygon({QPoint(3, 6), QPoint(5, 9), QPoint(10, 3)}));
    }
    return imagem;
}

}  // namespace

QPixmap Visto0()
{
    return caixa(Qt::black, false);
}

QPixmap Visto1()
{
    return caixa(QColor(0, 128, 0), true);
}

QPixmap Visto1L()
{
    return caixa(Qt::gray, true);
}

QPixmap Visto2()
{
    QPixmap imagem = caixa(Qt::black, false);
    QPainter p(&imagem);
    p.fillRect(3, 3, 7, 7, QColor(0, 128, 0, 140));
    return imagem;
}

}  // namespace Vistos
