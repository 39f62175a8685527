/*
 * Counts the listing table's lines in age classes at the reference date and turns the count into
 * livestock units, using the program's three coefficients and the area read from a box. Also reads
 * a number from the start of free text.
 */
#include "listings/herd/CalculoEncabecamento.h"

#include "core/ProgramState.h"

#include <QLocale>
#include <QRegularExpression>

namespace CalculoEncabecamento {

Encabecamento::Resultado Calcular(const db::Database& DBase, const QString& tabela, const QDate& referencia,
                                  const QString& area)
{
    // The table is given the alias A. The two empty arguments add nothing to the count.
    const Encabecamento::Contagem contagem =
        Encabecamento::ContarClasses(DBase, tabela + QStringLiteral(" AS A"), {}, {}, referencia);
    return Encabecamento::Valores(contagem, Arranque::CoefEncabec0to6, Arranque::CoefEncabec6to24,
                                  Arranque::CoefEncabec24toN, Encabecamento::LerNumeroCaixa(area));
}

double NumeroNoInicio(const QString& texto)
{
    if (const std::optional<double> v = Encabecamento::LerNumeroCaixa(texto))
        return *v;
    // When the whole text is not a number, the leading signed number is taken, with either a dot
    // or a comma before its decimals. It is read the same way. Text with no leading digits, or a
    // match the reader rejects, gives 0.
    static const QRegularExpression inicio(QStringLiteral("^\\s*[+-]?\\d+(?:[.,]\\d*)?"));
    const QRegularExpressionMatch m = inicio.match(texto);
    if (!m.hasMatch())
        return 0;
    return Encabecamento::LerNumeroCaixa(m.captured(0).trimmed()).value_or(0);
}

}  // namespace CalculoEncabecamento
