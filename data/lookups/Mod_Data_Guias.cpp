#include "data/lookups/Mod_Data_Guias.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"

namespace Mod_Data {

namespace {

bool impressa(const QString& tabela, const QString& numero)
{
    const auto valor = Consulta::procurarCampo(tabela, {QStringLiteral("Numero")}, {numero}, QStringLiteral("Impressa"));
    return valor && Leitura::numeroPorTexto(*valor) == 1;
}

}  // namespace

bool GuiaImpressa253(const QString& numero)
{
    return impressa(QStringLiteral("Guias253"), numero);
}

bool GuiaImpressa255(const QString& numero)
{
    return impressa(QStringLiteral("Guias255"), numero);
}

}  // namespace Mod_Data
