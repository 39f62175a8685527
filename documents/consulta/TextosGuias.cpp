/*
 * Each rule reads the field through Leitura's helpers and turns the result into the cell's text.
 */
#include "documents/consulta/TextosGuias.h"

#include "core/DateText.h"
#include "data/lookups/LeituraCampos.h"

namespace TextosGuias {

QString guardado(const QVariant& v)
{
    return Leitura::textoFormatado(v);
}

QString data(const QVariant& v)
{
    const QDate d = Leitura::data(v);
    return d.isValid() ? DateText::shortDate(d) : QString();
}

QString codigo(const QVariant& v, const std::array<const char*, 3>& palavras)
{
    const qint32 n = Leitura::longPorTexto(v);
    // The range check guards the array index, so a stored 3 or -1 gives an empty cell instead of
    // reading past the three words.
    return n >= 0 && n <= 2 ? QString::fromUtf8(palavras[n]) : QString();
}

QString certificado(const QVariant& numero, const QVariant& dt)
{
    // An empty part still leaves the blank: a number with no date gives the number followed by a
    // space.
    return guardado(numero) + " " + data(dt);
}

}  // namespace TextosGuias
