#pragma once
// The program's date picker: a calendar drops down and the date shows in
// the short date format with a four-digit year, as every date box of the
// program does.

#include <QDate>

class QDateEdit;
class QWidget;

namespace ui {

// The picker under the name its window knows it by, on the given date and
// from the given earliest one, each unless invalid.
QDateEdit* SeletorData(QWidget* pai, const char* nome, const QDate& data = {}, const QDate& minimo = {});

}  // namespace ui
