/*
 * Builds the Mod.376-B grid's definition: every Guias376 row with the owner's name joined as
 * Proprietario1, and ten fields read for each shown row. Each of the ten columns reads the field
 * at its own position. Names and codes sort with COLLATE PT. Dates, the number and Auricular sort
 * as stored.
 */
#include "documents/consulta/clsGuias376.h"

#include "documents/consulta/TextosGuias.h"

namespace {

// Numero, Proprietario1, Exploracao, DtComunicacao, DtMorte, Auricular,
// NumAlternativo, DtCarga, Matricula, CodINGA.
ModeloGuias::Definicao definicao376()
{
    using namespace TextosGuias;
    using C = const ModeloGuias::Campos&;
    // c[n] in each lambda is the n-th name in campos, so inserting a field shifts every later
    // index.
    return {
        QStringLiteral("SELECT Guias376.*, Proprietarios.Nome AS Proprietario1"
                       " FROM Guias376 LEFT JOIN Proprietarios ON Guias376.Proprietario = Proprietarios.Numero"),
        QStringLiteral("Guias376"),
        {"Numero", "Proprietario1", "Exploracao", "DtComunicacao", "DtMorte", "Auricular", "NumAlternativo",
         "DtCarga", "Matricula", "CodINGA"},
        {
            {"Número da Guia", [](C c) { return guardado(c[0]); }, "Guias376.Numero"},
            {"Proprietário", [](C c) { return guardado(c[1]); }, "Guias376.Proprietario1 COLLATE PT"},
            {"Exploração", [](C c) { return guardado(c[2]); }, "Guias376.Exploracao COLLATE PT"},
            {"Dt.Comunicação", [](C c) { return data(c[3]); }, "Guias376.DtComunicacao"},
            {"Dt.Morte", [](C c) { return data(c[4]); }, "Guias376.DtMorte"},
            {"Auricular", [](C c) { return guardado(c[5]); }, "Guias376.Auricular"},
            {"Id.Alternativo", [](C c) { return guardado(c[6]); }, "Guias376.NumAlternativo COLLATE PT"},
            {"Dt.Carga", [](C c) { return data(c[7]); }, "Guias376.DtCarga"},
            {"Viatura", [](C c) { return guardado(c[8]); }, "Guias376.Matricula COLLATE PT"},
            {"Cod.Telefónico", [](C c) { return guardado(c[9]); }, "Guias376.CodINGA COLLATE PT"},
        }};
}

}  // namespace

clsGuias376::clsGuias376(QObject* parent) : ModeloGuias(definicao376(), parent) {}
