/*
 * Saves and restores the owner and holding a window used last, through the user's section of the
 * settings file. Each window has its own pair of keys, made by adding a suffix to the window's
 * name.
 */
#include "documents/comum/UltimaExploracao.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/Numeros.h"
#include "core/ProgramState.h"
#include "core/Settings.h"

namespace UltimaExploracao {

namespace {

QString chaveProprietario(const QString& janela)
{
    return janela + QStringLiteral("_Proprietario");
}

QString chaveExploracao(const QString& janela)
{
    return janela + QStringLiteral("_Exploracao");
}

}  // namespace

void GravarProprietarioExploracao(const QString& janela, const ComboNum* proprietario, const ComboText* exploracao)
{
    GravarIni(Arranque::NomeUtilizador, chaveProprietario(janela), QString::number(proprietario->mValorNumero()));
    GravarIni(Arranque::NomeUtilizador, chaveExploracao(janela), exploracao->mValorCodigo());
}

void LerProprietarioExploracao(const QString& janela, ComboNum* proprietario, ComboText* exploracao)
{
    // A missing key reads as "0"; text that does not read as a whole 32-bit number also ends as
    // owner 0.
    const QString numero = LerIni(Arranque::NomeUtilizador, chaveProprietario(janela), QStringLiteral("0"));
    proprietario->setmValorNumero(Numeros::ArredondarLong(Numeros::LerNumero(numero)).value_or(0));
    // The holding is set only after the owner, since setting the owner fills the list of holdings
    // it is chosen from.
    exploracao->setmValorCodigo(LerIni(Arranque::NomeUtilizador, chaveExploracao(janela), QString()));
}

}  // namespace UltimaExploracao
