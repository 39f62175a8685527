#pragma once
// The read kinds: the ways a lookup turns a field's value into its result.
// None depends on the locale: numbers are read with the full stop as the
// decimal separator and written without grouping, dates stay dates (the
// window formats them). A Null value gives the result's default.

#include <QDate>
#include <QString>
#include <QVariant>

namespace Leitura {

// Text, Null-tested: the value as text; empty for Null.
QString textoTestado(const QVariant& valor);

// Text, formatted: the value as text in the general format (numbers without
// grouping, a whole double without decimals); empty for Null.
QString textoFormatado(const QVariant& valor);

// Guarded text: the value as text, or the default when it has none.
QString textoGuardado(const QVariant& valor, const QString& omissao = QString());

// Guarded number: the value converted straight to a 32-bit integer (text
// only when it is wholly a number); the default for Null, for text that is
// no number and for a value out of range.
qint32 numeroGuardado(const QVariant& valor, qint32 omissao = 0);

// Number through text: the number at the start of the value's text; 0 for
// Null and for text without a number. The integer forms round halves to the
// even neighbour and give 0 out of their range.
double numeroPorTexto(const QVariant& valor);
qint16 integerPorTexto(const QVariant& valor);
qint32 longPorTexto(const QVariant& valor);

// Measure: a numeric value as it is, anything else through its text.
double medida(const QVariant& valor);

// Date text: the date part of a date value (a QDate or QDateTime, or text
// stored as a date); a null QDate for Null and for anything else.
QDate data(const QVariant& valor);

// Flag: true only for a value, not Null, equal to 1.
bool marca(const QVariant& valor);

}  // namespace Leitura
