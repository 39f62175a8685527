/*
 * Paints the program title, centred and bold, on a transparent pixmap of the given size,
 * optionally inside a ring, all in one dark grey.
 */
#include "ui/TitlePicture.h"

#include "core/ProgramState.h"

#include <QPainter>

namespace ui {

QPixmap titlePicture(const QSize& size, int points, bool framed)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour(0x40, 0x40, 0x40);
    if (framed) {
        painter.setPen(QPen(colour, 3));
        // The ring is inset 3 pixels so that the 3-pixel pen stays inside the picture.
        painter.drawEllipse(QRectF(picture.rect()).adjusted(3, 3, -3, -3));
    }
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), points, QFont::Bold));
    painter.setPen(colour);
    painter.drawText(picture.rect(), Qt::AlignCenter, Arranque::TituloPrograma());
    return picture;
}

}  // namespace ui
