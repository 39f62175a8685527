/*
 * Keeps a window's place in twips so that it does not depend on screen density. Restaurar hands
 * the window's place, its screen's size and whether it can resize to the data layer, then applies
 * what comes back relative to the screen's top-left. Gravar stores the place with that top-left
 * taken off.
 */
#include "app/common/ui/LugarJanela.h"

#include "data/lookups/Mod_Data_Tamanhos.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace LugarJanela {

namespace {

QScreen* ecraDe(const QWidget* janela)
{
    // Falls back to the primary screen when the widget reports no screen of its own.
    return janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
}

// Places are kept in twips, whatever the screen's density.
double twipsPorPixel(const QWidget* janela)
{
    // There are 1440 twips to an inch, so at 96 logical dpi one pixel is 15 twips.
    return 1440.0 / ecraDe(janela)->logicalDotsPerInchX();
}

QRectF emTwips(const QRect& r, double escala)
{
    return QRectF(r.x() * escala, r.y() * escala, r.width() * escala, r.height() * escala);
}

bool redimensionavel(const QWidget* janela)
{
    // Equal minimum and maximum sizes mark the window as fixed-size for the data layer.
    return janela->minimumSize() != janela->maximumSize();
}

}  // namespace

void Restaurar(QWidget* janela)
{
    const double escala = twipsPorPixel(janela);
    const QRect ecra = ecraDe(janela)->geometry();
    const auto lugar = Mod_Data::RestaurarTamanhoJanela(
        janela->objectName(), emTwips(QRect(janela->pos(), janela->size()), escala),
        QSizeF(ecra.width() * escala, ecra.height() * escala), redimensionavel(janela));
    // With no place to restore, the window stays where it is.
    if (!lugar)
        return;
    // Twips go back to pixels around the screen's top-left; for example, 1500 twips at 15 twips
    // per pixel is 100 pixels.
    janela->move(ecra.topLeft() + QPoint(qRound(lugar->x() / escala), qRound(lugar->y() / escala)));
    janela->resize(qRound(lugar->width() / escala), qRound(lugar->height() / escala));
}

void Gravar(QWidget* janela)
{
    const double escala = twipsPorPixel(janela);
    const QRect ecra = ecraDe(janela)->geometry();
    // Minimised, maximised and full-screen windows report a place that is not their normal one, so
    // the data layer is told.
    const bool normal = !(janela->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    Mod_Data::GravarTamanhoJanela(janela->objectName(),
                                  emTwips(QRect(janela->pos() - ecra.topLeft(), janela->size()), escala), normal);
}

}  // namespace LugarJanela
