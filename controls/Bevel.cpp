/*
 * Paints the Bevel control and re-raises its mouse input. The Tipo and Estilo setters store the
 * value and schedule a repaint. paintEvent asks the static DesenharLinhas for four strokes at one
 * unit per pixel and draws the visible ones in their palette roles. BackColor lives in the
 * palette's Button role, which the constructor makes the auto-filled background. Mouse events
 * carry EventosRato's button and shift codes with X and Y in pixels.
 */
#include "controls/Bevel.h"

#include "controls/EventosRato.h"

#include <QMouseEvent>
#include <QPainter>

using EventosRato::botao;
using EventosRato::teclas;

Bevel::Bevel(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

void Bevel::setTipo(int tipo)
{
    tipo_ = tipo;
    update();
}

void Bevel::setEstilo(int estilo)
{
    estilo_ = estilo;
    update();
}

QColor Bevel::BackColor() const
{
    return palette().color(QPalette::Button);
}

void Bevel::setBackColor(const QColor& cor)
{
    QPalette p = palette();
    p.setColor(QPalette::Button, cor);
    setPalette(p);
}

// Starts as a rule: a top line at y 0 plus a second line py below it, with both sides hidden.
// Caixa moves the second line to the bottom and shows the left and right edges. Any tipo other
// than Linha or Caixa keeps only the top line. Example: Caixa, Afundado, 100 by 20 with px=py=1
// gives top (0,0)-(100,0) Dark, bottom (0,19)-(100,19) Base, left (0,1)-(0,19) Dark and right
// (99,0)-(99,20) Base.
std::array<Bevel::Traco, 4> Bevel::DesenharLinhas(int tipo, int estilo, double largura, double altura, double px,
                                                  double py)
{
    const double w = largura;
    const double h = altura;
    std::array<Traco, 4> l;
    l[0] = {QLineF(0, 0, w, 0), QPalette::Dark, true};
    l[1] = {QLineF(0, py, w, py), QPalette::Base, true};
    l[2] = {QLineF(), QPalette::Dark, false};
    l[3] = {QLineF(), QPalette::Dark, false};
    if (tipo == Caixa) {
        l[1].linha = QLineF(0, h - py, w, h - py);
        l[2] = {QLineF(0, py, 0, h - py), l[0].cor, true};
        l[3] = {QLineF(w - px, 0, w - px, h), QPalette::Base, true};
    } else if (tipo != Linha) {
        l[1].visivel = false;
    }
    // A sunken edge puts Dark on the top and left and Base on the other two. A raised edge swaps
    // them. Any other estilo keeps the colours set above.
    if (estilo == Afundado || estilo == Elevado) {
        const QPalette::ColorRole escura = estilo == Afundado ? QPalette::Dark : QPalette::Base;
        const QPalette::ColorRole clara = estilo == Afundado ? QPalette::Base : QPalette::Dark;
        l[0].cor = escura;
        l[2].cor = escura;
        l[1].cor = clara;
        l[3].cor = clara;
    }
    return l;
}

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const Traco& l : DesenharLinhas(tipo_, estilo_, width(), height(), 1, 1)) {
        if (!l.visivel)
            continue;
        painter.setPen(QPen(palette().color(l.cor), 1));
        painter.drawLine(l.linha);
    }
}

void Bevel::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(botao(event->button()), teclas(event->modifiers()), event->position().x(), event->position().y());
}

void Bevel::mouseMoveEvent(QMouseEvent* event)
{
    // Move reports every held button, while press and release report only the button that changed.
    emit MouseMove(botao(event->buttons()), teclas(event->modifiers()), event->position().x(), event->position().y());
}

void Bevel::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(botao(event->button()), teclas(event->modifiers()), event->position().x(), event->position().y());
    // Click is raised only when the release lands inside the control, so dragging out and letting
    // go gives MouseUp alone.
    if (rect().contains(event->position().toPoint()))
        emit Click();
}

void Bevel::mouseDoubleClickEvent(QMouseEvent*)
{
    emit DblClick();
}
