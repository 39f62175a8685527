/*
 * Defines the one query the entry analysis reads. Ordering by origin, then ear tag, keeps lines
 * with the same origin together.
 */
#include "listings/entryexit/AnaliseEntradasSaidas.h"

namespace AnaliseEntradasSaidas {

listagens::ConsultaListagem Consulta()
{
    listagens::ConsultaListagem c(QStringLiteral("Livros AS L"));
    // nullif turns an empty exit holding into Null, so a line that never left has Null in both
    // SaiExploracao and Destino rather than empty text.
    c.Campos(QStringLiteral(
        "L.Auricular, L.EntExploracao, "
        "CASE WHEN substr(L.EntExploracao, 1, 2) = '00' THEN '<Outros>' ELSE substr(L.EntExploracao, 1, 2) END "
        "AS Origem, L.Sexo, L.Raca, nullif(L.SaiExploracao, '') AS SaiExploracao, "
        "nullif(substr(L.SaiExploracao, 1, 2), '') AS Destino"));
    c.Onde(QStringLiteral("L.EntDocumentoTipo = 253"));
    c.Ordem(QStringLiteral("Origem, L.Auricular"));
    return c;
}

}  // namespace AnaliseEntradasSaidas
