/*
 * Helpers shared with the filter-builder library. They double apostrophes for quoted text and add
 * or remove one trailing path separator, treating "\" and "/" alike.
 */
#include "core/Partilhados.h"

#include <stdexcept>

namespace {

bool endsInSeparator(const QString& caminho)
{
    return caminho.endsWith(u'\\') || caminho.endsWith(u'/');
}

}  // namespace

namespace Mod_Geral {

QString DuplicarPlicas(const QVariant& valor)
{
    if (valor.isNull())
        throw std::invalid_argument("DuplicarPlicas: valor nulo");
    QString texto = valor.toString();
    // "O'Neil" becomes "O''Neil".
    return texto.replace(u'\'', QStringLiteral("''"));
}

}  // namespace Mod_Geral

namespace basFile {

QString AcrescentarBarra(const QString& caminho)
{
    if (endsInSeparator(caminho))
        return caminho;
    // "/" is used only for a path starting with "/": "/home/x" gives "/home/x/", while "C:\dados"
    // and the empty path get "\".
    return caminho + (caminho.startsWith(u'/') ? u'/' : u'\\');
}

QString RetirarBarra(const QString& caminho)
{
    // Only one separator goes: "C:\x\\" gives "C:\x\".
    return endsInSeparator(caminho) ? caminho.chopped(1) : caminho;
}

}  // namespace basFile
