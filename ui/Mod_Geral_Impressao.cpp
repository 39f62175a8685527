#include "ui/Mod_Geral_Impressao.h"

#include <cmath>

#include <QImage>

#include "core/Numeros.h"
#include "core/Settings.h"

namespace Mod_Geral {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kWrapAllowance = 5.0;  // mm kept free at the end of a line
const QString kLineBreak = QStringLiteral("\r\n");
constexpr double kMeasureSlack = 3.0;  // mm around the limit where a line is measured whole

double readMargin(const QString& chave)
{
    return Numeros::LerNumero(LerIni(QStringLiteral("Configuracao"), chave, QStringLiteral("00")));
}

double rightOrWidth(double direita, const prn::Printer& superficie)
{
    return direita == 0 ? superficie.ScaleWidth() : direita;
}

// The line of the result still being filled.
QString lastLine(const QString& result)
{
    const qsizetype breakAt = result.lastIndexOf(kLineBreak);
    return breakAt < 0 ? result : result.mid(breakAt + kLineBreak.size());
}

}  // namespace

void LerMargens(double& topo, double& esquerda)
{
    topo = readMargin(QStringLiteral("MargemTop"));
    esquerda = readMargin(QStringLiteral("MargemEsq"));
}

double PosicaoCentradaX(const QString& texto, double esquerda, double direita, const prn::Printer& superficie)
{
    return (esquerda + rightOrWidth(direita, superficie)) / 2 - superficie.TextWidth(texto) / 2;
}

double PosicaoCentradaY(const QString& texto, double topo, double fundo, const prn::Printer& superficie)
{
    return topo + (fundo - topo) / 2 - superficie.TextHeight(texto) / 2;
}

double PosicaoDireitaX(const QString& texto, double direita, const prn::Printer& superficie)
{
    return rightOrWidth(direita, superficie) - superficie.TextWidth(texto);
}

void DefinirModoFundo(prn::Printer& superficie, bool transparente)
{
    superficie.setFontTransparent(transparente);
}

void ImprimirTextoRodado(const QString& texto, double angulo, const QString& fonte, double tamanho, bool italico,
                         bool negrito, bool sublinhado, prn::Printer& impressora)
{
    const double dots = impressora.Resolution();
    prn::Font font;
    font.name = fonte;
    font.size = Numeros::ArredondarPar(tamanho * dots / kPointsPerInch) * kPointsPerInch / dots;
    font.bold = negrito;
    font.italic = italico;
    font.underline = sublinhado;
    impressora.PrintRotated(texto, font, Numeros::ArredondarPar(angulo * 10) / 10);
}

void AjustarImagem(const QImage& imagem, QRectF& caixa, bool centrar)
{
    const QSizeF size = prn::Printer::PictureSize(imagem);
    if (size.isEmpty())
        return;
    const double scale = std::min(caixa.width() / size.width(), caixa.height() / size.height());
    const QSizeF fitted = size * scale;
    if (centrar)
        caixa.translate((caixa.width() - fitted.width()) / 2, (caixa.height() - fitted.height()) / 2);
    caixa.setSize(fitted);
}

QString QuebrarTexto(const QString& texto, double largura, std::optional<double> larguraSeguinte,
                     const prn::Printer& impressora)
{
    QString rest = texto.endsWith(u' ') ? texto : texto + u' ';
    QString result;
    bool firstLine = true;
    // The line's width as the sum of its words' (each measured once per
    // font): only a word that ends near the limit has the whole line
    // measured, the slack covering the kerning across the blanks.
    double lineWords = 0;
    while (!rest.trimmed().isEmpty()) {
        const double limit = (firstLine ? largura : larguraSeguinte.value_or(largura)) - kWrapAllowance;
        const QString word = rest.left(rest.indexOf(u' ') + 1);
        const QString line = lastLine(result);
        // A word too wide for an empty line other than the first stays
        // there alone, so that the loop always ends.
        const bool mayBreak = firstLine || !line.trimmed().isEmpty();
        const double wordWidth = impressora.TextWidth(word);
        const double estimate = lineWords + wordWidth;
        const bool exact = word.contains(u'\n') || word.contains(u'\r') || line.contains(u'\n') ||
                           std::abs(estimate - limit) <= kMeasureSlack;
        if (mayBreak && (exact ? impressora.TextWidth(line + word) : estimate) > limit) {
            result = result.trimmed() + kLineBreak;
            firstLine = false;
            lineWords = 0;
            continue;
        }
        result += word;
        lineWords += wordWidth;
        rest.remove(0, word.size());
    }
    return result;
}

}  // namespace Mod_Geral
