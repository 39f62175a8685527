#pragma once
// A double-click as a widget gets it from the window system: press,
// release, a second press, the double-click, release. QTest's own sends
// the double-click alone.

#include <QTest>
#include <QWidget>

inline void duploClique(QWidget* w, QPoint sitio = QPoint())
{
    if (sitio.isNull())
        sitio = w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, {}, sitio);
    QTest::mousePress(w, Qt::LeftButton, {}, sitio);
    QTest::mouseDClick(w, Qt::LeftButton, {}, sitio);
    QTest::mouseRelease(w, Qt::LeftButton, {}, sitio);
}
