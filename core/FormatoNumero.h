#pragma once
// Writes a number with a format picture as the listings, the grids and the
// postal codes show it: "0" a digit always written, "#" a digit written only
// when the number has it, "." the decimal separator and "," between digit
// places the thousands grouping (both the locale's), anything else literal.
// "####-###" writes a postal code: 4700123 -> "4700-123", 123 -> "-123",
// 0 -> "-".

#include <QLocale>
#include <QString>
#include <QVariant>

namespace FormatoNumero {

// Null (or an invalid value) gives an empty text; a text that is not a
// number is given back as it is; an empty picture writes the number plainly.
// Halves round away from zero, as the format pictures always have.
QString Formatar(const QVariant& valor, const QString& formato, const QLocale& locale = QLocale());

}  // namespace FormatoNumero
