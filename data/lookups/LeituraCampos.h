#pragma once
// The ways a lookup turns a field's value into its result: a Null value
// gives the result's default.

#include <QString>
#include <QVariant>

namespace Leitura {

// The value as text; empty for Null.
QString textoFormatado(const QVariant& valor);

// The number at the start of the value's text (full stop as the decimal
// separator); 0 for Null and for text without a number.
double numeroPorTexto(const QVariant& valor);

// True only for a value, not Null, equal to 1.
bool marca(const QVariant& valor);

}  // namespace Leitura
