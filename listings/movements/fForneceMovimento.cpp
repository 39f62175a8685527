/*
 * Builds the supplier window. Unlike the client and slaughterhouse windows, it builds its own
 * query: entry guides (Sentido 0) whose origin is the supplier, with the receiving owner's name
 * joined. Rows and menu items use the destination owner and holding cells. The frame is filled
 * from NumFornecedor.
 */
#include "listings/movements/fForneceMovimento.h"

#include "data/lookups/Mod_Data_Parceiros.h"

namespace {

JanelaMovimentos::Descricao descricaoFornecedor()
{
    using listagens::Coluna;
    return {"fForneceMovimento",
            QStringLiteral("Análise de Movimentos de Fornecedores"),
            QStringLiteral("Fornecedor:"),
            JanelaMovimentos::CamposNumerado("Marca", QStringLiteral("Marca:")),
            {Coluna{"Guia", "Guia"}, Coluna{"DtSaida", QStringLiteral("Dt.Saída"), true},
             Coluna{"DtEntrada", "Dt.Entrada", true}, Coluna{"Auricular", "Auricular"},
             Coluna{"PropDestino", "Prop.Destino"}, Coluna{"ExpDestino", "Expl.Destino"}},
            QStringLiteral("Listagem de Movimentos de Fornecedor")};
}

}  // namespace

fForneceMovimento::fForneceMovimento(QWidget* parent, prn::Printer& impressora)
    : JanelaMovimentos(parent, descricaoFornecedor(), impressora)
{
    ItensAnimalGuia();
    // The menu items read the destination cells that EscreverLinha fills.
    ItensProprietario(QStringLiteral("PropDestino"), QStringLiteral("ExpDestino"));
}

void fForneceMovimento::MostrarFornecedor()
{
    // NumFornecedor must be set before the window first fills.
    EscreverCampo("Numero", QString::number(NumFornecedor));
    EscreverCampo("Contribuinte", Mod_Data::ContribuinteDoFornecedor(NumFornecedor));
    EscreverCampo("Marca", Mod_Data::MarcaDoFornecedor(NumFornecedor));
    EscreverCampo("Nome", Mod_Data::NomeDoFornecedor(NumFornecedor));
}

listagens::ConsultaListagem fForneceMovimento::Consulta(const listagens::IntervaloDias& dias) const
{
    listagens::ConsultaListagem c =
        ConsultaGuias(QStringLiteral("G.Numero, G.DtSaida, G.DestinoProp, G.DestinoExp, G.DtEntrada, L.Auricular"));
    c.Nome(listagens::Mestre::Proprietario, QStringLiteral("ProprietarioDestino"), {QStringLiteral("G.DestinoProp")});
    // The supplier number is read from the frame's "Numero" text, not from NumFornecedor. The
    // query therefore depends on MostrarFornecedor having filled the frame, and an empty field
    // gives 0.
    c.Onde(QStringLiteral("G.Sentido = 0 AND G.OrigemProp = ?"), {TextoCampo("Numero").toInt()});
    c.Entre(QStringLiteral("G.DtSaida"), dias);
    return c;
}

void fForneceMovimento::EscreverLinha(listagens::LinhaNova& linha, const listagens::CamposDaLinha& r) const
{
    using listagens::Texto;
    // "PropDestino" shows the receiving owner's name and keeps the number as data, which the owner
    // and holding items read.
    linha("Guia", Texto(r, "Numero"))("DtSaida", listagens::Data(r, "DtSaida"))(
        "DtEntrada", listagens::Data(r, "DtEntrada"))("Auricular", Texto(r, "Auricular"))(
        "PropDestino", Texto(r, "ProprietarioDestino"), listagens::Numero(r, "DestinoProp"))(
        "ExpDestino", Texto(r, "DestinoExp"));
}

QString fForneceMovimento::ObsParceiro() const
{
    // This gives "Fornecedor: <number> - <name> [<mark>]".
    return ObsNumerado(QStringLiteral("Fornecedor: "), QStringLiteral("Marca"));
}
