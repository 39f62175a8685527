/*
 * Reads numbers from text without any locale. LerNumero strips blanks, sends "&H" and "&O" text to
 * readRadix, and sends the rest to readDecimal, where decimalPrefix picks out the leading number
 * for std::from_chars. ArredondarPar rounds halves to even; roundInto builds the checked integer
 * conversions on it, and IntervaloMedio averages day gaps with it.
 */
#include "core/Numeros.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Numeros {

namespace {

bool isIgnored(QChar c)
{
    // Only these three characters are skipped; a carriage return or any other character ends the
    // number, so "1\r" reads as 1.
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString withoutBlanks(const QString& texto)
{
    QString s;
    s.reserve(texto.size());
    for (const QChar c : texto) {
        if (!isIgnored(c))
            s.append(c);
    }
    return s;
}

int digitValue(QChar c)
{
    if (isDigit(c))
        return c.unicode() - u'0';
    const char16_t lower = c.toLower().unicode();
    // Hexadecimal letters count in either case; every other character gives -1 and stops
    // readRadix.
    return (lower >= u'a' && lower <= u'f') ? lower - u'a' + 10 : -1;
}

// Digits of the given base from the start of the text, as a double so that
// a long run never overflows.
double readRadix(QStringView digits, int base)
{
    double value = 0;
    for (const QChar c : digits) {
        const int d = digitValue(c);
        // Reading stops at the first character outside the base: "&H1G" reads 1, and "&O78" reads
        // 7.
        if (d < 0 || d >= base)
            break;
        // For "&HFF": 15, then 15 * 16 + 15 = 255.
        value = value * base + d;
    }
    return value;
}

qsizetype skipDigits(const QString& s, qsizetype i)
{
    while (i < s.size() && isDigit(s[i]))
        ++i;
    return i;
}

// The decimal number at the start of s, in the C locale's form for
// from_chars; empty when s does not begin with one.
std::string decimalPrefix(const QString& s, long& exponent, qsizetype& integerDigits)
{
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    const qsizetype intStart = i;
    i = skipDigits(s, i);
    // The integer digit count is kept to decide later whether an out-of-range result overflowed or
    // underflowed.
    integerDigits = i - intStart;
    qsizetype digits = integerDigits;
    if (i < s.size() && s[i] == u'.') {
        const qsizetype fracEnd = skipDigits(s, i + 1);
        digits += fracEnd - i - 1;
        i = fracEnd;
    }
    // A sign alone, a lone full stop or "-." has no digits and reads as 0.
    if (digits == 0)
        return {};
    qsizetype end = i;
    exponent = 0;
    if (i < s.size() && QStringLiteral("eEdD").contains(s[i])) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        const qsizetype expEnd = skipDigits(s, j);
        // The exponent is taken only when digits follow, so "1e" and "1e+" read as 1, because the
        // end stays before the letter.
        if (expEnd > j) {
            // At most nine exponent digits keep toLong in range; the slice excludes the sign, so
            // the sign is applied afterwards.
            exponent = s.mid(j, expEnd - j).left(9).toLong();
            if (s[i + 1] == u'-')
                exponent = -exponent;
            end = expEnd;
        }
    }
    std::string text = s.left(end).toStdString();
    for (char& c : text) {
        // std::from_chars knows only "e" as the exponent letter, so "D" is rewritten: "1.5D2"
        // becomes "1.5e2".
        if (c == 'd' || c == 'D')
            c = 'e';
    }
    // std::from_chars does not accept a leading "+".
    if (!text.empty() && text.front() == '+')
        text.erase(0, 1);
    return text;
}

double readDecimal(const QString& s)
{
    long exponent = 0;
    qsizetype integerDigits = 0;
    const std::string text = decimalPrefix(s, exponent, integerDigits);
    if (text.empty())
        return 0;
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large reads as infinity, too small as zero.
        const bool negative = text.front() == '-';
        // The integer digits plus the exponent tell the direction. "1e400" gives 1 + 400 > 0,
        // which is infinity, or minus infinity with "-". "0.5e-400" gives 1 - 400 <= 0, which is
        // 0.
        if (integerDigits + exponent > 0)
            return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return 0;
    }
    // Any other conversion error reads as 0.
    return result.ec == std::errc() ? value : 0;
}

template <typename T>
std::optional<T> roundInto(double valor)
{
    const double r = ArredondarPar(valor);
    // The comparison is made after rounding, in double: 32767.5 rounds to the even 32768, which is
    // outside qint16, so nothing is returned.
    if (!std::isfinite(r) || r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(r);
}

}  // namespace

double LerNumero(const QString& texto)
{
    const QString s = withoutBlanks(texto);
    // "&" followed by anything but H or O reads as 0, as does "&" alone. Blanks are already gone,
    // so "& H1F" reads as 31.
    if (s.startsWith(u'&')) {
        const QChar radix = s.size() > 1 ? s[1].toUpper() : QChar();
        if (radix == u'H')
            return readRadix(QStringView(s).mid(2), 16);
        if (radix == u'O')
            return readRadix(QStringView(s).mid(2), 8);
        return 0;
    }
    return readDecimal(s);
}

double ArredondarPar(double valor)
{
    // NaN and the infinities come back unchanged.
    if (!std::isfinite(valor))
        return valor;
    const double below = std::floor(valor);
    const double fraction = valor - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1;
    // Only exact halves reach this line: 2.5 has floor 2, even, which gives 2. -2.5 has floor -3,
    // and fmod(-3, 2) is -1, which gives -2.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

std::optional<qint16> ArredondarInteger(double valor)
{
    return roundInto<qint16>(valor);
}

std::optional<qint32> ArredondarLong(double valor)
{
    return roundInto<qint32>(valor);
}

qint32 IntervaloMedio(const std::vector<QDate>& datas)
{
    qint64 soma = 0;
    qint64 contagem = 0;
    for (size_t k = 1; k < datas.size(); ++k) {
        if (!datas[k - 1].isValid() || !datas[k].isValid())
            continue;
        // Only neighbouring entries are paired; an invalid date on either side skips that pair
        // only.
        const qint64 dias = datas[k - 1].daysTo(datas[k]);
        // Gaps of zero days or negative ones (dates out of order) add nothing and are not counted.
        if (dias > 0) {
            soma += dias;
            ++contagem;
        }
    }
    if (contagem == 0)
        return 0;
    // For 1, 11 and 22 January the gaps are 10 and 11, so 21 / 2 = 10.5 rounds to the even 10.
    return static_cast<qint32>(ArredondarPar(static_cast<double>(soma) / static_cast<double>(contagem)));
}

}  // namespace Numeros
