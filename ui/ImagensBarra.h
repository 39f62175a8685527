#pragma once
// The toolbars' pictures, by their key in the windows' image lists ("prop",
// "abrir", "filtrob1", ...), drawn from the style's standard pictures.

#include <QIcon>
#include <QString>
#include <QStyle>

namespace ui {

QIcon ImagemBarra(const QString& chave);

// The application style's standard picture, read from its files once per
// run: decoding them again took a third of a toolbar window's opening.
QIcon ImagemDoEstilo(QStyle::StandardPixmap figura);

}  // namespace ui
