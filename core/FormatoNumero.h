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

#include <optional>

namespace FormatoNumero {

// Null (or an invalid value) gives an empty text unless a fourth section
// says otherwise; a text that is not a
// number is given back as it is; an empty picture writes the number plainly.
// Halves round away from zero, as the format pictures always have.
QString Formatar(const QVariant& valor, const QString& formato, const QLocale& locale = QLocale());

// The decimal places of a picture's first section ("#,#0.000" -> 3).
int CasasDecimais(const QString& formato);

// A value rounded to `casas` decimals as a picture with that many writes
// it (half away from zero on the number as written).
double Arredondar(double valor, int casas);

// The "#,##0.00" form of papers and listings with `casas` decimals: every
// thousand grouped, 1 000 too (the locale's own writing leaves four digits
// whole).
QString Agrupado(double valor, int casas, const QLocale& locale = QLocale());

// A number as it is given to the user to edit: the locale's decimal
// separator, no grouping, every significant digit ("1234,5").
QString ParaEditar(double valor, const QLocale& locale = QLocale());

// A typed text read as one whole number: in the workstation's form (its
// decimal separator, thousands grouped or not), or with a full stop for
// decimals and no grouping. Anything else is no number: an empty text,
// "inf", "1.234,5" where the comma is the decimal separator, a number
// followed by other characters. A number beyond what a field shown with
// `casas` decimals keeps to its last digit (15 significant digits) is out
// of bounds; so is one too large for a double.
enum class Leitura { Numero, NaoNumero, ForaDosLimites };
struct NumeroEscrito {
    Leitura leitura = Leitura::NaoNumero;
    double valor = 0;
};
NumeroEscrito LerEscrito(const QString& texto, int casas, const QLocale& locale = QLocale());

// A shown or typed text read as LerEscrito reads it, without a field's
// bounds: "1 234,56" as Agrupado writes it too, which Qt's own reading
// refuses below five digits. Nothing when it is no finite number.
std::optional<double> LerMostrado(const QString& texto, const QLocale& locale = QLocale());

// A cell's or field's value as the number it shows: a number as it is, a
// text as LerMostrado reads it; nothing for anything else.
std::optional<double> NumeroDoValor(const QVariant& valor, const QLocale& locale = QLocale());

// A number typed into a field with `casas` decimals: its value, or nothing
// after the message of AvisarForaDosLimites when it is too large, or nothing
// without a word when it is no number.
std::optional<double> LerDigitado(const QString& texto, int casas, const QLocale& locale = QLocale());

// The largest value a field with `casas` decimals takes (999 999 999 999,999
// for three).
double Maximo(int casas);
// Whether a value is finite and within Maximo(casas) either side of zero.
bool DentroDosLimites(double valor, int casas);
// The message for a typed value beyond Maximo(casas), naming the limit.
void AvisarForaDosLimites(int casas, const QLocale& locale = QLocale());

}  // namespace FormatoNumero
