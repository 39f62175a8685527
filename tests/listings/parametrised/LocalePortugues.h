#pragma once
// The Portuguese regional settings while a test lives: dates "dd/MM/yyyy",
// decimal comma.

#include <QLocale>

class LocalePortugues {
public:
    LocalePortugues() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal)); }
    ~LocalePortugues() { QLocale::setDefault(anterior_); }
    LocalePortugues(const LocalePortugues&) = delete;
    LocalePortugues& operator=(const LocalePortugues&) = delete;

private:
    QLocale anterior_;
};
