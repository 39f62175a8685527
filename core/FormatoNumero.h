#pragma once
// Writes a number with a format picture as the listings, the grids and the
// postal codes show it: "0" a digit always written, "#" a digit written only
// when the number has it, "." the decimal separator and "," between digit
// places the thousands grouping (both the locale's), anything else literal.
// "####-###" writes a postal code: 4700123 -> "4700-123", 123 -> "-123",
// 0 -> "-".
// A picture of sections split by ";" gives positive numbers the first,
// negative ones the second (written without their minus sign, which the
// section may carry as a literal), zero the third and null the fourth
// (its literals only); a section left out falls back to the first (for
// null, to an empty text) and an empty one writes nothing. "0.000;0.000;#;#" writes 1.5 and -1.5 both as
// "1,500" and zero and null as nothing.

#include <QLocale>
#include <QString>
#include <QVariant>

namespace FormatoNumero {

// Null (or an invalid value) gives an empty text unless a fourth section
// says otherwise; a text that is not a
// number is given back as it is; an empty picture writes the number plainly.
// Halves round away from zero, as the format pictures always have.
QString Formatar(const QVariant& valor, const QString& formato, const QLocale& locale = QLocale());

}  // namespace FormatoNumero
