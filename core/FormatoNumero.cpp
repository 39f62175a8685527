#include "core/FormatoNumero.h"

#include <cmath>

namespace FormatoNumero {

namespace {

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
    qsizetype next = digits.size();
    for (qsizetype k = places.size() - 1; k >= 0; --k) {
        if (next > 0)
            atPlace[k] = digits[--next];
        else if (p.whole[places[k]] == u'0')
            atPlace[k] = QStringLiteral("0");
    }
    if (next > 0)
        atPlace[0].prepend(digits.left(next));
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

// One section's picture applied to a number (its sign included).
QString umaSeccao(double numero, const QString& formato, const QLocale& locale)
{
    if (formato.isEmpty())
        return locale.toString(numero, 'g', 15);

    const Picture p = parse(formato);
    const double scale = std::pow(10.0, p.decimalPlaces);
    const double rounded = std::round(std::fabs(numero) * scale);
    QString digits = QString::number(rounded, 'f', 0);
    digits = digits.rightJustified(p.decimalPlaces + 1, u'0');
    QString whole = digits.left(digits.size() - p.decimalPlaces);
    const QString decimals = digits.right(p.decimalPlaces);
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
        for (qsizetype i = p.decimals.size() - 1; i >= 0 && p.decimals[i] == u'#' && dec[i] == u'0'; --i)
            end = i;
        dec.truncate(end);
        out += (dec.isEmpty() ? QString() : locale.decimalPoint()) + dec;
    }
    const bool negative = numero < 0 && rounded > 0;
    return negative ? QStringLiteral("-") + out : out;
}

}  // namespace

QString Formatar(const QVariant& valor, const QString& formato, const QLocale& locale)
{
    const QStringList seccoes = formato.split(u';');
    if (!valor.isValid() || valor.isNull())
        return seccoes.size() > 3 ? nulo(seccoes[3]) : QString();
    bool ok = false;
    const double numero = valor.toDouble(&ok);
    if (!ok || !std::isfinite(numero))
        return valor.toString();
    if (seccoes.size() == 1)
        return umaSeccao(numero, formato, locale);
    // An empty section of several writes nothing.
    auto com = [&](double n, const QString& seccao) { return seccao.isEmpty() ? QString() : umaSeccao(n, seccao, locale); };
    if (numero < 0)
        return com(-numero, seccoes[1]);
    if (numero == 0 && seccoes.size() > 2)
        return com(0, seccoes[2]);
    return com(numero, seccoes[0]);
}

}  // namespace FormatoNumero
