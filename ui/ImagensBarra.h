#pragma once
// The toolbars' pictures, by their key in the windows' image lists ("prop",
// "abrir", "filtrob1", ...), drawn from the style's standard pictures.

#include <QIcon>
#include <QString>

namespace ui {

QIcon ImagemBarra(const QString& chave);

}  // namespace ui
