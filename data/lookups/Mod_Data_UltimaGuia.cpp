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
// Auricular), gathered in the order 253, 255, 376. A guide that lists the
// animal twice gives two equal rows: either is the same last guide. The
// lines lead (CROSS JOIN), found by their tag's index, each joined to its
// header.
QString documentos(const QString& condicao)
{
    return QStringLiteral(
               "SELECT l.Auricular AS Auricular, g.Numero AS Numero, g.DtSaida AS DtEmissao, 253 AS Tipo,"
               " 1 AS Ordem FROM Guias253L l CROSS JOIN Guias253 g ON g.Numero = l.Numero WHERE l.%1"
               " UNION ALL "
               "SELECT l.Auricular, g.Numero, g.DtEmissao, 255, 2"
               " FROM Guias255L l CROSS JOIN Guias255 g ON g.Numero = l.Numero WHERE l.%1"
               " UNION ALL "
               "SELECT Auricular, Numero, DtCarga, 376, 3 FROM Guias376 WHERE %1")
        .arg(condicao);
}

// The latest first: by date (a null date after every date), then by the
// order gathered, then by number.
const QString kOrdem = QStringLiteral("DtEmissao DESC, Ordem DESC, Numero COLLATE HXR_NOCASE DESC");

const QString kUltimaGuia = QStringLiteral("SELECT Numero, DtEmissao, Tipo FROM (%1) ORDER BY %2 LIMIT 1")
                                .arg(documentos(QStringLiteral("Auricular = ?1")), kOrdem);

// The documents of the tags from ?1 to ?2, the latest of each tag first.
const QString kDocumentosOrdenados =
    QStringLiteral("SELECT Auricular, Numero, Tipo, date(DtEmissao) AS Dt, row_number() OVER"
                   " (PARTITION BY Auricular COLLATE HXR_NOCASE ORDER BY %2) AS n FROM (%1)")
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
    // Only the animals whose fields differ are written: the journal, and
    // the time other workstations wait, stay small on a second run.
    const int comDocumento = ligacao.execute(
        QStringLiteral("UPDATE Animais SET UltimaGuia = u.Numero, UltimaGuiaTipo = u.Tipo, DtUltimaGuia = u.Dt"
                       " FROM (%1) u WHERE Animais.Auricular BETWEEN ?1 AND ?2 AND u.n = 1"
                       " AND Animais.Auricular = u.Auricular"
                       " AND (Animais.UltimaGuia COLLATE BINARY, Animais.UltimaGuiaTipo, Animais.DtUltimaGuia)"
                       " IS NOT (u.Numero, u.Tipo, u.Dt)")
            .arg(kDocumentosOrdenados),
        {de, ate});
    // Without any document: each kind looked up by the tag, stopping at the
    // first one found.
    const int semDocumento = ligacao.execute(
        QStringLiteral("UPDATE Animais SET UltimaGuia = '', UltimaGuiaTipo = 0, DtUltimaGuia = NULL"
                       " WHERE Auricular BETWEEN ?1 AND ?2"
                       " AND (UltimaGuia COLLATE BINARY, UltimaGuiaTipo, DtUltimaGuia) IS NOT ('', 0, NULL)"
                       " AND NOT EXISTS (%1)")
            .arg(documentos(QStringLiteral("Auricular = Animais.Auricular"))),
        {de, ate});
    return comDocumento + semDocumento;
}

}  // namespace Mod_Data
