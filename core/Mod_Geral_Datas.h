#pragma once
// Date and timing helpers of the general module.

#include <QString>
#include <QVariant>

namespace Mod_Geral {

// Whole periods from the first date to the second: "m" calendar months
// (the default for any other letter), "d" or "y" days; the letter in any
// case. Only the date part counts. A value that is not a date (a QDate, a
// QDateTime, or text as yyyy-MM-dd[ hh:mm[:ss]], dd-MM-yyyy or dd/MM/yyyy)
// gives 0.
qint32 PeriodosDecorridos(const QVariant& data1, const QVariant& data2, const QString& intervalo);

// "Janeiro" to "Dezembro"; empty outside 1 to 12.
QString NomeMes(qint16 mes);

// 31 December 1999 in the user's short date format with every digit turned
// into "#" ("##-##-####").
QString MascaraDataCurta();

// Returns after the given milliseconds, letting no window events through;
// at once for 0 or less.
void Esperar(qint32 milissegundos);

}  // namespace Mod_Geral
