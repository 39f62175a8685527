/*
 * Thin wrappers over the animal-file and holding lookups, plus the retention check, which may ask
 * the user whether to take the animal all the same.
 */
#include "documents/guideadd/LinhasAdicionadas253.h"

#include "core/DateText.h"
#include "core/Mod_Geral_Texto.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/lookups/Mod_Data_Retencoes.h"
#include "data/lookups/Mod_Data_Situacoes.h"
#include "data/lookups/Relogio.h"
#include "documents/comum/AnimalDaExploracao.h"
#include "platform/msg/MsgBox.h"

namespace LinhasAdicionadas253 {

bool ExisteAnimalValido(const QString& auricular, bool bMensagem)
{
    return Mod_Data::AnimalValido(auricular, bMensagem);
}

bool AnimalNoEfectivo(const QString& auricular, qint32 proprietario, const QString& exploracao, bool bMensagem)
{
    return AnimalDaExploracao::VerificarAnimal(auricular, proprietario, exploracao, bMensagem);
}

bool VerificarRetencao(qint32 proprietario, const QString& auricular, const QDate& dtSaida, bool bPergunta)
{
    // The retention year is the year of the exit date, or of today when there is none.
    const QDate dia = dtSaida.isValid() ? dtSaida : Relogio::Hoje();
    const QDate fim = Mod_Data::FimRetencao(proprietario, auricular, qint16(dia.year()));
    // No end date, or one before the day, means no retention. An end on the exit date itself still
    // counts: ending on the 10th, leaving on the 10th, asks.
    if (!fim.isValid() || fim < dia)
        return true;
    // Without permission to ask, a retention refuses.
    if (!bPergunta)
        return false;
    using Mod_Geral::CrLf;
    // Quotes in the tag are doubled in the text. The default button is No, and only Yes takes the
    // animal.
    return msg::MsgBox("O animal < " + QString(auricular).replace("'", "''") + " > encontra-se em período" + CrLf
                           + "de retenção até " + DateText::shortDate(fim) + " pelo proprietário:" + CrLf
                           + Mod_Data::NomeDoProprietario(proprietario) + CrLf + CrLf + "Pretende assumir?",
                       msg::YesNo | msg::Information | msg::DefaultButton2, "Período de Retenção")
        == msg::Answer::Yes;
}

}  // namespace LinhasAdicionadas253
