#pragma once
// What the slaughterhouse and client analyses share: the exit guides of one
// kind of destination, one row per line, named by the origin owner.

#include "controls/listings/ColunasListagem.h"
#include "controls/listings/ConsultaListagem.h"

namespace SaidasParceiro {

// Exits (direction 1) of that destination kind, the partner's condition
// given, in the range of exit dates.
listagens::ConsultaListagem Consulta(int saiPara, const QString& condicao, const QVariant& parceiro,
                                     const listagens::IntervaloDias& dias);
// The row: guide, dates (the entry date where the grid has its column),
// ear tag, origin owner's name over its number, origin holding.
void EscreverLinha(listagens::LinhaNova& linha, const listagens::CamposDaLinha& r);

}  // namespace SaidasParceiro
