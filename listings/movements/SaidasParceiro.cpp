/*
 * Builds the query and the row writer shared by the client and slaughterhouse windows. Consulta
 * takes the guide fields with the origin owner's name, the caller's partner condition, direction 1
 * with the given destination kind, and the exit-date range. EscreverLinha writes the grid cells
 * from one record.
 */
#include "listings/movements/SaidasParceiro.h"

#include "listings/movements/JanelaMovimentos.h"

namespace SaidasParceiro {

listagens::ConsultaListagem Consulta(int saiPara, const QString& condicao, const QVariant& parceiro,
                                     const listagens::IntervaloDias& dias)
{
    listagens::ConsultaListagem c =
        JanelaMovimentos::ConsultaGuias(QStringLiteral("G.Numero, G.DtSaida, G.OrigemProp, G.OrigemExp, G.DtEntrada, L.Auricular"));
    c.Nome(listagens::Mestre::Proprietario, QStringLiteral("ProprietarioOrigem"), {QStringLiteral("G.OrigemProp")});
    // The partner condition has one placeholder, bound to parceiro.
    c.Onde(condicao, {parceiro});
    c.Onde(QStringLiteral("G.Sentido = 1 AND G.SaiPara = ?"), {saiPara});
    c.Entre(QStringLiteral("G.DtSaida"), dias);
    return c;
}

void EscreverLinha(listagens::LinhaNova& linha, const listagens::CamposDaLinha& r)
{
    using listagens::Texto;
    // "PropOrigem" shows the origin owner's name and keeps the number as data for the owner and
    // holding menu items.
    linha("Guia", Texto(r, "Numero"))("DtSaida", listagens::Data(r, "DtSaida"))(
        "DtEntrada", listagens::Data(r, "DtEntrada"))("Auricular", Texto(r, "Auricular"))(
        "PropOrigem", Texto(r, "ProprietarioOrigem"), listagens::Numero(r, "OrigemProp"))(
        "ExpOrigem", Texto(r, "OrigemExp"));
}

}  // namespace SaidasParceiro
