#pragma once
// Creates a control of a window under the name the window knows it by, so
// that tests find it with findChild.

#include <QWidget>

#include <utility>

namespace maintenance {

template <typename T, typename... Args>
T* named(QWidget* parent, const char* name, Args&&... args)
{
    T* widget = new T(std::forward<Args>(args)..., parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace maintenance
