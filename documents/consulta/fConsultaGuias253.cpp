/*
 * Sets up the Mod.253 window with two tabs, entries and exits. Each tab gets a grid-model factory,
 * a filter field list and a listing title. JanelaConsultaGuias builds the tabs from that list. The
 * constructor then takes the two grids by index and calls Abrir after both pointers are set.
 */
#include "documents/consulta/fConsultaGuias253.h"

#include "documents/consulta/clsGuias253Entradas.h"
#include "documents/consulta/clsGuias253Saidas.h"

namespace {

// Shared by both tabs' country filter. Each entry is a stored code, a bar and its label, with the
// same codes the grids' País columns decode.
const QStringList kPaises = {"0|Portugal", "1|País Comunitário", "2|País Terceiro"};

// Entries filter the origin owner by number and offer Fornecedores as the choices, matching the
// entry query's join of OrigemProp to Fornecedores.
Crivex1::FilterFields camposEntradas()
{
    return {
        {"Número da Guia", "Guias253.Numero", "S", {}},
        {"País de Origem", "Guias253.Pais", "N", kPaises},
        {"Certificado/Guia Sanitária", "Guias253.Certificado", "S", {}},
        {"Proprietário de Origem", "Guias253.OrigemProp", "N", ListaNumeroNome("Fornecedores")},
        {"Exploração de Origem", "Guias253.OrigemExp", "S", {}},
        {"Data de Saída", "Guias253.DtSaida", "D", {}},
        {"Proprietário de Destino", "Guias253.destinoProp", "N", ListaNumeroNome("Proprietarios")},
        {"Exploração de Destino", "Guias253.DestinoExp", "S", {}},
    };
}

// Exits take the origin owner from Proprietarios. The destination owner is filtered by number
// alone, since the exit query joins DestinoProp to both Clientes and Proprietarios.
Crivex1::FilterFields camposSaidas()
{
    return {
        {"Número da Guia", "Guias253.Numero", "S", {}},
        {"Destino", "Guias253.SaiPara", "n", {"0|Matadouro", "1|Cliente Externo", "2|Exploração Interna"}},
        {"País de destino", "Guias253.Pais", "N", kPaises},
        {"Certificado/Guia Sanitária", "Guias253.Certificado", "S", {}},
        {"Proprietário de Origem", "Guias253.OrigemProp", "N", ListaNumeroNome("Proprietarios")},
        {"Exploração de Origem", "Guias253.OrigemExp", "S", {}},
        {"Data de Saída", "Guias253.DtSaida", "D", {}},
        {"Número do Proprietário de Destino", "Guias253.destinoProp", "N", {}},
        {"Exploração de Destino", "Guias253.DestinoExp", "S", {}},
        {"Código de Matadouro", "Guias253.DestinoMatadouro", "S", {}},
    };
}

}  // namespace

fConsultaGuias253::fConsultaGuias253(QWidget* parent)
    : JanelaConsultaGuias(
          "fConsultaGuias253", QStringLiteral("Consulta de Movimentos (Mod.253/DGV)"),
          {{QStringLiteral("Entradas de Animais"), "gEntradas", "FM1", "entradas", QStringLiteral("Entradas: "),
            [](QObject* p) -> ModeloGuias* { return new clsGuias253Entradas(p); }, camposEntradas,
            QStringLiteral("Listagem de Mod.253/DGV (Entradas)"), 253},
           {QStringLiteral("Saídas de Animais"), "gSaidas", "FM2", "saidas", QStringLiteral("Saidas: "),
            [](QObject* p) -> ModeloGuias* { return new clsGuias253Saidas(p); }, camposSaidas,
            QStringLiteral("Listagem de Mod.253/DGV (Saídas)"), 253}},
          parent)
{
    // grelha's index follows the order of the tab list above: 0 for entries, 1 for exits.
    gEntradas = grelha(0);
    gSaidas = grelha(1);
    Abrir();
}
