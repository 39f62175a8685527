/*
 * Runs the holding check of Mod_Data for one ear tag and shows the refusal it returns, when asked
 * to.
 */
#include "documents/comum/AnimalDaExploracao.h"

#include "data/posting/LinhasDocumento.h"
#include "platform/msg/MsgBox.h"

namespace AnimalDaExploracao {

bool VerificarAnimal(const QString& auricular, qint32 proprietario, const QString& exploracao, bool bMensagem)
{
    const Mod_Data::Recusa aviso = Mod_Data::AvisoForaDaExploracao(auricular, proprietario, exploracao);
    // No refusal means accepted; bMensagem only decides whether a refusal is shown.
    if (aviso && bMensagem)
        msg::MsgBox(aviso->text, aviso->style, aviso->title);
    return !aviso;
}

}  // namespace AnimalDaExploracao
