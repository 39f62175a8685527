#include "documents/guias253/NumeroGuia253.h"

#include "core/Numeros.h"

namespace NumeroGuia253 {

namespace {

const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVXYWZ");

}  // namespace

QString Inicial()
{
    return QStringLiteral("A000000");
}

std::optional<QString> Normalizar(const QString& texto)
{
    if (texto.isEmpty())
        return std::nullopt;
    const QChar letra = texto.at(0).toUpper();
    if (!letras.contains(letra))
        return std::nullopt;
    // A value past 32 bits (an exponent, say) is out of range like any other.
    const std::optional<qint32> n = Numeros::ArredondarLong(Numeros::LerNumero(texto.mid(1)));
    if (!n || *n < 1 || *n > 9999999)
        return std::nullopt;
    return letra + QString::number(*n).rightJustified(*n < 1000000 ? 6 : 7, QLatin1Char('0'));
}

}  // namespace NumeroGuia253
