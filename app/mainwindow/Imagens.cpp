#include "app/mainwindow/Imagens.h"

#include "app/common/ProgramState.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QStyle>

namespace Imagens {

QIcon IconePrograma()
{
    return QIcon(Titulo(QSize(64, 64), 14, true));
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

QPixmap Titulo(const QSize& tamanho, int pontos, bool moldura)
{
    QPixmap figura(tamanho);
    figura.fill(Qt::transparent);
    QPainter painter(&figura);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor cor(0x40, 0x40, 0x40);
    if (moldura) {
        painter.setPen(QPen(cor, 3));
        painter.drawEllipse(QRectF(figura.rect()).adjusted(3, 3, -3, -3));
    }
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), pontos, QFont::Bold));
    painter.setPen(cor);
    painter.drawText(figura.rect(), Qt::AlignCenter, Arranque::TituloPrograma());
    return figura;
}

QPixmap Ocupado(int lado)
{
    return QApplication::style()->standardIcon(QStyle::SP_BrowserReload).pixmap(lado, lado);
}

}  // namespace Imagens
