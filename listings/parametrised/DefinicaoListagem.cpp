/*
 * Helpers on column names and formula text used by the definition and the emission: prefix tests
 * for special and formula columns, the number taken from "_Especial_n" or "_Formula_n", the
 * numeric value of a text's leading characters, and splitting a decimal count off after "|".
 */
#include "listings/parametrised/DefinicaoListagem.h"

#include <QRegularExpression>

#include <cmath>

namespace ListaParam {

namespace {

bool comPrefixo(const QString& campo, const QString& prefixo)
{
    // Case-insensitive, so "_formula_" also counts.
    return campo.startsWith(prefixo, Qt::CaseInsensitive);
}

}  // namespace

bool EEspecial(const QString& campo)
{
    return comPrefixo(campo, QStringLiteral("_Especial_"));
}

bool EFormula(const QString& campo)
{
    return comPrefixo(campo, QStringLiteral("_Formula_"));
}

int NumeroDe(const QString& campo)
{
    // One to nine digits, which always fits an int. "_Formula_" alone or "_Formula_x" gives 0 even
    // though EFormula accepts it.
    static const QRegularExpression nome(QStringLiteral("^_(Especial|Formula)_([0-9]{1,9})$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = nome.match(campo);
    return m.hasMatch() ? m.captured(2).toInt() : 0;
}

double ValorNumerico(const QString& texto)
{
    static const QRegularExpression inicio(QStringLiteral("^\\s*[-+]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)"));
    const auto m = inicio.match(texto);
    // " 12.5kg" gives 12.5, "-.5" gives -0.5, and "abc" gives 0. A comma is not read as a decimal
    // separator.
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0;
}

QString SepararDecimais(const QString& texto, int& decimais)
{
    decimais = 0;
    const int barra = texto.indexOf(u'|');
    if (barra < 0)
        return texto;
    // Rounded to nearest, so "{a}|2.6" gives 3 decimals; "x|" gives 0. Only the first "|" splits
    // the text.
    decimais = int(std::nearbyint(ValorNumerico(texto.mid(barra + 1))));
    return texto.left(barra);
}

}  // namespace ListaParam
