/*
 * Sets up the Mod.255 window with a single tab, whose grid model, filter fields and listing title
 * are handed to JanelaConsultaGuias. The constructor keeps the tab's grid and then calls Abrir.
 */
#include "documents/consulta/fConsultaGuias255.h"

#include "documents/consulta/clsGuias255Entradas.h"

namespace {

// Proprietario1 is the joined owner's name. It can be filtered because the condition runs over the
// grid's query as the Guias255 subquery.
Crivex1::FilterFields campos255()
{
    return {
        {"Número da Guia", "Guias255.Numero", "S", {}},
        {"Data de Emissão", "Guias255.DtEmissao", "D", {}},
        {"Número do Proprietário", "Guias255.Proprietario", "N", {}},
        {"Nome do Proprietário", "Guias255.Proprietario1", "S", {}},
        {"Exploração", "Guias255.Exploracao", "S", {}},
        {"Data de Início de Período", "Guias255.DtPeriodoInf", "D", {}},
        {"Data de Final de Período", "Guias255.DtPeriodoSup", "D", {}},
        {"Guia do Tipo -B", "Guias255.TipoB", "N", {"0|Não", "1|Sim"}},
    };
}

}  // namespace

fConsultaGuias255::fConsultaGuias255(QWidget* parent)
    : JanelaConsultaGuias("fConsultaGuias255", QStringLiteral("Consulta de Movimentos (Mod.255/DGV)"),
                          {{QStringLiteral("Nascimentos (Entradas) / Mortes, Desaparecimentos e Q.Brincos"),
                            "gEntradas", "FM1", "entradas", QStringLiteral("Entradas: "),
                            [](QObject* p) -> ModeloGuias* { return new clsGuias255Entradas(p); }, campos255,
                            QStringLiteral("Listagem de Mod.255/DGV (Nascimentos)"), 255}},
                          parent)
{
    gEntradas = grelha(0);
    Abrir();
}
