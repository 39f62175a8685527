#include "ui/SeletorData.h"

#include <QDateEdit>
#include <QLocale>
#include <QWidget>

#include <gtest/gtest.h>

// A picker of the program shows four-digit years, even where the locale's
// short format has two, and keeps a date before its earliest out.
TEST(SeletorData, FourDigitYearsAndTheEarliestDateHeld)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    QWidget janela;
    QDateEdit* d = ui::SeletorData(&janela, "DtInf", QDate(1899, 5, 1), QDate(1900, 1, 1));
    EXPECT_EQ(d->objectName(), "DtInf");
    EXPECT_TRUE(d->calendarPopup());
    EXPECT_EQ(d->date(), QDate(1900, 1, 1));
    d->setDate(QDate(2024, 3, 9));
    EXPECT_EQ(d->text(), "09/03/2024");
    QLocale::setDefault(QLocale::c());
}
