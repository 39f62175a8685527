#pragma once
// The one way numbers kept or received as text are read, and the one way a
// value becomes an integer: the reading never depends on the locale (the
// decimal separator is always the full stop) and rounding sends halves to
// the even neighbour.

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace Numeros {

// Drops blanks, tabs and line feeds anywhere, then reads the longest number
// at the start: optional sign, digits, an optional full stop and digits, an
// optional exponent with E or D; or hexadecimal digits after "&H" and octal
// digits after "&O". Text without a number at its start reads as 0. A
// number too large for a double reads as plus or minus infinity.
double LerNumero(const QString& texto);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double ArredondarPar(double valor);

// Rounded as above into a 16-bit or a 32-bit integer; nothing when the value
// is not finite or falls outside that width.
std::optional<qint16> ArredondarInteger(double valor);
std::optional<qint32> ArredondarLong(double valor);

// The mean interval in days between consecutive calvings: the dates in
// ascending order, each paired with the one before it; a pair with an
// undated end or on the same day counts no interval. Rounded as above; 0
// without any interval.
qint32 IntervaloMedio(const std::vector<QDate>& datas);

}  // namespace Numeros
