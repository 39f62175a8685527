#pragma once
// The checks of a calf's dam when a birth is declared: she stood in the
// holding on the birth date, enough days have passed since her previous
// calving (or the calf is a twin), and she was old enough. The settings
// IntervaloPartos, IdadeParir and PartosInvalidos shape them.

#include <QDate>
#include <QString>

namespace Mod_Data {

// One of the animal's lines in that holding's current book covers the
// date (its entry on or before it and its exit, if any, on or after it).
// Annulled lines count too.
bool AnimalEstavaNaExploracao(const QString& auricular, qint32 proprietario, const QString& exploracao,
                              const QDate& data);

// Whether the dam is accepted for a calving on that date, after any
// question to the user. vitelo, when given, is the calf being checked: an
// already saved calf is not its own previous calving.
bool ValidarParto(const QString& mae, const QDate& nascimento, const QString& vitelo = QString());

// The latest birth date among the female's calves; null when she has none
// or that latest value is no date.
QDate DtUltimoPartoDaFemea(const QString& auricular);

}  // namespace Mod_Data
