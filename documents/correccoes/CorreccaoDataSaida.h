#pragma once
// A saved Mod.253 guide given another exit date: its header and the dates
// of the book lines it closed in its origin or opened in its destination,
// with two change-log rows per book line when asked, in one write
// transaction taken first; a refusal or a failure is shown once it has
// rolled back. Its animal lines, its entry date and the animals stay.

#include <QDate>
#include <QString>

namespace Correccoes {

// numero is the guide's number as the window shows it. True when committed.
bool AlterarDataSaida(const QString& numero, const QDate& novaData, bool registo);

}  // namespace Correccoes
