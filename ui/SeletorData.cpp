/*
 * Builds a date box under its window's name, with a drop-down calendar in the program's date
 * format; the date and the earliest date are applied only when valid.
 */
#include "ui/SeletorData.h"

#include "core/DateText.h"
#include "ui/NamedControl.h"

#include <QDateEdit>

namespace ui {

QDateEdit* SeletorData(QWidget* pai, const char* nome, const QDate& data, const QDate& minimo)
{
    auto* caixa = named<QDateEdit>(pai, nome);
    caixa->setCalendarPopup(true);
    caixa->setDisplayFormat(DateText::format());
    if (minimo.isValid())
        caixa->setMinimumDate(minimo);
    if (data.isValid())
        caixa->setDate(data);
    return caixa;
}

}  // namespace ui
