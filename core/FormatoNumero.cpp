/*
 * Writes numbers through format pictures and reads typed or shown numbers back. To write, Formatar
 * picks a section by sign and nullness, and umaSeccao parses it into a Picture. arredondado then
 * turns the absolute value into rounded digits scaled by the number of decimal places, and
 * fillWhole and the decimal loop pour those digits into the picture's places. To read, lido passes
 * the text to lerNumero, which tries the locale, then the locale after well-formed groups are
 * removed, then the C locale with a full stop. LerEscrito, LerMostrado and LerDigitado add bounds,
 * finiteness and the warning on top. The 15-significant-digit limit governs both the rounding and
 * Maximo.
 */
#include "core/FormatoNumero.h"

#include "core/Mod_Geral_Texto.h"
#include "platform/msg/MsgBox.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace FormatoNumero {

namespace {

// This limit sets the precision at which values are rounded through text and also the largest
// value a field accepts.
constexpr int digitosSignificativos = 15;

bool isPlace(QChar c)
{
    return c == u'0' || c == u'#';
}

// A picture split at its first full stop into the whole and the decimal part.
struct Picture {
    QString whole;
    QString decimals;
    bool hasPoint = false;
    bool grouped = false;
    int decimalPlaces = 0;
};

// For example, "#,##0.00" gives whole "###0" with grouped set, decimals "00" and 2 decimal places.
// A comma at either end of the whole part, as in ",0", stays literal.
Picture parse(const QString& formato)
{
    Picture p;
    const qsizetype point = formato.indexOf(u'.');
    p.hasPoint = point >= 0;
    p.whole = p.hasPoint ? formato.left(point) : formato;
    p.decimals = p.hasPoint ? formato.mid(point + 1) : QString();
    // A comma between digit places asks for grouping and is no literal.
    QString whole;
    for (qsizetype i = 0; i < p.whole.size(); ++i) {
        const QChar c = p.whole[i];
        if (c == u',' && i > 0 && isPlace(p.whole[i - 1]) && i + 1 < p.whole.size() && isPlace(p.whole[i + 1])) {
            p.grouped = true;
            continue;
        }
        whole.append(c);
    }
    p.whole = whole;
    for (const QChar c : p.decimals)
        p.decimalPlaces += isPlace(c) ? 1 : 0;
    return p;
}

// A separator goes wherever the digits remaining are a multiple of three: "1234567" with "." gives
// "1.234.567".
QString grouped(const QString& digits, const QString& separator)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.append(separator);
        out.append(digits[i]);
    }
    return out;
}

// The whole part's digits placed from the right into the picture's digit
// places; digits left over go where the first place is.
QString fillWhole(const Picture& p, const QString& digits, const QLocale& locale)
{
    QList<qsizetype> places;
    for (qsizetype i = 0; i < p.whole.size(); ++i) {
        if (isPlace(p.whole[i]))
            places.append(i);
    }
    if (places.isEmpty())
        return p.whole;
    QList<QString> atPlace(places.size());
    // The digits are dealt from the right. With "####-###", "4700123" fills every place and gives
    // "4700-123", while "123" fills only the last three and the empty "#" places give "-123". An
    // empty "0" place writes 0 instead, and extra digits pile onto the first place, so picture "0"
    // with "123" gives "123".
    qsizetype next = digits.size();
    for (qsizetype k = places.size() - 1; k >= 0; --k) {
        if (next > 0)
            atPlace[k] = digits[--next];
        else if (p.whole[places[k]] == u'0')
            atPlace[k] = QStringLiteral("0");
    }
    if (next > 0)
        atPlace[0].prepend(digits.left(next));
    // When grouping, all digits are joined and regrouped, so only the literals before the first
    // place and after the last one survive.
    if (p.grouped) {
        QString all;
        for (const QString& d : atPlace)
            all += d;
        return p.whole.left(places.first()) + grouped(all, locale.groupSeparator()) + p.whole.mid(places.last() + 1);
    }
    QString out;
    qsizetype k = 0;
    for (qsizetype i = 0; i < p.whole.size(); ++i) {
        if (k < places.size() && places[k] == i)
            out += atPlace[k++];
        else
            out.append(p.whole[i]);
    }
    return out;
}

// A null value's section: its literals, without digit places.
QString nulo(const QString& seccao)
{
    QString out;
    for (const QChar c : seccao) {
        if (!isPlace(c) && c != u'.' && c != u',')
            out.append(c);
    }
    return out;
}

// The digits of the number times 10^casas, rounded half away from zero on
// the number as written with 15 significant digits (1.005 is 1.005, not its
// binary neighbour below), without any product that could overflow.
QString arredondado(double positivo, int casas)
{
    // Worked example: 1.005 with 2 places gives e-form "1.00500000000000e+00" and mantissa
    // "100500000000000". The exponent is 0, so 3 digits are kept, giving "100"; the next digit is
    // 5, so the result rounds up to "101".
    const QString e = QString::number(positivo, 'e', digitosSignificativos - 1);
    const QString mantissa = e.left(1) + e.mid(2, digitosSignificativos - 1);
    const int expoente = e.mid(e.indexOf(u'e') + 1).toInt();
    const int manter = expoente + 1 + casas;
    // A number too small to reach the first kept position is zero. With manter 0, as for 0.006
    // with 2 places, the digits start empty, a 6 rounds them up to "1", and the result is 0.01.
    if (manter < 0)
        return QStringLiteral("0");
    // Past the mantissa only zeros remain: 1e20 with 0 places is 15 mantissa digits followed by 6
    // zeros.
    if (manter >= mantissa.size())
        return mantissa + QString(manter - mantissa.size(), u'0');
    QString digitos = mantissa.left(manter);
    if (mantissa[manter] >= u'5') {
        qsizetype i = digitos.size() - 1;
        for (; i >= 0 && digitos[i] == u'9'; --i)
            digitos[i] = u'0';
        // A carry through all nines adds a digit: 9.995 with 2 places goes from "999" to "1000".
        if (i < 0)
            digitos.prepend(u'1');
        else
            digitos[i] = QChar(digitos[i].unicode() + 1);
    }
    // Zero's mantissa is all zeros, so "000" is cut down to a single "0".
    while (digitos.size() > 1 && digitos[0] == u'0')
        digitos.remove(0, 1);
    return digitos.isEmpty() ? QStringLiteral("0") : digitos;
}

// One section's picture applied to a number (its sign included).
QString umaSeccao(double numero, const QString& formato, const QLocale& locale)
{
    // An empty picture writes the number with up to 15 significant digits in the locale's default
    // form.
    if (formato.isEmpty())
        return locale.toString(numero, 'g', 15);

    const Picture p = parse(formato);
    QString digits = arredondado(std::fabs(numero), p.decimalPlaces);
    // This test comes before the padding, so a negative value that rounds to zero loses its minus
    // sign: -0.004 with "0.00" writes 0,00 rather than -0,00.
    const bool naoZero = digits != u"0";
    // The padding guarantees at least one whole digit: "5" with 2 places becomes "005", so the
    // whole part is "0" and the decimals are "05".
    digits = digits.rightJustified(p.decimalPlaces + 1, u'0');
    QString whole = digits.left(digits.size() - p.decimalPlaces);
    const QString decimals = digits.right(p.decimalPlaces);
    // A zero whole part is left empty so that "#" places write nothing; any "0" places put it back
    // in fillWhole.
    if (whole == u"0")
        whole.clear();

    QString out = fillWhole(p, whole, locale);
    if (p.hasPoint) {
        QString dec;
        qsizetype k = 0;
        for (const QChar c : p.decimals) {
            if (isPlace(c))
                dec.append(decimals[k++]);
            else
                dec.append(c);
        }
        // "#" places at the end drop trailing zeros.
        qsizetype end = dec.size();
        // Trailing "#" places that hold zeros are cut: 1.5 with "0.0#" gives "50", which becomes
        // "5". If every decimal is cut, the decimal point is dropped too.
        for (qsizetype i = p.decimals.size() - 1; i >= 0 && p.decimals[i] == u'#' && dec[i] == u'0'; --i)
            end = i;
        dec.truncate(end);
        out += (dec.isEmpty() ? QString() : locale.decimalPoint()) + dec;
    }
    const bool negative = numero < 0 && naoZero;
    return negative ? QStringLiteral("-") + out : out;
}

// The whole part's group separators taken out when every group after the
// first has three digits ("1 234,5" -> "1234,5"); Qt refuses the grouping
// it does not write itself. Blanks stand for a no-break separator.
std::optional<QString> semGrupos(const QString& texto, const QLocale& locale)
{
    const QString grupo = locale.groupSeparator();
    // When the locale groups with a no-break space, typed ordinary spaces are turned into that
    // separator so they count as grouping.
    const bool espaco = grupo == QStringLiteral("\u00a0") || grupo == QStringLiteral("\u202f");
    QString t = texto;
    if (espaco)
        t.replace(u' ', grupo);
    const qsizetype ponto = t.indexOf(locale.decimalPoint());
    const QString inteira = ponto < 0 ? t : t.left(ponto);
    if (!inteira.contains(grupo))
        return std::nullopt;
    QStringList partes = inteira.split(grupo);
    // The sign is removed only from the copy used for the digit check; the text that is returned
    // keeps it.
    if (partes.first().startsWith(u'-') || partes.first().startsWith(u'+'))
        partes.first().remove(0, 1);
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const QString& g = partes[i];
        const bool digitos = std::all_of(g.begin(), g.end(), [](QChar c) { return c.isDigit(); });
        // "1 234,5" passes, with parts "1" and "234", but "12 34" fails because every part after
        // the first must have exactly three digits.
        if (!digitos || g.isEmpty() || g.size() > 3 || (i > 0 && g.size() != 3))
            return std::nullopt;
    }
    return t.remove(grupo);
}

std::optional<double> lerNumero(const QString& t, const QLocale& locale)
{
    bool ok = false;
    double n = locale.toDouble(t, &ok);
    if (!ok) {
        if (const auto limpo = semGrupos(t, locale))
            n = locale.toDouble(*limpo, &ok);
    }
    // This last try reads a full stop as the decimal point and refuses commas, so "1234.5" is
    // accepted while "1,234.5" and "1.234,5" are not.
    if (!ok && locale.decimalPoint() != u'.') {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        n = c.toDouble(t, &ok);
    }
    // An overflow gives infinity without ok: a number, too large.
    if (!ok && std::isinf(n))
        return n;
    return ok ? std::optional<double>(n) : std::nullopt;
}

bool palavraInfinita(const QString& t)
{
    return t.contains(QStringLiteral("inf"), Qt::CaseInsensitive) || t.contains(QStringLiteral("nan"), Qt::CaseInsensitive);
}

// The trimmed text's number; an overflow gives infinity.
std::optional<double> lido(const QString& texto, const QLocale& locale)
{
    const QString t = texto.trimmed();
    // Words such as "inf" or "nan" are refused before parsing, so an infinity can only come from
    // an overflow.
    if (t.isEmpty() || palavraInfinita(t))
        return std::nullopt;
    return lerNumero(t, locale);
}

}  // namespace

int CasasDecimais(const QString& formato)
{
    // Only the first section counts: "0.00;(0.000)" has 2 places.
    return parse(formato.section(u';', 0, 0)).decimalPlaces;
}

double Arredondar(double valor, int casas)
{
    if (!std::isfinite(valor))
        return valor;
    // The digits come back scaled by 10^casas: -2.675 with 2 places gives "268", then 2.68, and
    // finally -2.68.
    const double inteiro = arredondado(std::fabs(valor), casas).toDouble() / std::pow(10.0, casas);
    return valor < 0 ? -inteiro : inteiro;
}

QString Agrupado(double valor, int casas, const QLocale& locale)
{
    // With casas 2 the picture is "#,##0.00"; with 0 or fewer it is "#,##0".
    return Formatar(valor, casas > 0 ? QStringLiteral("#,##0.") + QString(casas, u'0') : QStringLiteral("#,##0"), locale);
}

QString ParaEditar(double valor, const QLocale& locale)
{
    QLocale l = locale;
    // The output has no group separators, so the first attempt in lerNumero reads the text back
    // unchanged.
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(valor, 'g', digitosSignificativos);
}

NumeroEscrito LerEscrito(const QString& texto, int casas, const QLocale& locale)
{
    const auto n = lido(texto, locale);
    if (!n)
        return {};
    // An overflow arrives here as infinity, which fails DentroDosLimites, so it is reported as out
    // of bounds rather than as no number.
    if (!DentroDosLimites(*n, casas))
        return {Leitura::ForaDosLimites, *n};
    return {Leitura::Numero, *n};
}

std::optional<double> LerMostrado(const QString& texto, const QLocale& locale)
{
    const auto n = lido(texto, locale);
    return n && std::isfinite(*n) ? n : std::nullopt;
}

std::optional<double> NumeroDoValor(const QVariant& valor, const QLocale& locale)
{
    // A string is read as shown text, while any other type goes through QVariant's own conversion.
    if (valor.metaType().id() == QMetaType::QString)
        return LerMostrado(valor.toString(), locale);
    bool ok = false;
    const double n = valor.toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

std::optional<double> LerDigitado(const QString& texto, int casas, const QLocale& locale)
{
    const NumeroEscrito n = LerEscrito(texto, casas, locale);
    if (n.leitura == Leitura::ForaDosLimites)
        AvisarForaDosLimites(casas, locale);
    return n.leitura == Leitura::Numero ? std::optional<double>(n.valor) : std::nullopt;
}

double Maximo(int casas)
{
    // For example, Maximo(3) is 10^12 - 0.001 = 999999999999.999, and Maximo(0) is 10^15 - 1.
    return std::pow(10.0, digitosSignificativos - casas) - std::pow(10.0, -casas);
}

bool DentroDosLimites(double valor, int casas)
{
    return std::isfinite(valor) && std::fabs(valor) <= Maximo(casas);
}

void AvisarForaDosLimites(int casas, const QLocale& locale)
{
    msg::MsgBox("O valor indicado é demasiado grande para este campo." + Mod_Geral::CrLf
                    + "O maior valor aceite é " + Agrupado(Maximo(casas), casas, locale) + ".",
                msg::OKOnly | msg::Exclamation, "Valor Inválido");
}

QString Formatar(const QVariant& valor, const QString& formato, const QLocale& locale)
{
    const QStringList seccoes = formato.split(u';');
    if (!valor.isValid() || valor.isNull())
        return seccoes.size() > 3 ? nulo(seccoes[3]) : QString();
    bool ok = false;
    const double numero = valor.toDouble(&ok);
    // A text that is not a number, or a non-finite value, is given back as QVariant's text.
    if (!ok || !std::isfinite(numero))
        return valor.toString();
    // With a single section, umaSeccao writes the minus sign itself.
    if (seccoes.size() == 1)
        return umaSeccao(numero, formato, locale);
    // An empty section of several writes nothing.
    auto com = [&](double n, const QString& seccao) { return seccao.isEmpty() ? QString() : umaSeccao(n, seccao, locale); };
    // The negative section receives the absolute value, so its own literals supply any sign:
    // "0;(0)" writes -5 as "(5)".
    if (numero < 0)
        return com(-numero, seccoes[1]);
    // Zero uses the third section only when it exists; otherwise it falls through to the first.
    if (numero == 0 && seccoes.size() > 2)
        return com(0, seccoes[2]);
    return com(numero, seccoes[0]);
}

}  // namespace FormatoNumero
