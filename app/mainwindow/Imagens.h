#pragma once
// The pictures of the main window, drawn by the program.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Imagens {

QIcon IconePrograma();
// A toolbar picture by its key in the image list ("prop", "vaca", ...).
QIcon IconeBarra(const QString& chave);
// The small busy picture of the last-processing box.
QPixmap Ocupado(int lado);

}  // namespace Imagens
