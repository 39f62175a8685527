/*
 * Tells the user, in an information box under their caption, that the function is unavailable.
 */
#include "ui/FuncaoIndisponivel.h"

#include "platform/msg/MsgBox.h"

namespace ui {

void FuncaoIndisponivel(const QString& legenda)
{
    msg::MsgBox(QStringLiteral("Esta função ainda não está disponível."), msg::Information, legenda);
}

}  // namespace ui
