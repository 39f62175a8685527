/*
 * Sets up the Mod.376-B window with a single tab, which gets its grid model, filter fields and
 * listing title. The constructor keeps the grid as gSaidas and then calls Abrir.
 */
#include "documents/consulta/fConsultaGuias376.h"

#include "documents/consulta/clsGuias376.h"

namespace {

// The owner can be filtered by number (Proprietario) or by the joined name (Proprietario1). Both
// resolve through the Guias376 subquery.
Crivex1::FilterFields campos376()
{
    return {
        {"Número da Guia", "Guias376.Numero", "S", {}},
        {"Data de Comunicação", "Guias376.DtComunicacao", "D", {}},
        {"Número do Proprietário", "Guias376.Proprietario", "N", {}},
        {"Nome do Proprietário", "Guias376.Proprietario1", "S", {}},
        {"Marca de Exploração", "Guias376.Exploracao", "S", {}},
        {"Data da Morte", "Guias376.DtMorte", "D", {}},
        {"Data de Carga", "Guias376.DtCarga", "D", {}},
        {"Auricular", "Guias376.Auricular", "S", {}},
        {"Id.Alternativo", "Guias376.NumAlternativo", "S", {}},
        {"Cod.Telefónico", "Guias376.CodINGA", "S", {}},
    };
}

}  // namespace

fConsultaGuias376::fConsultaGuias376(QWidget* parent)
    : JanelaConsultaGuias("fConsultaGuias376", QStringLiteral("Consulta de Movimentos (Mod.376-B/DGV)"),
                          {{QStringLiteral("Mod.376-B/DGV - Recolha de Cadáveres (Mortos na Exploração)"), "gSaidas",
                            "FM1", "registos", QStringLiteral("Registos: "),
                            [](QObject* p) -> ModeloGuias* { return new clsGuias376(p); }, campos376,
                            QStringLiteral("Listagem de Mod.376-B/DGV (Rec.Cadáveres)"), 376}},
                          parent)
{
    // There is only one tab, so grelha(0) is its grid.
    gSaidas = grelha(0);
    Abrir();
}
