/*
 * Builds the client window. Its description uses the numbered fields with "Marca" in bold and
 * columns that include the entry date and the origin owner and holding. Its menu items read those
 * origin cells. The frame is filled from NumCliente, and the query asks SaidasParceiro for exits
 * of kind 1 whose destination owner is that client.
 */
#include "listings/movements/fClienteMovimento.h"

#include "data/lookups/Mod_Data_Parceiros.h"
#include "listings/movements/SaidasParceiro.h"

namespace {

JanelaMovimentos::Descricao descricaoCliente()
{
    using listagens::Coluna;
    return {"fClienteMovimento",
            QStringLiteral("Análise de Movimentos de Cliente"),
            QStringLiteral("Cliente:"),
            JanelaMovimentos::CamposNumerado("Marca", QStringLiteral("Marca:")),
            {Coluna{"Guia", "Guia"}, Coluna{"DtSaida", QStringLiteral("Dt.Saída"), true},
             Coluna{"DtEntrada", "Dt.Entrada", true}, Coluna{"Auricular", "Auricular"},
             Coluna{"PropOrigem", "Prop.Origem"}, Coluna{"ExpOrigem", "Expl.Origem"}},
            QStringLiteral("Listagem de Movimentos de Cliente")};
}

}  // namespace

fClienteMovimento::fClienteMovimento(QWidget* parent, prn::Printer& impressora)
    : JanelaMovimentos(parent, descricaoCliente(), impressora)
{
    ItensAnimalGuia();
    // These keys are the origin cells that SaidasParceiro::EscreverLinha fills.
    ItensProprietario(QStringLiteral("PropOrigem"), QStringLiteral("ExpOrigem"));
}

void fClienteMovimento::PreencherCabecalho()
{
    // NumCliente must be set before the window first fills, because both the frame and the query
    // read it.
    EscreverCampo("Numero", QString::number(NumCliente));
    EscreverCampo("Contribuinte", Mod_Data::ContribuinteDoCliente(NumCliente));
    EscreverCampo("Marca", Mod_Data::MarcaDoCliente(NumCliente));
    EscreverCampo("Nome", Mod_Data::NomeDoCliente(NumCliente));
}

listagens::ConsultaListagem fClienteMovimento::Consulta(const listagens::IntervaloDias& dias) const
{
    // The client number is matched against the guide's G.DestinoProp.
    return SaidasParceiro::Consulta(1, QStringLiteral("G.DestinoProp = ?"), NumCliente, dias);
}

void fClienteMovimento::EscreverLinha(listagens::LinhaNova& linha, const listagens::CamposDaLinha& r) const
{
    SaidasParceiro::EscreverLinha(linha, r);
}

QString fClienteMovimento::ObsParceiro() const
{
    // This gives "Cliente: <number> - <name> [<mark>]" from the frame's fields.
    return ObsNumerado(QStringLiteral("Cliente: "), QStringLiteral("Marca"));
}
