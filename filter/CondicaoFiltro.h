#pragma once
// The rules that turn the rows of the filter dialog into an SQL condition
// (without the word WHERE). No text the user typed or a host listed reaches
// the SQL except as a literal rendered here: numbers read and printed again
// with ".", text between apostrophes with each apostrophe doubled, dates as
// 'YYYY-MM-DD' (as the database keeps them), "Like" patterns with their
// wildcards translated and the rest escaped.

#include "filter/Crivex1Export.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace Crivex1 {

enum modJuncao : qint32 {
    fltJuncao_E = 0,   // rows joined by "and"
    fltJuncao_OU = 1,  // rows joined by "or"
};

// One field the user may filter on.
struct FilterField {
    QString caption;     // shown in the field lists
    QString expression;  // put into the condition as it is ("Guias253.DtSaida")
    QString type;        // "S" text, "N" number, "D" date, ignoring case; anything else reads as text
    QStringList list;    // "code|label" items; empty: the value is typed
};
using FilterFields = QList<FilterField>;

// How a row takes its value: typed, picked as a date, or chosen in a list.
enum class RowKind { None, Text, Date, List };

// One row of the dialog as "&Confirmar" reads it.
struct FilterRow {
    bool included = false;  // row 0 always is
    int field = -1;         // position in the field table, -1 none
    QString op;             // "=", "<", "<=", ">", ">=", "Like"; empty none
    RowKind kind = RowKind::None;
    QString text;  // RowKind::Text
    QDate date;    // RowKind::Date
    int entry = -1;  // RowKind::List: position in the field's list, -1 none
};

// Inside the library only: the pattern operator, and the operators in the
// order the dialog lists them ("Like" last).
inline const QString kLike = QStringLiteral("Like");
const QStringList& operadores();

// What keeps an included row out of the condition.
enum class Missing { Nothing, FieldOrOperator, ListEntry };
CRIVEX1_EXPORT Missing missingInRow(const FilterFields& fields, const FilterRow& row);

// The included, complete rows joined by " and " or " or ", in row order,
// without parentheses; the empty text when there is none.
CRIVEX1_EXPORT QString CondicaoFiltro(const FilterFields& fields, const QList<FilterRow>& rows, modJuncao juncao,
                                      const QLocale& locale = QLocale());

// A number box read with the locale's decimal separator as well as ".".
CRIVEX1_EXPORT double readNumberBox(const QString& text, const QLocale& locale = QLocale());
// A number as the box shows it: the locale's decimal separator, no grouping.
CRIVEX1_EXPORT QString numberBoxText(double value, const QLocale& locale = QLocale());

// Inside the library only: the label and the code of a "code|label" list
// item (one "|" at its very start is dropped for the label); an item
// without "|" is both.
QString listLabel(const QString& item);
QString listCode(const QString& item);

}  // namespace Crivex1
