#pragma once
// Creates a control of a window under the name the window knows it by, so
// that tests find it with findChild; the arguments before the parent go to
// the control's constructor (a caption, say).

#include <QRect>
#include <QWidget>

#include <utility>

namespace ui {

template <typename T, typename... Args>
T* named(QWidget* parent, const char* name, Args&&... args)
{
    T* control = new T(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// The same, at its place in the window's design.
template <typename T, typename... Args>
T* placed(QWidget* parent, const char* name, const QRect& place, Args&&... args)
{
    T* control = named<T>(parent, name, std::forward<Args>(args)...);
    control->setGeometry(place);
    return control;
}

}  // namespace ui
