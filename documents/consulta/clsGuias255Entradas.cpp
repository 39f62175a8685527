/*
 * Builds the Mod.255 declarations grid's definition over every Guias255 row, with the owner's name
 * joined as Proprietario1. The window's filter fields name that same alias. The last column shows
 * Sim only when TipoB reads as 1.
 */
#include "documents/consulta/clsGuias255Entradas.h"

#include "data/lookups/LeituraCampos.h"
#include "documents/consulta/TextosGuias.h"

namespace {

// Numero, DtEmissao, Proprietario1, Exploracao, DtPeriodoInf,
// DtPeriodoSup, TipoB.
ModeloGuias::Definicao definicao255()
{
    using namespace TextosGuias;
    using C = const ModeloGuias::Campos&;
    // Modelo -B sorts by the comparison IFNULL(TipoB, 0) = 1. Ascending, the empty and 0 rows come
    // first and the -B declarations after them, matching the cell's own test.
    return {
        QStringLiteral("SELECT Guias255.*, Proprietarios.Nome AS Proprietario1"
                       " FROM Guias255 LEFT JOIN Proprietarios ON Guias255.Proprietario = Proprietarios.Numero"),
        QStringLiteral("Guias255"),
        {"Numero", "DtEmissao", "Proprietario1", "Exploracao", "DtPeriodoInf", "DtPeriodoSup", "TipoB"},
        {
            {"Número da Guia", [](C c) { return guardado(c[0]); }, "Guias255.Numero"},
            {"Dt.Emissão", [](C c) { return data(c[1]); }, "Guias255.DtEmissao"},
            {"Proprietário", [](C c) { return guardado(c[2]); }, "Guias255.Proprietario1 COLLATE PT"},
            {"Exploração", [](C c) { return guardado(c[3]); }, "Guias255.Exploracao COLLATE PT"},
            {"Início Período", [](C c) { return data(c[4]); }, "Guias255.DtPeriodoInf"},
            {"Final Período", [](C c) { return data(c[5]); }, "Guias255.DtPeriodoSup"},
            {"Modelo -B", [](C c) { return Leitura::longPorTexto(c[6]) == 1 ? QStringLiteral("Sim") : QString(); },
             "IFNULL(Guias255.TipoB, 0) = 1"},
        }};
}

}  // namespace

clsGuias255Entradas::clsGuias255Entradas(QObject* parent) : ModeloGuias(definicao255(), parent) {}
