#pragma once
// A mark that blinks on its own timer: the test waits for it to turn and
// turn back, instead of looking at it at fixed moments.

#include <QTest>
#include <QWidget>

// Whether the mark was seen changing and changing back by itself; false
// when it stood still for half a minute.
inline bool Pisca(const QWidget& marca)
{
    const bool antes = marca.isVisible();
    return QTest::qWaitFor([&] { return marca.isVisible() != antes; }, 30000)
           && QTest::qWaitFor([&] { return marca.isVisible() == antes; }, 30000);
}
