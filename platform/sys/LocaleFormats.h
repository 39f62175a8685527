#pragma once
// The user's regional formats, as the windows show dates and numbers.

#include <QLocale>
#include <QString>

namespace sys {

// The short date as a picture of the letters d, M and y joined by one
// separator, the year always with four digits ("dd/MM/yyyy" for Portugal).
// Month names and literal text of the locale's own format are dropped, so
// the picture always makes a numeric edit mask.
QString shortDateFormat(const QLocale& locale = QLocale::system());
// The separator of that picture.
QString dateSeparator(const QLocale& locale = QLocale::system());
QString decimalSeparator(const QLocale& locale = QLocale::system());
QString thousandsSeparator(const QLocale& locale = QLocale::system());

}  // namespace sys
