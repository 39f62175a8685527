/*
 * Builds the slaughterhouse window, keyed by a text code instead of a number. Its frame has code,
 * tax number and name, with no extra field, and its columns have no entry date. The query is the
 * shared exit query with destination kind 0 and G.DestinoMatadouro equal to the code.
 */
#include "listings/movements/fMatadouroMovimento.h"

#include "data/lookups/Mod_Data_Parceiros.h"
#include "listings/movements/SaidasParceiro.h"

namespace {

JanelaMovimentos::Descricao descricaoMatadouro()
{
    using listagens::Coluna;
    return {"fMatadouroMovimento",
            QStringLiteral("Análise de Movimentos para Matadouro"),
            QStringLiteral("Matadouro:"),
            {{"Codigo", QStringLiteral("Código:"), 0, false, true},
             {"Contribuinte", QStringLiteral("Contribuinte:")},
             {"Nome", QStringLiteral("Nome:"), 1}},
            {Coluna{"Guia", "Guia"}, Coluna{"DtSaida", QStringLiteral("Dt.Saída"), true},
             Coluna{"Auricular", "Auricular"}, Coluna{"PropOrigem", "Prop.Origem"},
             Coluna{"ExpOrigem", "Expl.Origem"}},
            QStringLiteral("Listagem de Movimentos para Matadouro")};
}

}  // namespace

fMatadouroMovimento::fMatadouroMovimento(QWidget* parent, prn::Printer& impressora)
    : JanelaMovimentos(parent, descricaoMatadouro(), impressora)
{
    ItensAnimalGuia();
    // The menu items read the origin cells written by SaidasParceiro::EscreverLinha.
    ItensProprietario(QStringLiteral("PropOrigem"), QStringLiteral("ExpOrigem"));
}

void fMatadouroMovimento::PreencherCabecalho()
{
    // CodMatadouro must be set before the window first fills; it is written as the code as it
    // stands.
    EscreverCampo("Codigo", CodMatadouro);
    EscreverCampo("Contribuinte", Mod_Data::ContribuinteDoMatadouro(CodMatadouro));
    EscreverCampo("Nome", Mod_Data::NomeDoMatadouro(CodMatadouro));
}

listagens::ConsultaListagem fMatadouroMovimento::Consulta(const listagens::IntervaloDias& dias) const
{
    // Kind 0 with the code matched against G.DestinoMatadouro selects this slaughterhouse's exits.
    return SaidasParceiro::Consulta(0, QStringLiteral("G.DestinoMatadouro = ?"), CodMatadouro, dias);
}

void fMatadouroMovimento::EscreverLinha(listagens::LinhaNova& linha, const listagens::CamposDaLinha& r) const
{
    SaidasParceiro::EscreverLinha(linha, r);
}

QString fMatadouroMovimento::ObsParceiro() const
{
    // With no extra field, the bracketed part of ObsNumerado is left out: "Matadouro: <code> -
    // <name>".
    return QStringLiteral("Matadouro: ") + TextoCampo("Codigo") + QStringLiteral(" - ") + TextoCampo("Nome");
}
