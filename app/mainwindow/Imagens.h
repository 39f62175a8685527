#pragma once
// The pictures of the main window, drawn by the program.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Imagens {

QIcon IconePrograma();
// The small busy picture of the last-processing box.
QPixmap Ocupado(int lado);

}  // namespace Imagens
