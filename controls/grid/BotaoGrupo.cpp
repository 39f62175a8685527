/*
 * Draws a grouping-bar button as a raised push-button bevel, with its text inset by one space
 * width. It resizes itself to its text, and forwards each mouse press, move and release as a
 * signal. Each signal carries the button and the event, so the grid can drag and drop it.
 */
#include "controls/grid/BotaoGrupo.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

BotaoGrupo::BotaoGrupo(int indice, const QString& texto, QWidget* parent)
    : QWidget(parent), indice_(indice), texto_(texto)
{
    setObjectName(QStringLiteral("picGrupo%1").arg(indice));
    setFocusPolicy(Qt::ClickFocus);
}

void BotaoGrupo::ajustar(int altura)
{
    const int espaco = fontMetrics().horizontalAdvance(u' ');
    const int largura = fontMetrics().horizontalAdvance(texto_);
    // The width only changes when the text is wider than the current width; then it becomes the
    // text plus a space on each side plus two pixels. For example, width 80, text 95 and space 4
    // give 105.
    resize(largura > width() ? largura + 2 * espaco + 2 : width(), altura);
}

void BotaoGrupo::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    QStyleOptionButton opcao;
    opcao.initFrom(this);
    opcao.state |= QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &opcao, &pintor, this);
    const int espaco = fontMetrics().horizontalAdvance(u' ');
    pintor.setPen(palette().color(QPalette::ButtonText));
    pintor.drawText(rect().adjusted(espaco, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texto_);
}

void BotaoGrupo::mousePressEvent(QMouseEvent* event)
{
    emit Premido(this, event);
}

void BotaoGrupo::mouseMoveEvent(QMouseEvent* event)
{
    emit Movido(this, event);
}

void BotaoGrupo::mouseReleaseEvent(QMouseEvent* event)
{
    emit Largado(this, event);
}
