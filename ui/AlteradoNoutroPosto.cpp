/*
 * Asks, with No as the default button, whether to overwrite the record another workstation
 * changed, and returns true only for Yes.
 */
#include "ui/AlteradoNoutroPosto.h"

#include "platform/msg/MsgBox.h"

namespace ui {

bool SubstituirAlteracoes(const QString& registo)
{
    return msg::MsgBox(registo
                           + QStringLiteral(" foi alterado noutro posto de trabalho.\r\n\r\n"
                                            "Pretende substituir essas alterações?"),
                       msg::YesNo | msg::Question | msg::DefaultButton2, QStringLiteral("Registo Alterado"))
           == msg::Answer::Yes;
}

}  // namespace ui
