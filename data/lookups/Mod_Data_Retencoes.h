#pragma once
// An animal's retention period for premiums, per owner, animal and year.

#include <QDate>
#include <QString>

namespace Mod_Data {

// The end of the period; a null date when there is no period or it has no
// end.
QDate FimRetencao(qint32 proprietario, const QString& auricular, qint16 ano);

// True when a period is recorded, even one without dates. The start is
// then its Inicio, or 1 January of the end's year when that is missing; a
// date that cannot be given is null.
bool LerPeriodoRetencao(qint32 proprietario, const QString& auricular, qint16 ano, QDate& inicio, QDate& fim);

}  // namespace Mod_Data
