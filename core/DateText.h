#pragma once
// Dates as users and the register read them: the workstation's short date
// (its order and separator) with the year always in four digits. Qt's own
// short format for Portugal writes "dd/MM/yy", which the change log, the
// listings and the windows must not. Every date shown or stored as text
// goes through here, and reads back the same way.

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace DateText {

// The short date as a picture of the letters d, M and y joined by one
// separator, the year always with four digits ("dd/MM/yyyy" for Portugal).
// Month names and literal text of the locale's own format are dropped, so
// the picture always makes a numeric edit mask.
QString format(const QLocale& locale = QLocale());
// The separator of that picture.
QString separator(const QLocale& locale = QLocale());
// The long time without the time zone that Qt adds to it ("HH:mm:ss").
QString longTimeFormat(const QLocale& locale = QLocale());

// A date in the short format; empty for an invalid one.
QString shortDate(const QDate& date);
// The general date: the short date, followed by the long time when the
// time of day is not midnight; empty for an invalid one.
QString generalDate(const QDateTime& dateTime);
// The stored form, year first ("2025-05-10"); empty for an invalid date.
QString iso(const QDate& date);
// Day, month and year joined by dashes whatever the workstation writes
// ("10-05-2025"), where a message or a column fixes that form; empty for an
// invalid date.
QString dashed(const QDate& date);
// The same followed by the time of day ("10-05-2025 14:03:09").
QString dashed(const QDateTime& dateTime);
// The same with a two-digit year ("10-05-25"), for a column too narrow for four.
QString dashedShortYear(const QDate& date);
// The time of day to the second on the 24-hour clock ("14:03:09"); empty
// for an invalid time.
QString timeOfDay(const QTime& time);
// The workstation's long time without its zone ("14:03:09"); empty for an
// invalid time.
QString longTime(const QTime& time);

// A text in the short format, day and month with or without their leading
// zero; an invalid date for anything else.
QDate read(const QString& text);

}  // namespace DateText
