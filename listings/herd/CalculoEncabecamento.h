#pragma once
// The livestock units of the herd a herd listing selected: its lines whose
// animal's current situation is valid, in three age classes at the
// reference date, through the holding card's own arithmetic.

#include "masters/owners/Encabecamento.h"

#include <QDate>
#include <QString>

namespace CalculoEncabecamento {

// `tabela`: the listing's table as it stands in SQL.
Encabecamento::Resultado Calcular(const db::Database& DBase, const QString& tabela, const QDate& referencia,
                                  const QString& area);

// The number an area box holds: its value when the text is a number, else
// the number at its start, 0 when there is none.
double NumeroNoInicio(const QString& texto);

}  // namespace CalculoEncabecamento
