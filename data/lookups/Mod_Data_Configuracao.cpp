/*
 * Reads options through LerIni, from section Configuracao unless another is given, and turns their
 * text into numbers in two ways. numeroRegional parses with the system locale and fails when any
 * text is left over; other keys go through Numeros::LerNumero. Values that don't fit 16 bits fall
 * back to the key's default through integerOu. Nothing is kept between calls, so each function
 * reads the file each time.
 */
#include "data/lookups/Mod_Data_Configuracao.h"

#include "core/Numeros.h"
#include "core/Settings.h"

#include <QLocale>

#include <optional>

namespace Mod_Data {

namespace {

const QString kConfiguracao = QStringLiteral("Configuracao");

QString ler(const QString& chave, const QString& omissao, const QString& seccao = kConfiguracao)
{
    return LerIni(seccao, chave, omissao);
}

// The whole text as a number of the user's regional settings.
std::optional<double> numeroRegional(const QString& texto)
{
    bool ok = false;
    // Trimming first means surrounding spaces don't fail the parse. In a locale with a decimal
    // comma, "1,5" reads as 1.5.
    const double valor = QLocale::system().toDouble(texto.trimmed(), &ok);
    if (ok)
        return valor;
    return std::nullopt;
}

// A value out of the result's range falls back to the key's default: a
// hand-edited file must not stop the window that asks.
qint16 integerOu(double valor, qint16 omissao)
{
    return Numeros::ArredondarInteger(valor).value_or(omissao);
}

qint16 integerRegionalOuZero(const QString& texto)
{
    const std::optional<double> valor = numeroRegional(texto);
    return valor ? integerOu(*valor, 0) : 0;
}

}  // namespace

qint16 ConsanguinidadeTodosParques()
{
    return integerRegionalOuZero(ler(QStringLiteral("VerSangueL"), QStringLiteral("0")));
}

qint16 GeracoesConsanguinidade()
{
    // VerSangue at 0 turns the check off whatever VerSangueN holds.
    if (Numeros::LerNumero(ler(QStringLiteral("VerSangue"), QStringLiteral("0"))) == 0)
        return 0;
    const QString geracoes = ler(QStringLiteral("VerSangueN"), QStringLiteral("4"));
    // Text that is not a regional number gives the default 4. A number that parses but overflows
    // 16 bits gives 0 instead, through integerRegionalOuZero.
    if (!numeroRegional(geracoes))
        return 4;
    return integerRegionalOuZero(geracoes);
}

qint16 CopiasGuiaSaida()
{
    constexpr qint16 omissao = 2;
    const QString texto = ler(QStringLiteral("Copias"), QStringLiteral("2"), QStringLiteral("DadosRemessa"));
    // The regional parse comes first; LerNumero is tried only when it fails.
    const double valor = numeroRegional(texto).value_or(Numeros::LerNumero(texto));
    const qint16 copias = integerOu(valor, omissao);
    // A zero count also falls back to 2, as an overflowing one does.
    return copias == 0 ? omissao : copias;
}

qint16 IdadeMinimaParir()
{
    return integerOu(Numeros::LerNumero(ler(QStringLiteral("IdadeParir"), QStringLiteral("15"))), 15);
}

bool RecusarPartosInvalidos()
{
    return Numeros::LerNumero(ler(QStringLiteral("PartosInvalidos"), QStringLiteral("1"))) != 0;
}

qint32 IntervaloEntrePartos()
{
    const double valor = Numeros::LerNumero(ler(QStringLiteral("IntervaloPartos"), QStringLiteral("280")));
    // Rounded to 32 bits; a value out of range gives 280.
    return Numeros::ArredondarLong(valor).value_or(280);
}

bool ManterNumeroCasa()
{
    return Numeros::LerNumero(ler(QStringLiteral("ManterNumCasa"), QStringLiteral("0"))) != 0;
}

qint16 ColunaDesaparecidos()
{
    // A value past 16 bits is one more value that names no column.
    return integerOu(Numeros::LerNumero(ler(QStringLiteral("LivrosColDesap"), QStringLiteral("1"))), -1);
}

bool ControloProducaoActivo()
{
    // Only exactly 1 turns it on; 2 or -1 count as off.
    return Numeros::LerNumero(ler(QStringLiteral("ControloProducao"), QStringLiteral("0"))) == 1;
}

}  // namespace Mod_Data
