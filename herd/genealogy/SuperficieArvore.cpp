/*
 * Keeps a copy of the last drawing and colours handed to Desenhar, and repaints them on every
 * paint event. The order is background, then the joining lines, then the sample lines, then the
 * legend text. All geometry arrives in twips and is divided by Twips::porPixel only at paint time.
 */
#include "herd/genealogy/SuperficieArvore.h"

#include "ui/Twips.h"

#include <QPainter>

namespace {

QLineF emPixels(const QLineF& l)
{
    // Both ends are divided by the same factor. If porPixel were 15, a line from (150,300) to
    // (300,300) twips would become (10,20)-(20,20) pixels.
    return QLineF(l.p1() / Twips::porPixel, l.p2() / Twips::porPixel);
}

}  // namespace

void SuperficieArvore::Desenhar(const DesenhoArvore::Desenho& desenho, const CoresArvore& cores)
{
    desenho_ = desenho;
    cores_ = cores;
    // update() only schedules a repaint, so several calls before the next paint give one repaint
    // of the latest drawing.
    update();
}

void SuperficieArvore::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The background colour is resolved against the widget's palette on each paint, so a palette
    // change shows at the next repaint.
    p.fillRect(rect(), cores_.CorFundo.cor(palette()));
    auto tracar = [&](const DesenhoArvore::Linha& l) {
        const CorGuardada cor = l.cor == DesenhoArvore::Cor::Ascendencia ? cores_.CorLinhaAscendencia
                                                                          : cores_.CorLinhaDescendencia;
        p.setPen(QPen(cor.cor(palette()), 2));
        p.drawLine(emPixels(l.linha));
    };
    for (const auto& l : desenho_.linhas)
        tracar(l);
    for (const auto& l : desenho_.amostras)
        tracar(l);
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics medida(font());
    for (const auto& t : desenho_.legenda)
        p.drawText(t.cantoSuperiorEsquerdo / Twips::porPixel + QPointF(0, medida.ascent()), t.texto);
}
