#pragma once
// The one "today" of the lookups and checks: the system date unless a date
// has been set (tests, and anything that must judge as of another day).

#include <QDate>

namespace Relogio {

QDate Hoje();

// From now on Hoje() gives this date; an invalid date returns to the system
// date.
void Fixar(const QDate& dia);

}  // namespace Relogio
