/*
 * Checks the calf's tag and the dam's tag of a births row as they are typed. Both normalise the
 * text in place and accept a blank value. Refusals and questions are shown here in message boxes,
 * so each check only returns whether the value stands.
 */
#include "documents/guias255/LinhasNascimento255.h"

#include "core/DateText.h"
#include "core/Mod_Geral_Texto.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "data/lookups/Mod_Data_Partos.h"
#include "data/posting/LinhasDocumento.h"
#include "documents/guias253/LinhasSaida253.h"
#include "platform/msg/MsgBox.h"

namespace LinhasNascimento255 {

namespace {

using Mod_Geral::CrLf;

const QString TituloNaoExiste = QStringLiteral("Animal Não Existe");
const QString TituloFora = QStringLiteral("Vaca Fora da Exploração");

// Only Yes accepts; padrao chooses which button is the default.
bool assumir(const QString& texto, const QString& titulo, int padrao)
{
    return msg::MsgBox(texto + CrLf + CrLf + "Pretende assumir?", msg::YesNo | msg::Question | padrao, titulo)
           == msg::Answer::Yes;
}

// Always returns false, so callers can return its result directly.
bool recusar(const QString& texto, const QString& titulo)
{
    msg::MsgBox(texto, msg::OKOnly | msg::Exclamation, titulo);
    return false;
}

}  // namespace

QString NormalizarAuricular(const QString& texto)
{
    return LinhasSaida253::NormalizarAuricular(texto);
}

bool VerificarAnimalExistente(const QString& auricular, bool bMensagem)
{
    // The result is true whenever an animal has the tag, whether or not the message was shown.
    const Mod_Data::Recusa aviso = Mod_Data::AvisoAnimalExiste(auricular);
    if (aviso && bMensagem)
        msg::MsgBox(aviso->text, aviso->style, aviso->title);
    return aviso.has_value();
}

bool ValidarAuricular(QString& t, const QStringList& outras)
{
    t = NormalizarAuricular(t);
    if (t.isEmpty())
        return true;
    // The check digit's result is the starting point; a repetition within the declaration or an
    // existing animal then refuses it.
    bool aceite = LinhasSaida253::CheckDigitAssumido(t, true);
    if (LinhasSaida253::RepetidoNaGuia(t, outras))
        aceite = false;
    if (VerificarAnimalExistente(t, true))
        aceite = false;
    return aceite;
}

bool ValidarMae(QString& mae, qint32 proprietario, const QString& exploracao, const QDate& nascimento)
{
    mae = NormalizarAuricular(mae);
    if (mae.isEmpty())
        return true;
    // With PartosInvalidos set, a missing dam or one outside the holding is refused; otherwise the
    // user may assume it.
    const bool recusa = Mod_Data::RecusarPartosInvalidos();
    if (!VerificarAnimalExistente(mae, false)) {
        const QString texto = "O animal < " + mae + " > não existe" + CrLf + "no conjunto de explorações disponíveis...";
        return recusa ? recusar(texto, TituloNaoExiste) : assumir(texto, TituloNaoExiste, msg::DefaultButton1);
    }
    // A male is always refused, whatever the setting.
    if (Mod_Data::SexoDoAnimal(mae) == QLatin1String("M"))
        return recusar("O animal < " + mae + " > não pode ser a mãe" + CrLf + "uma vez que é um Macho...",
                       "Impossibilidade");
    // When the dam was in the holding on the birth date, ValidarParto decides; otherwise No is the
    // default of the question, unlike the missing-animal question.
    if (Mod_Data::AnimalEstavaNaExploracao(mae, proprietario, exploracao, nascimento))
        return Mod_Data::ValidarParto(mae, nascimento);
    const QString data = DateText::shortDate(nascimento);
    if (recusa)
        return recusar("O animal <" + mae + "> não estava na exploração em " + data + "...", TituloFora);
    return assumir("O animal <" + mae + "> não estava na" + CrLf + "exploração em " + data + "...", TituloFora,
                   msg::DefaultButton2);
}

QString TextoGuiaPosterior(const QString& dado)
{
    // Splits at the first '|': "12|253" gives "12 Mod.253".
    const qsizetype barra = dado.indexOf('|');
    return barra < 0 ? dado : dado.left(barra) + " Mod." + dado.mid(barra + 1);
}

}  // namespace LinhasNascimento255
