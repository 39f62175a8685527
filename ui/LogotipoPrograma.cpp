/*
 * Draws the program title centred in a framed, white 151×57 image once and keeps it as PNG bytes
 * in a function-local static. LogotipoPrograma decodes a new QImage from those bytes on each call.
 */
#include "ui/LogotipoPrograma.h"

#include "core/ProgramState.h"

#include <QBuffer>
#include <QPainter>

namespace ui {

const QByteArray& LogotipoProgramaPng()
{
    static const QByteArray png = [] {
        QImage image(151, 57, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0x30, 0x50, 0x30), 2));
        painter.drawRect(image.rect().adjusted(1, 1, -2, -2));
        painter.setFont(QFont(QStringLiteral("Liberation Sans"), 24, QFont::Bold));
        // The title is read on the first call only; later calls reuse that drawing.
        painter.drawText(image.rect(), Qt::AlignCenter, Arranque::TituloPrograma());
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }();
    return png;
}

QImage LogotipoPrograma()
{
    return QImage::fromData(LogotipoProgramaPng(), "PNG");
}

}  // namespace ui
