/*
 * Builds the transporter window, which lists guides in both directions carried by one transporter.
 * The query joins four name lookups, and EscreverLinha picks among them by direction and
 * destination kind. For entries the origin is named as a supplier, and for exits as an owner; the
 * destination is named as an owner or a client. The menu items read a row's Sentido text and
 * Destino data to decide which record, if any, to open.
 */
#include "listings/movements/fTranspMovimento.h"

#include "data/lookups/Mod_Data_Parceiros.h"
#include "listings/comum/FichasListagem.h"
#include "masters/animals/JanelasAnimal.h"

#include <QMenu>

namespace {

using listagens::Coluna;

JanelaMovimentos::Descricao descricao()
{
    return {"fTranspMovimento",
            QStringLiteral("Histórico de Movimentos de Transportador"),
            QStringLiteral("Transportador:"),
            JanelaMovimentos::CamposNumerado("Matricula", QStringLiteral("Matrícula:")),
            {Coluna{"Guia", "Guia"}, Coluna{"Sentido", "Sentido"}, Coluna{"Destino", "Destino"},
             Coluna{"PropOrigem", "Prop.Origem"}, Coluna{"ExpOrigem", "Expl.Origem"},
             Coluna{"DtSaida", QStringLiteral("Dt.Saída"), true}, Coluna{"PropDestino", "Prop.Destino"},
             Coluna{"ExpDestino", "Expl.Destino"}, Coluna{"Matadouro", "Matadouro"},
             Coluna{"DtEntrada", "Dt.Entrada", true}, Coluna{"Auricular", "Auricular"}},
            QStringLiteral("Listagem de Movimentos de Transportador")};
}

// The destination kinds of an exit, as the "Destino" cell keeps them.
enum SaiPara { ParaMatadouro = 0, ParaCliente = 1, ParaInterno = 2 };

}  // namespace

fTranspMovimento::fTranspMovimento(QWidget* parent, prn::Printer& impressora)
    : JanelaMovimentos(parent, descricao(), impressora)
{
    // The menu is built here because the base class supplies only the item helpers.
    CriarMenu();
}

void fTranspMovimento::MostrarTransportador()
{
    EscreverCampo("Numero", QString::number(NumTransp));
    EscreverCampo("Contribuinte", Mod_Data::ContribuinteDoTransportador(NumTransp));
    EscreverCampo("Matricula", Mod_Data::MatriculaDoTransportador(NumTransp));
    EscreverCampo("Nome", Mod_Data::NomeDoTransportador(NumTransp));
}

listagens::ConsultaListagem fTranspMovimento::Consulta(const listagens::IntervaloDias& dias) const
{
    using listagens::Mestre;
    // The same number column is named from two masters each time, because which one applies
    // depends on the row's direction.
    listagens::ConsultaListagem c = ConsultaGuias(
        QStringLiteral("G.Numero, G.Sentido, G.SaiPara, G.DtSaida, G.OrigemProp, G.OrigemExp, G.DestinoProp, "
                       "G.DestinoExp, G.DestinoMatadouro, G.DtEntrada, L.Auricular"));
    c.Nome(Mestre::Fornecedor, QStringLiteral("FornecedorOrigem"), {QStringLiteral("G.OrigemProp")});
    c.Nome(Mestre::Proprietario, QStringLiteral("ProprietarioOrigem"), {QStringLiteral("G.OrigemProp")});
    c.Nome(Mestre::Proprietario, QStringLiteral("ProprietarioDestino"), {QStringLiteral("G.DestinoProp")});
    c.Nome(Mestre::Cliente, QStringLiteral("ClienteDestino"), {QStringLiteral("G.DestinoProp")});
    // No direction is filtered, so both entries and exits carried by the transporter are listed.
    c.Onde(QStringLiteral("G.TranspNumero = ?"), {NumTransp});
    c.Entre(QStringLiteral("G.DtSaida"), dias);
    return c;
}

void fTranspMovimento::EscreverLinha(listagens::LinhaNova& linha, const listagens::CamposDaLinha& r) const
{
    using listagens::Numero;
    using listagens::Texto;
    const qint32 sentido = Numero(r, "Sentido");
    // Sentido 0 shows "Entrada" and any other value shows "Saída".
    linha("Guia", Texto(r, "Numero"))("Sentido", sentido == 0 ? QStringLiteral("Entrada") : QStringLiteral("Saída"))(
        "DtSaida", listagens::Data(r, "DtSaida"))("Auricular", Texto(r, "Auricular"));
    // Any other Sentido value, such as 2, keeps only the guide, direction, date and ear tag cells.
    if (sentido != 0 && sentido != 1)
        return;
    const qint32 origem = Numero(r, "OrigemProp");
    const qint32 destino = Numero(r, "DestinoProp");
    // For entries the origin is named as a supplier, and for exits as an owner. The number is kept
    // as data either way.
    linha("PropOrigem", Texto(r, sentido == 0 ? "FornecedorOrigem" : "ProprietarioOrigem"), origem)(
        "ExpOrigem", Texto(r, "OrigemExp"));
    if (sentido == 0) {
        // Entry rows keep 0 as Destino data, the same as ParaMatadouro; the menu reads that data
        // only on exit rows.
        linha("Destino", QStringLiteral("Interno"), 0)("PropDestino", Texto(r, "ProprietarioDestino"), destino)(
            "ExpDestino", Texto(r, "DestinoExp"));
        return;
    }
    // The kind is written as Destino data for the menu. Internal exits also get the entry date,
    // and an unknown kind leaves the destination cells empty.
    switch (Numero(r, "SaiPara")) {
    case ParaMatadouro:
        linha("Destino", QStringLiteral("Matadouro"), ParaMatadouro)("Matadouro", Texto(r, "DestinoMatadouro"));
        break;
    case ParaCliente:
        linha("Destino", QStringLiteral("Cliente"), ParaCliente)("PropDestino", Texto(r, "ClienteDestino"), destino)(
            "ExpDestino", Texto(r, "DestinoExp"));
        break;
    case ParaInterno:
        linha("Destino", QStringLiteral("Interno"), ParaInterno)(
            "PropDestino", Texto(r, "ProprietarioDestino"), destino)("ExpDestino", Texto(r, "DestinoExp"))(
            "DtEntrada", listagens::Data(r, "DtEntrada"));
        break;
    default:
        break;
    }
}

QString fTranspMovimento::ObsParceiro() const
{
    return ObsNumerado(QStringLiteral("Transportador: "), QStringLiteral("Matricula"));
}

void fTranspMovimento::CriarMenu()
{
    ItensAnimalGuia();
    mnu->addSeparator();
    // An entry row's origin is a supplier; an exit's an owner and holding.
    const auto entrada = [this](int row) { return Celula(row, "Sentido").startsWith(u'E'); };
    const auto saida = [this](int row) { return Celula(row, "Sentido").startsWith(u'S'); };
    // The destination kind of an exit; -1 when the row has none.
    const auto destino = [this](int row) {
        const QVariant d = listagens::DadoCelula(*Linhas(), row, "Destino");
        // A cell without data gives -1, which matches no destination kind.
        return d.isValid() ? d.toInt() : -1;
    };
    ItemLinha("mnu_Proprietario", QStringLiteral("Ficha de Proprietário Origem"), [=, this](int row) {
        const qint32 origem = DadoNumero(row, "PropOrigem");
        // On an entry row the origin opens as a supplier; on an exit row it opens as an owner when
        // the number is positive.
        if (entrada(row))
            FichasListagem::AbrirFornecedor(origem, this);
        else if (saida(row) && origem > 0)
            JanelasAnimal::AbrirProprietario(origem, this);
    });
    ItemLinha("mnu_Exploracao", QStringLiteral("Ficha de Exploração Origem"), [=, this](int row) {
        const qint32 origem = DadoNumero(row, "PropOrigem");
        const QString exploracao = Celula(row, "ExpOrigem");
        // On an entry row this item also opens the supplier record. On an exit row it needs both a
        // mark and a positive owner number.
        if (entrada(row))
            FichasListagem::AbrirFornecedor(origem, this);
        else if (saida(row) && !exploracao.isEmpty() && origem > 0)
            JanelasAnimal::AbrirExploracao(origem, exploracao, this);
    });
    mnu->addSeparator();
    ItemLinha("mnu_ProprietarioDest", QStringLiteral("Ficha de Proprietário Destino"), [=, this](int row) {
        const qint32 numero = DadoNumero(row, "PropDestino");
        // Entries open the receiving owner. For exits, clients open as clients and internal moves
        // as owners; slaughterhouse exits open nothing.
        if (entrada(row) && numero > 0)
            JanelasAnimal::AbrirProprietario(numero, this);
        else if (saida(row) && destino(row) == ParaCliente)
            FichasListagem::AbrirCliente(numero, this);
        else if (saida(row) && destino(row) == ParaInterno)
            JanelasAnimal::AbrirProprietario(numero, this);
    });
    ItemLinha("mnu_ExploracaoDest", QStringLiteral("Ficha de Exploração Destino"), [=, this](int row) {
        const qint32 numero = DadoNumero(row, "PropDestino");
        const QString exploracao = Celula(row, "ExpDestino");
        // For client exits this item opens the client record, because client rows keep no holding
        // to open.
        if (entrada(row) && !exploracao.isEmpty() && numero > 0)
            JanelasAnimal::AbrirExploracao(numero, exploracao, this);
        else if (saida(row) && destino(row) == ParaCliente)
            FichasListagem::AbrirCliente(numero, this);
        else if (saida(row) && destino(row) == ParaInterno)
            JanelasAnimal::AbrirExploracao(numero, exploracao, this);
    });
    mnu->addSeparator();
    ItemLinha("mnu_Matadouro", QStringLiteral("Ficha de Matadouro"), [=, this](int row) {
        // The slaughterhouse is opened by the code text in the "Matadouro" cell, which is written
        // only for exits of kind ParaMatadouro.
        if (saida(row) && destino(row) == ParaMatadouro)
            FichasListagem::AbrirMatadouro(Celula(row, "Matadouro"), this);
    });
}
