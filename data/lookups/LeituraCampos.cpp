#include "data/lookups/LeituraCampos.h"

#include "core/Numeros.h"

namespace Leitura {

QString textoFormatado(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toString();
}

double numeroPorTexto(const QVariant& valor)
{
    return Numeros::LerNumero(textoFormatado(valor));
}

bool marca(const QVariant& valor)
{
    bool numero = false;
    const double n = valor.toDouble(&numero);
    return !valor.isNull() && numero && n == 1;
}

}  // namespace Leitura
