#include "ui/LugarJanela.h"

#include "data/lookups/Mod_Data_Tamanhos.h"
#include "ui/TextosCabem.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace LugarJanela {

namespace {

QScreen* ecraDe(const QWidget* janela)
{
    return janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
}

// Places are kept in twips, whatever the screen's density.
double twipsPorPixel(const QWidget* janela)
{
    return 1440.0 / ecraDe(janela)->logicalDotsPerInchX();
}

QRectF emTwips(const QRect& r, double escala)
{
    return QRectF(r.x() * escala, r.y() * escala, r.width() * escala, r.height() * escala);
}

bool redimensionavel(const QWidget* janela)
{
    return janela->minimumSize() != janela->maximumSize();
}

// A window that was never resized takes its size from its layout (or its
// controls) only when it is first shown; until then it has Qt's starting
// size (100 × 30 for a dialog with an owner). Sizing it now as the show
// would gives the size it will be seen at; a window sized by its own code
// keeps that size, grown to what its layout needs.
void ajustarAoLayout(QWidget* janela)
{
    if (!janela->testAttribute(Qt::WA_Resized))
        janela->adjustSize();
    else if (QLayout* layout = janela->layout())
        layout->activate();
}

// Its captions are fitted to this system's fonts once the layout has
// placed them, and the layout then makes room for what grew.
void assentarTamanho(QWidget* janela)
{
    ajustarAoLayout(janela);
    ui::AlargarParaTextos(janela);
    ajustarAoLayout(janela);
}

// A window's place is that of its frame, as the screen's centre and the
// stored sizes take it. Before its first show a window does not know its
// frame; the program's windows all have the same one, so a shown window
// tells it.
QMargins moldura(const QWidget* janela)
{
    if (janela->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QWidget* medida = janela;
    if (!janela->isVisible()) {
        for (const QWidget* outra : QApplication::topLevelWidgets()) {
            const Qt::WindowType tipo = outra->windowType();
            if (outra->isVisible() && (tipo == Qt::Window || tipo == Qt::Dialog)
                && !(outra->windowFlags() & Qt::FramelessWindowHint)) {
                medida = outra;
                break;
            }
        }
    }
    const QRect exterior = medida->frameGeometry();
    const QRect interior = medida->geometry();
    return QMargins(interior.left() - exterior.left(), interior.top() - exterior.top(),
                    exterior.right() - interior.right(), exterior.bottom() - interior.bottom());
}

}  // namespace

void Restaurar(QWidget* janela)
{
    Restaurar(janela, ecraDe(janela)->geometry());
}

void Restaurar(QWidget* janela, const QRect& ecra)
{
    assentarTamanho(janela);
    const double escala = twipsPorPixel(janela);
    const QMargins margens = moldura(janela);
    const bool sizable = redimensionavel(janela);
    const auto lugar = Mod_Data::RestaurarTamanhoJanela(
        janela->objectName(), emTwips(QRect(janela->pos(), janela->size().grownBy(margens)), escala),
        QSizeF(ecra.width() * escala, ecra.height() * escala), sizable);
    if (!lugar)
        return;
    janela->move(ecra.topLeft() + QPoint(qRound(lugar->x() / escala), qRound(lugar->y() / escala)));
    if (sizable)
        janela->resize(QSize(qRound(lugar->width() / escala), qRound(lugar->height() / escala)).shrunkBy(margens));
}

void Centrar(QWidget* janela)
{
    assentarTamanho(janela);
    const QRect ecra = ecraDe(janela)->geometry();
    const QSize tamanho = janela->size().grownBy(moldura(janela));
    janela->move(ecra.x() + (ecra.width() - tamanho.width()) / 2, ecra.y() + (ecra.height() - tamanho.height()) / 2);
}

void Gravar(QWidget* janela)
{
    const double escala = twipsPorPixel(janela);
    const QRect ecra = ecraDe(janela)->geometry();
    const bool normal = !(janela->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    const QRect lugar(janela->pos() - ecra.topLeft(), janela->size().grownBy(moldura(janela)));
    Mod_Data::GravarTamanhoJanela(janela->objectName(), emTwips(lugar, escala), normal);
}

void GravarAoFechar(QDialog* janela)
{
    QObject::connect(janela, &QDialog::finished, janela, [janela] { Gravar(janela); });
}

}  // namespace LugarJanela
