/*
 * Builds the entry-guide grid's definition and hands it to ModeloGuias, which runs the query,
 * pages the rows and sorts by each column's order text. The query keeps only the Sentido 0 rows
 * and joins in the supplier's and the destination owner's names under aliases. The sort texts name
 * those aliases through the Guias253 subquery. Each lambda reads a field by its position in the
 * campos list, so the two lists must change together.
 */
#include "documents/consulta/clsGuias253Entradas.h"

#include "documents/consulta/TextosGuias.h"

namespace {

// Numero, Pais, Certificado, DtCertificado, NomePropOri, OrigemExp,
// DtSaida, NomePropDest, DestinoExp.
ModeloGuias::Definicao definicaoEntradas()
{
    using namespace TextosGuias;
    using C = const ModeloGuias::Campos&;
    // País sorts by IFNULL(Pais, 0), so an empty country sorts with Portugal, just as codigo reads
    // an empty field as 0.
    return {
        QStringLiteral("SELECT Guias253.*, Fornecedores.Nome AS NomePropOri, Proprietarios.Nome AS NomePropDest"
                       " FROM (Guias253 LEFT JOIN Fornecedores ON Guias253.OrigemProp = Fornecedores.Numero)"
                       " LEFT JOIN Proprietarios ON Guias253.DestinoProp = Proprietarios.Numero"
                       " WHERE Guias253.Sentido = 0"),
        QStringLiteral("Guias253"),
        {"Numero", "Pais", "Certificado", "DtCertificado", "NomePropOri", "OrigemExp", "DtSaida", "NomePropDest",
         "DestinoExp"},
        {
            {"Número da Guia", [](C c) { return guardado(c[0]); }, "Guias253.Numero"},
            {"País", [](C c) { return codigo(c[1], {"Portugal", "Comunidade", "Terceiro"}); },
             "IFNULL(Guias253.Pais, 0)"},
            {"Certificado", [](C c) { return certificado(c[2], c[3]); },
             "Guias253.Certificado COLLATE PT"},
            {"Prop.Origem", [](C c) { return guardado(c[4]); }, "Guias253.NomePropOri COLLATE PT"},
            {"Expl.Origem", [](C c) { return guardado(c[5]); }, "Guias253.OrigemExp COLLATE PT"},
            {"Data de Saída", [](C c) { return data(c[6]); }, "Guias253.DtSaida"},
            {"Prop.Destino", [](C c) { return guardado(c[7]); }, "Guias253.NomePropDest COLLATE PT"},
            {"Expl.Destino", [](C c) { return guardado(c[8]); }, "Guias253.DestinoExp COLLATE PT"},
        }};
}

}  // namespace

clsGuias253Entradas::clsGuias253Entradas(QObject* parent) : ModeloGuias(definicaoEntradas(), parent) {}
