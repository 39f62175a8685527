/*
 * Checks the check digit of Portuguese "PT" ear tags. AuricularValido lets every other tag pass
 * and hands PT tags to ValidarCDAuricular, which splits the tag after its prefix into a check
 * digit, a two-digit group and the rest, reads each through Numeros and compares the digit with
 * CalcularCD.
 */
#include "core/Mod_Geral_Auricular.h"

#include "core/Numeros.h"
#include "core/Settings.h"

namespace Mod_Geral {

namespace {

// At least the given number of digits, leading zeros after any minus sign.
QString zeroPadded(qint64 value, int width)
{
    // Pads the absolute value and puts the sign back in front: (7, 2) gives "07", (-5, 3) gives
    // "-005".
    const QString digits = QString::number(value < 0 ? -value : value).rightJustified(width, u'0');
    return value < 0 ? u'-' + digits : digits;
}

}  // namespace

bool ValidacaoCDActiva()
{
    return Numeros::LerNumero(LerIni(QStringLiteral("Configuracao"), QStringLiteral("ValidarCD"), QStringLiteral("1"))) != 0;
}

bool AuricularValido(const QString& auricular)
{
    if (auricular.left(2).toUpper() != u"PT")
        return true;
    return ValidarCDAuricular(auricular);
}

bool ValidarCDAuricular(const QString& auricular)
{
    qsizetype checkAt = 0;
    // The check digit is the character right after the prefix: 0-based index 3 in a 12-character
    // tag, index 2 in an 11-character one; the six-digit group is everything after the two-digit
    // group.
    if (auricular.size() == 12)
        checkAt = 3;
    else if (auricular.size() == 11)
        checkAt = 2;
    else
        return true;
    const auto digito = Numeros::ArredondarInteger(Numeros::LerNumero(auricular.mid(checkAt, 1)));
    const auto grupo2 = Numeros::ArredondarInteger(Numeros::LerNumero(auricular.mid(checkAt + 1, 2)));
    const auto grupo6 = Numeros::ArredondarLong(Numeros::LerNumero(auricular.mid(checkAt + 3)));
    // An empty optional means the text read outside the group's integer width, and the tag then
    // fails.
    if (!digito || !grupo2 || !grupo6)
        return false;
    return CalcularCD(*grupo2, *grupo6) == *digito;
}

qint16 CalcularCD(qint16 grupo2, qint32 grupo6)
{
    // The left(8) cuts a six-digit group that was longer than six digits; a minus sign counts as
    // digit 0 below.
    const QString joined = (zeroPadded(grupo2, 2) + zeroPadded(grupo6, 6)).left(8);
    int sum = 0;
    for (qsizetype i = 0; i < joined.size(); ++i) {
        const QChar c = joined[i];
        const int value = (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
        // Doubled products are added whole, not digit by digit: 12 and 345678 give "12345678", so
        // 1+4+3+8+5+12+7+16 = 56.
        sum += (i % 2 == 0) ? value : 2 * value;
    }
    // For 56 this gives (10 - 6) % 10 = 4; the outer % 10 turns a sum ending in 0 into 0 rather
    // than 10.
    return static_cast<qint16>((10 - sum % 10) % 10);
}

}  // namespace Mod_Geral
