/*
 * Chooses the program's formatting locale, swapping a C-language system locale for Portugal's, and
 * reads the separators of whichever locale is passed.
 */
#include "platform/sys/LocaleFormats.h"

namespace sys {

QLocale regionalLocale(const QLocale& system)
{
    if (system.language() == QLocale::C)
        return QLocale(QLocale::Portuguese, QLocale::Portugal);
    return system;
}

void useRegionalFormats()
{
    QLocale::setDefault(regionalLocale());
}

QString decimalSeparator(const QLocale& locale)
{
    return locale.decimalPoint();
}

QString thousandsSeparator(const QLocale& locale)
{
    return locale.groupSeparator();
}

}  // namespace sys
