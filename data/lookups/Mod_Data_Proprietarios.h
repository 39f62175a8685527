#pragma once
// One field of an owner's record by owner number, and the owner's total
// area. Empty text or 0 when the owner or the field is missing.

#include <QString>

namespace Mod_Data {

QString BIDoProprietario(qint32 proprietario);
QString ContribuinteDoProprietario(qint32 proprietario);
qint32 CPODoProprietario(qint32 proprietario);
QString FaxDoProprietario(qint32 proprietario);
QString LocalidadeDoProprietario(qint32 proprietario);
QString MoradaDoProprietario(qint32 proprietario);
QString MovelDoProprietario(qint32 proprietario);
QString NomeDoProprietario(qint32 proprietario);
// The phone numbers that are not Null, joined by " / " (an empty number
// joins like any other).
QString TelefonesDoProprietario(qint32 proprietario);
// The sum of the areas of the owner's holdings, in hectares.
double AreaDoProprietario(qint32 proprietario);

}  // namespace Mod_Data
