#include "app/mainwindow/Imagens.h"

#include "ui/TitlePicture.h"

#include <QApplication>
#include <QHash>
#include <QStyle>

namespace Imagens {

QIcon IconePrograma()
{
    return QIcon(ui::titlePicture(QSize(64, 64), 14, true));
}

QIcon IconeBarra(const QString& chave)
{
    static const QHash<QString, QStyle::StandardPixmap> figuras = {
        {"prop", QStyle::SP_DirHomeIcon},           {"dash", QStyle::SP_FileDialogDetailedView},
        {"vaca", QStyle::SP_FileDialogContentsView}, {"g255", QStyle::SP_FileIcon},
        {"g255b", QStyle::SP_FileLinkIcon},          {"g253e", QStyle::SP_ArrowForward},
        {"g253s", QStyle::SP_ArrowBack},             {"sair6", QStyle::SP_DialogCloseButton},
    };
    return QApplication::style()->standardIcon(figuras.value(chave, QStyle::SP_FileIcon));
}

QPixmap Ocupado(int lado)
{
    return QApplication::style()->standardIcon(QStyle::SP_BrowserReload).pixmap(lado, lado);
}

}  // namespace Imagens
