#pragma once
// The pictures of the main window and the about box, drawn by the program.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace Imagens {

QIcon IconePrograma();
// A toolbar picture by its key in the image list ("prop", "vaca", ...).
QIcon IconeBarra(const QString& chave);
// The program's title drawn as a picture of that size; framed, in a ring.
QPixmap Titulo(const QSize& tamanho, int pontos, bool moldura);
// The small busy picture of the last-processing box.
QPixmap Ocupado(int lado);

}  // namespace Imagens
