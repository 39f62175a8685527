/*
 * Maps a toolbar key to one of the style's standard pictures, and caches each picture by figure in
 * a hash on a helper object owned by the application. Each picture is therefore built once per run
 * and freed together with the application.
 */
#include "ui/ImagensBarra.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QStyle>

namespace ui {

namespace {

// Kept on the application, so that the pictures go before it does.
struct ImagensGuardadas : QObject {
    QHash<int, QIcon> porFigura;
};

}  // namespace

QIcon ImagemBarra(const QString& chave)
{
    static const QHash<QString, QStyle::StandardPixmap> figuras = {
        {"prop", QStyle::SP_DirHomeIcon},
        {"dash", QStyle::SP_FileDialogDetailedView},
        {"vaca", QStyle::SP_FileDialogContentsView},
        {"g255", QStyle::SP_FileIcon},
        {"g255b", QStyle::SP_FileLinkIcon},
        {"g253e", QStyle::SP_ArrowForward},
        {"g253s", QStyle::SP_ArrowBack},
        {"sair6", QStyle::SP_DialogCloseButton},
        {"sair", QStyle::SP_DialogCloseButton},
        {"abrir", QStyle::SP_DialogOpenButton},
        {"imprimir", QStyle::SP_FileDialogListView},
        {"confimpressora", QStyle::SP_ComputerIcon},
        // The filter's picture without and with a condition in force.
        {"filtrob", QStyle::SP_FileDialogContentsView},
        {"filtrob1", QStyle::SP_DialogApplyButton},
    };
    // An unknown key gets the plain file picture.
    return ImagemDoEstilo(figuras.value(chave, QStyle::SP_FileIcon));
}

QIcon ImagemDoEstilo(QStyle::StandardPixmap figura)
{
    // QPointer reads as null once the application has deleted its children, so a later call builds
    // a new cache instead of using a freed one.
    static QPointer<ImagensGuardadas> guardadas;
    if (!guardadas) {
        guardadas = new ImagensGuardadas;
        guardadas->setParent(QCoreApplication::instance());
    }
    // operator[] inserts a null icon on first use, which the next line fills from the style; later
    // calls return the stored icon.
    QIcon& imagem = guardadas->porFigura[figura];
    if (imagem.isNull())
        imagem = QApplication::style()->standardIcon(figura);
    return imagem;
}

}  // namespace ui
