/*
 * Turns a window's pixels into a QImage. CapturarFormulario requests the full frame rectangle.
 * CapturarJanela copies from the screen at the frame's position when the frame differs from the
 * client geometry. Otherwise, or when there is no screen or the copy is null, it renders the
 * widget itself.
 */
#include "controls/capture/Mod_CapTurePrint.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Mod_CapTurePrint {

QImage CapturarFormulario(QWidget* janela)
{
    const QRect fora = janela->frameGeometry();
    return CapturarJanela(janela, false, 0, 0, fora.width(), fora.height());
}

QImage CapturarJanela(QWidget* janela, bool cliente, int esquerda, int topo, int largura, int altura)
{
    const QRect fora = janela->frameGeometry();
    const bool temMoldura = fora != janela->geometry();
    if (!cliente && temMoldura) {
        if (QScreen* ecra = janela->screen()) {
            const QPixmap copia = ecra->grabWindow(0, fora.x() + esquerda, fora.y() + topo, largura, altura);
            if (!copia.isNull())
                return CriarImagem(copia);
        }
    }
    // Here the offsets are taken from the widget's own area, not its frame.
    return CriarImagem(janela->grab(QRect(esquerda, topo, largura, altura)));
}

QImage CriarImagem(const QPixmap& bitmap)
{
    return bitmap.toImage();
}

}  // namespace Mod_CapTurePrint
