#include "data/lookups/Mod_Data_UltimaGuia.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/EscritaReservada.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Relogio.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

namespace Mod_Data {

namespace {

// Every document of the tags that pass the condition %1 (on a column named
// Auricular), one row per document and tag (a guide that lists the animal
// twice counts once), gathered in the order 253, 255, 376.
QString documentos(const QString& condicao)
{
    return QStringLiteral(
               "SELECT l.Auricular AS Auricular, g.Numero AS Numero, Max(g.DtSaida) AS DtEmissao, 253 AS Tipo,"
               " 1 AS Ordem FROM Guias253 g JOIN Guias253L l ON g.Numero = l.Numero WHERE l.%1"
               " GROUP BY g.Numero, l.Auricular "
               "UNION ALL "
               "SELECT l.Auricular, g.Numero, Max(g.DtEmissao), 255, 2"
               " FROM Guias255 g JOIN Guias255L l ON g.Numero = l.Numero WHERE l.%1"
               " GROUP BY g.Numero, l.Auricular "
               "UNION ALL "
               "SELECT Auricular, Numero, DtCarga, 376, 3 FROM Guias376 WHERE %1")
        .arg(condicao);
}

// The latest first: by date (a null date after every date), then by the
// order gathered, then by number.
const QString kOrdem = QStringLiteral("DtEmissao DESC, Ordem DESC, Numero COLLATE HXR_NOCASE DESC");

const QString kUltimaGuia = QStringLiteral("SELECT Numero, DtEmissao, Tipo FROM (%1) ORDER BY %2 LIMIT 1")
                                .arg(documentos(QStringLiteral("Auricular = ?1")), kOrdem);

// Each animal of the range with its last guide, as GravarUltimaGuiaAnimal
// stores it; ?1 and ?2 bound the tags.
const QString kUltimasGuias =
    QStringLiteral("SELECT a.Auricular AS Auricular, Coalesce(u.Numero, '') AS UltimaGuia,"
                   " Coalesce(u.Tipo, 0) AS UltimaGuiaTipo, date(u.DtEmissao) AS DtUltimaGuia"
                   " FROM Animais a LEFT JOIN (SELECT Auricular, Numero, DtEmissao, Tipo, row_number() OVER"
                   " (PARTITION BY Auricular COLLATE HXR_NOCASE ORDER BY %2) AS n FROM (%1)) u"
                   " ON u.Auricular = a.Auricular COLLATE HXR_NOCASE AND u.n = 1 WHERE a.Auricular BETWEEN ?1 AND ?2")
        .arg(documentos(QStringLiteral("Auricular BETWEEN ?1 AND ?2")), kOrdem);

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

int GravarUltimasGuias(const QString& de, const QString& ate)
{
    db::Connection& ligacao = Arranque::DBase().connection();
    EscritaReservada::exigir(Arranque::DBase(), QStringLiteral("GravarUltimasGuias"));
    return ligacao.execute(
        QStringLiteral("UPDATE Animais SET UltimaGuia = u.UltimaGuia, UltimaGuiaTipo = u.UltimaGuiaTipo,"
                       " DtUltimaGuia = u.DtUltimaGuia FROM (%1) u WHERE Animais.Auricular = u.Auricular"
                       " AND (Animais.UltimaGuia IS NOT u.UltimaGuia COLLATE BINARY"
                       " OR Animais.UltimaGuiaTipo IS NOT u.UltimaGuiaTipo"
                       " OR Animais.DtUltimaGuia IS NOT u.DtUltimaGuia)")
            .arg(kUltimasGuias),
        {de, ate});
}

}  // namespace Mod_Data
