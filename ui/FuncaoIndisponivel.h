#pragma once
// Windows that other parts of the program have not built yet open through
// this: the user is told so, in a box titled with the caption they chose.

#include <QString>

namespace ui {

// "Esta função ainda não está disponível.", titled with the caption.
void FuncaoIndisponivel(const QString& legenda);

}  // namespace ui
