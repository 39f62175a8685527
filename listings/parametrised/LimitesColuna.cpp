/*
 * Checks and normalises limits typed in the columns grid, by the catalogue type name compared
 * without case. Date limits are read and printed again in short form. The three numeric types are
 * read as the listing displays numbers and printed again. Any other type's text comes back
 * untouched, untrimmed. LimitesDoTipo gives each type's default limits and whether it has a total
 * box.
 */
#include "listings/parametrised/LimitesColuna.h"

#include "core/DateText.h"
#include "core/FormatoNumero.h"

#include <cmath>
#include <limits>

namespace ListaParam {

namespace {

bool igual(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString NumeroCurto(double valor, const QLocale& local)
{
    QLocale l = local;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // max_digits10 is 17 for double, so 15 significant digits are printed, and 0.1+0.2 shows as
    // "0.3".
    return l.toString(valor, 'g', std::numeric_limits<double>::max_digits10 - 2);
}

std::optional<QString> ValidarLimite(const QString& tipo, const QString& texto, const QLocale& local)
{
    const QString t = texto.trimmed();
    if (igual(tipo, "dbDate")) {
        bool vazia = true;
        // The entry counts as blank when it holds no letter or digit, so "  /  /    " means no
        // limit.
        for (const QChar c : t)
            vazia = vazia && !c.isLetterOrNumber();
        if (vazia)
            return DateText::shortDate(QDate(1900, 1, 1));
        const QDate d = DateText::read(t);
        if (!d.isValid())
            return std::nullopt;
        return DateText::shortDate(d);
    }
    const bool inteiro16 = igual(tipo, "dbInteger");
    const bool inteiro32 = igual(tipo, "dbLong");
    if (!inteiro16 && !inteiro32 && !igual(tipo, "dbDouble"))
        return texto;
    // Grouped or not, as the listing shows numbers.
    const auto lido = FormatoNumero::LerMostrado(t, local);
    if (!lido)
        return std::nullopt;
    double v = *lido;
    // An integer above its type's range is replaced by the type's default upper limit rather than
    // clamped: 40000 for dbInteger becomes 32000.
    if (inteiro16 && v > 32767)
        v = 32000;
    if (inteiro32 && v > 2147483647.0)
        v = 999999999;
    // nearbyint follows the current rounding mode, by default half to even, so "2.5" is stored as
    // "2".
    if (inteiro16 || inteiro32)
        return QString::number(qint64(std::nearbyint(v)));
    return NumeroCurto(v, local);
}

LimitesPadrao LimitesDoTipo(const QString& tipo)
{
    if (igual(tipo, "dbDate"))
        return {DateText::shortDate(QDate(1900, 1, 1)), DateText::shortDate(QDate(9999, 1, 1)), false};
    if (igual(tipo, "dbInteger"))
        return {QStringLiteral("0"), QStringLiteral("32000"), true};
    if (igual(tipo, "dbLong") || igual(tipo, "dbDouble"))
        return {QStringLiteral("0"), QStringLiteral("999999999"), true};
    return {QString(), QStringLiteral("zzzzzzzzz"), false};
}

}  // namespace ListaParam
