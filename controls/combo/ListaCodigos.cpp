#include "controls/combo/ListaCodigos.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QWheelEvent>

ListaCodigos::ListaCodigos(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Long lists (every postal code) open without measuring each row.
    auto* vista = new QListView(this);
    vista->setUniformItemSizes(true);
    setView(vista);
}

void ListaCodigos::setLocked(bool locked)
{
    locked_ = locked;
    lineEdit()->setReadOnly(locked);
}

void ListaCodigos::showPopup()
{
    if (locked_)
        return;
    emit AUsar();
    QComboBox::showPopup();
}

void ListaCodigos::focusInEvent(QFocusEvent* event)
{
    emit AUsar();
    QComboBox::focusInEvent(event);
}

void ListaCodigos::keyPressEvent(QKeyEvent* event)
{
    if (locked_ && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        event->accept();
        return;
    }
    emit AUsar();
    QComboBox::keyPressEvent(event);
}

void ListaCodigos::wheelEvent(QWheelEvent* event)
{
    if (locked_) {
        event->accept();
        return;
    }
    QComboBox::wheelEvent(event);
}
