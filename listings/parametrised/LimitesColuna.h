#pragma once
// The check of a limit typed in the columns grid, by the catalogue type of
// the column's field ("dbDate", "dbInteger", "dbLong", "dbDouble", anything
// else text). Rules only, so that the grid's one validation step and the
// tests share them.

#include <QLocale>
#include <QString>

#include <optional>

namespace ListaParam {

// The text to write into the cell, or nothing when the entry is refused.
// A date limit with every place blank (only separators) stands for no
// limit: 1 January 1900.
std::optional<QString> ValidarLimite(const QString& tipo, const QString& texto, const QLocale& local = QLocale());

// The column's defaults for a field of that type: lower, upper limit and
// whether it has a total box.
struct LimitesPadrao {
    QString inferior;
    QString superior;
    bool somatorio = false;
};
LimitesPadrao LimitesDoTipo(const QString& tipo);

// A number in its shortest regional form ("9,5", "9").
QString NumeroCurto(double valor, const QLocale& local = QLocale());

}  // namespace ListaParam
