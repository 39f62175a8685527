#include "data/lookups/Mod_Data_UltimaGuia.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Relogio.h"
#include "platform/db/Statement.h"

namespace Mod_Data {

namespace {

// One row per document (a guide that lists the animal twice counts once),
// gathered in the order 253, 255, 376; the latest first.
const QString kUltimaGuia = QStringLiteral(
    "SELECT Numero, DtEmissao, Tipo FROM ("
    "SELECT g.Numero AS Numero, Max(g.DtSaida) AS DtEmissao, 253 AS Tipo, 1 AS Ordem "
    "FROM Guias253 g JOIN Guias253L l ON g.Numero = l.Numero WHERE l.Auricular = ?1 GROUP BY g.Numero "
    "UNION ALL "
    "SELECT g.Numero, Max(g.DtEmissao), 255, 2 "
    "FROM Guias255 g JOIN Guias255L l ON g.Numero = l.Numero WHERE l.Auricular = ?1 GROUP BY g.Numero "
    "UNION ALL "
    "SELECT Numero, DtCarga, 376, 3 FROM Guias376 WHERE Auricular = ?1) "
    "ORDER BY DtEmissao DESC, Ordem DESC, Numero DESC LIMIT 1");

}  // namespace

DadosUltimaGuia ActualizarUltimaGuia(const QString& auricular, bool gravar)
{
    DadosUltimaGuia ultima;
    ultima.DtUltimaGuia = QDateTime(Relogio::Hoje(), QTime(0, 0));
    if (const auto linha = Consulta::primeiraLinha(kUltimaGuia, {auricular})) {
        ultima.UltimaGuia = Leitura::textoFormatado(linha->at(0));
        ultima.DtUltimaGuia = db::textToDateTime(Leitura::textoFormatado(linha->at(1)));
        ultima.UltimaGuiaTipo = Leitura::longPorTexto(linha->at(2));
    }
    if (gravar)
        GravarUltimaGuiaAnimal(auricular, ultima);
    return ultima;
}

}  // namespace Mod_Data
