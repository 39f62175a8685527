#pragma once
// The program's own logo: its name in a frame. The listings print it in
// their footer, and it stands for the company logo when none is chosen.

#include <QByteArray>
#include <QImage>

namespace ui {

QImage LogotipoPrograma();
// The same picture as PNG data, drawn once.
const QByteArray& LogotipoProgramaPng();

}  // namespace ui
