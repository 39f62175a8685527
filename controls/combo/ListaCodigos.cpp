/*
 * Builds the list box of the code-and-list boxes. The view uses uniform row sizes, and the box
 * never inserts typed text. A lock flag makes the line edit read-only and swallows popups, keys
 * and the wheel.
 */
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
    if (!locked_)
        QComboBox::showPopup();
}

void ListaCodigos::keyPressEvent(QKeyEvent* event)
{
    // Tab and Backtab still pass while locked, so the keyboard can move focus out of the box.
    if (locked_ && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        event->accept();
        return;
    }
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
