#pragma once
// The one way numbers kept or received as text are read, and the one way a
// value becomes an integer: the reading never depends on the locale (the
// decimal separator is always the full stop) and rounding sends halves to
// the even neighbour.

#include <QString>

#include <optional>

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

}  // namespace Numeros
