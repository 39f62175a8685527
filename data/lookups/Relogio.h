#pragma once
// The program's one clock: every today and now of the lookups, checks,
// saves, logs and printouts. The system's date and time unless a day or a
// moment has been set (tests, and anything that must judge as of another
// day).

#include <QDate>
#include <QDateTime>

namespace Relogio {

QDate Hoje();
QDateTime Agora();

// From now on Hoje() gives this date (and Agora() that date at the present
// time of day); an invalid date returns to the system date.
void Fixar(const QDate& dia);
// From now on Agora() gives this moment and Hoje() its date; an invalid
// moment returns to the system clock (or to the day set by Fixar).
void FixarMomento(const QDateTime& momento);

}  // namespace Relogio
