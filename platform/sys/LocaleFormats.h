#pragma once
// The user's regional formats, as the windows show dates and numbers.

#include <QLocale>
#include <QString>

namespace sys {

// The locale the program formats with: the system's, or Portugal's where
// the system has no regional settings (a C or POSIX locale), whose formats
// are Qt's English defaults ("13 Dec 2026") and not the program's.
QLocale regionalLocale(const QLocale& system = QLocale::system());
// Makes that locale the default of every QLocale() and widget; the program
// calls it once at start, before any window is built.
void useRegionalFormats();

QString decimalSeparator(const QLocale& locale = QLocale());
QString thousandsSeparator(const QLocale& locale = QLocale());

}  // namespace sys
