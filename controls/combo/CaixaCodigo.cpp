#include "controls/combo/CaixaCodigo.h"

#include <QFocusEvent>
#include <QKeyEvent>

CaixaCodigo::CaixaCodigo(QWidget* parent) : QLineEdit(parent) {}

void CaixaCodigo::keyPressEvent(QKeyEvent* event)
{
    const QString texto = event->text();
    const bool tipoCaracter = !texto.isEmpty() && event->key() != Qt::Key_Delete;
    if (aceita_ && tipoCaracter && !aceita_(texto.front())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CaixaCodigo::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    acabouDeEntrar_ = event->reason() == Qt::MouseFocusReason;
    emit Entrou();
}

void CaixaCodigo::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    emit Saiu();
}

// A click that gives the focus would move the caret over the selection made
// on entering; the selection is made again once the click is done.
void CaixaCodigo::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (acabouDeEntrar_ && !hasSelectedText()) {
        acabouDeEntrar_ = false;
        emit Entrou();
    }
    acabouDeEntrar_ = false;
}
