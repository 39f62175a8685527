#pragma once
// A formula column's text ("{PesoEntrada}*2.5-{NumFilhos}") read by a
// strict grammar and rendered as an SQLite expression. Nothing of the
// user's text reaches SQL as typed: field names are checked against the
// columns the formula may use and quoted, numbers are read and printed
// again, and the operators are the grammar's own. So a formula can only
// compute a value.
//
//   soma     := produto (("+" | "-") produto)*
//   produto  := unario (("*" | "/") unario)*
//   unario   := ("+" | "-") unario | potencia
//   potencia := primario ("^" ("+" | "-")? primario)*     (left to right)
//   primario := numero | "{" campo "}" | "(" soma ")"
//   numero   := digits ("." digits)?

#include <QString>
#include <QStringList>

namespace FormulaListagem {

struct Sql {
    QString expressao;  // empty when refused
    QString erro;       // why, in Portuguese, when refused
    bool ok() const { return erro.isEmpty(); }
};

// campos: the numeric columns the formula may name (case ignored).
Sql ParaSql(const QString& formula, const QStringList& campos);

// The field names the formula refers to, in order; empty when it does not
// tokenize.
QStringList CamposDaFormula(const QString& formula);

}  // namespace FormulaListagem
