/*
 * The program icon is drawn at 64 by 64 pixels; the busy picture reuses the style's reload icon at
 * the requested square size.
 */
#include "app/mainwindow/Imagens.h"

#include "ui/TitlePicture.h"

#include <QApplication>
#include <QStyle>

namespace Imagens {

QIcon IconePrograma()
{
    return QIcon(ui::titlePicture(QSize(64, 64), 14, true));
}

QPixmap Ocupado(int lado)
{
    return QApplication::style()->standardIcon(QStyle::SP_BrowserReload).pixmap(lado, lado);
}

}  // namespace Imagens
