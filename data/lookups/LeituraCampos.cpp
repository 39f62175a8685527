/*
 * Turns database values into texts, numbers, dates and flags without the locale. textoFormatado is
 * the common base: the numbers through text, textoGuardado and textoTestado all format through it.
 * numeroGuardado and medida instead take numeric types straight.
 */
#include "data/lookups/LeituraCampos.h"

#include "core/Numeros.h"
#include "platform/db/Statement.h"

#include <QDateTime>

#include <cmath>

namespace Leitura {

namespace {

// Bool counts as numeric, so true reads as 1 here; text, dates and Null do not.
bool numerico(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Gives exactly what textoFormatado gives.
QString textoTestado(const QVariant& valor)
{
    return textoFormatado(valor);
}

QString textoFormatado(const QVariant& valor)
{
    if (valor.isNull())
        return QString();
    if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float) {
        const double n = valor.toDouble();
        // A whole double below 1e15 is written as an integer: 3.0 gives "3", while 2.5 gives "2.5"
        // with up to 15 significant digits. NaN and infinities go through the 'g' form.
        if (std::isfinite(n) && n == std::trunc(n) && std::abs(n) < 1e15)
            return QString::number(static_cast<qint64>(n));
        return QString::number(n, 'g', 15);
    }
    return valor.toString();
}

QString textoGuardado(const QVariant& valor, const QString& omissao)
{
    return valor.isNull() ? omissao : textoFormatado(valor);
}

qint32 numeroGuardado(const QVariant& valor, qint32 omissao)
{
    if (valor.isNull())
        return omissao;
    double n = 0;
    if (numerico(valor)) {
        n = valor.toDouble();
    } else {
        bool ok = false;
        // The trimmed text must be a number as a whole: " 12 " gives 12, while "12a" gives the
        // default.
        n = valor.toString().trimmed().toDouble(&ok);
        if (!ok)
            return omissao;
    }
    // Rounding and the 32-bit range come from ArredondarLong; out of range gives the default.
    return Numeros::ArredondarLong(n).value_or(omissao);
}

double numeroPorTexto(const QVariant& valor)
{
    // The value goes through its formatted text, so a double 2.0 is read from "2".
    return Numeros::LerNumero(textoFormatado(valor));
}

qint16 integerPorTexto(const QVariant& valor)
{
    return Numeros::ArredondarInteger(numeroPorTexto(valor)).value_or(0);
}

qint32 longPorTexto(const QVariant& valor)
{
    return Numeros::ArredondarLong(numeroPorTexto(valor)).value_or(0);
}

double medida(const QVariant& valor)
{
    // Numeric values keep their full double precision, without the text round trip.
    return numerico(valor) ? valor.toDouble() : numeroPorTexto(valor);
}

QDate data(const QVariant& valor)
{
    if (valor.isNull())
        return QDate();
    if (valor.typeId() == QMetaType::QDate)
        return valor.toDate();
    if (valor.typeId() == QMetaType::QDateTime)
        return valor.toDateTime().date();
    // Only text goes through db::textToDate; any other type gives a null date.
    if (valor.typeId() != QMetaType::QString)
        return QDate();
    return db::textToDate(valor.toString());
}

bool marca(const QVariant& valor)
{
    bool numero = false;
    const double n = valor.toDouble(&numero);
    // 1, 1.0 and the text "1" give true; 2, Null and "x" give false.
    return !valor.isNull() && numero && n == 1;
}

}  // namespace Leitura
