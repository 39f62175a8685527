/*
 * Builds the exit-guide grid's definition over the Sentido 1 rows. For the destination it joins
 * both a client's name and an owner's name on the same DestinoProp. SaiPara decides which of them
 * a row shows, so the three destination columns pick their text with porDestino and sort with a
 * matching CASE, which keeps the shown text and the order in step. The lambdas read fields by
 * their position in campos, so the two lists change together.
 */
#include "documents/consulta/clsGuias253Saidas.h"

#include "data/lookups/LeituraCampos.h"
#include "documents/consulta/TextosGuias.h"

namespace {

// The destination columns by SaiPara (empty as 0): the slaughterhouse's
// text, the client's, the own holding's.
QString porDestino(const QVariant& saiPara, const QString& matadouro, const QString& cliente, const QString& interna)
{
    // An empty SaiPara reads as 0 here, as IFNULL makes it in the sort. A SaiPara of 3 gives an
    // empty cell, as the CASE's ELSE gives ''.
    switch (Leitura::longPorTexto(saiPara)) {
    case 0:
        return matadouro;
    case 1:
        return cliente;
    case 2:
        return interna;
    default:
        return {};
    }
}

// Numero, SaiPara, Pais, Certificado, DtCertificado, NomePropOri,
// OrigemExp, DtSaida, NomeClienteDest, NomeProprietarioDest, DestinoExp,
// DestinoMatadouro.
ModeloGuias::Definicao definicaoSaidas()
{
    using namespace TextosGuias;
    using C = const ModeloGuias::Campos&;
    // %1, %2 and %3 are the sort expressions for the slaughterhouse, the client and the own
    // holding. '' keeps a column's blank rows together: Matadouro fills only %1, so every client
    // exit sorts as empty in that column.
    const QString destino = QStringLiteral("CASE IFNULL(Guias253.SaiPara, 0) WHEN 0 THEN %1 WHEN 1 THEN %2"
                                           " WHEN 2 THEN %3 ELSE '' END COLLATE PT");
    // Exp.Destino shows DestinoExp for both client and own-holding exits, and stays blank for
    // slaughterhouse exits.
    return {
        QStringLiteral("SELECT Guias253.*, Proprietarios.Nome AS NomePropOri, Clientes.Nome AS NomeClienteDest,"
                       " PropDestino.Nome AS NomeProprietarioDest"
                       " FROM ((Guias253 LEFT JOIN Proprietarios ON Guias253.OrigemProp = Proprietarios.Numero)"
                       " LEFT JOIN Clientes ON Guias253.DestinoProp = Clientes.Numero)"
                       " LEFT JOIN Proprietarios AS PropDestino ON Guias253.DestinoProp = PropDestino.Numero"
                       " WHERE Guias253.Sentido = 1"),
        QStringLiteral("Guias253"),
        {"Numero", "SaiPara", "Pais", "Certificado", "DtCertificado", "NomePropOri", "OrigemExp", "DtSaida",
         "NomeClienteDest", "NomeProprietarioDest", "DestinoExp", "DestinoMatadouro"},
        {
            {"Número da Guia", [](C c) { return guardado(c[0]); }, "Guias253.Numero"},
            {"Destino", [](C c) { return codigo(c[1], {"Matadouro", "Cliente", "Exploração Interna"}); },
             "IFNULL(Guias253.SaiPara, 0)"},
            {"País", [](C c) { return codigo(c[2], {"Portugal", "País Comunitário", "País Terceiro"}); },
             "IFNULL(Guias253.Pais, 0)"},
            {"Certificado", [](C c) { return certificado(c[3], c[4]); },
             "Guias253.Certificado COLLATE PT"},
            {"Prop.Origem", [](C c) { return guardado(c[5]); }, "Guias253.NomePropOri COLLATE PT"},
            {"Exp.Origem", [](C c) { return guardado(c[6]); }, "Guias253.OrigemExp COLLATE PT"},
            {"Data de Saída", [](C c) { return data(c[7]); }, "Guias253.DtSaida"},
            {"Prop.Destino", [](C c) { return porDestino(c[1], {}, guardado(c[8]), guardado(c[9])); },
             destino.arg("''", "Guias253.NomeClienteDest", "Guias253.NomeProprietarioDest")},
            {"Exp.Destino", [](C c) { return porDestino(c[1], {}, guardado(c[10]), guardado(c[10])); },
             destino.arg("''", "Guias253.DestinoExp", "Guias253.DestinoExp")},
            {"Matadouro", [](C c) { return porDestino(c[1], guardado(c[11]), {}, {}); },
             destino.arg("Guias253.DestinoMatadouro", "''", "''")},
        }};
}

}  // namespace

clsGuias253Saidas::clsGuias253Saidas(QObject* parent) : ModeloGuias(definicaoSaidas(), parent) {}
