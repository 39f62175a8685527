#pragma once
// How the listings read and fit a cell's text: numbers and dates as the
// system's formats read them, and a text shortened from its end to fit.

#include "platform/print/Printer.h"

#include <QDate>
#include <QString>

#include <optional>

namespace printouts {

// Whether the text reads as a number, or as a date, in the system's format.
bool LeNumero(const QString& texto);
std::optional<QDate> LeData(const QString& texto);

enum class Paragem { QuandoVazio, QuandoEmBranco };

// Drops the last character while the text is wider than the room, stopping
// when it is empty or, if asked, blank.
QString Encurtar(QString texto, double largura, const prn::Printer& impressora, Paragem paragem);

}  // namespace printouts
