#pragma once
// The stocking density of a holding: its valid animals in three age classes
// (up to 6 months, 6 to 24, older or without a birth date), each times its
// livestock-unit coefficient, summed, per hectare of the area. Inputs and
// results are the texts of the holding card's third tab, so that the card
// only shows them; today is given, so that a test can fix it.

#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <optional>

namespace Encabecamento {

struct Entrada {
    qint32 proprietario = 0;
    QString exploracao;  // as shown; any letter case
    QString area;        // the area box's text
    QString coef0to6;    // the coefficient boxes' texts, in the user's locale
    QString coef6to24;
    QString coef24toN;
    QDate hoje;
};

// The boxes' texts: the counts as plain whole numbers, the livestock units
// and the density in "0.00" of the user's locale.
struct Resultado {
    QString EfectTotal;
    QString Efect0to6;
    QString Efect6to24;
    QString Efect24toN;
    QString Valor0to6;
    QString Valor6to24;
    QString Valor24toN;
    QString Cabecas;
    QString Encabecamento;
};

// The head count of a herd by age class at a reference date: born after
// the date moved 6 months back, born after the date moved 24 months back
// (and not after the first), the rest (older, or without a birth date).
struct Contagem {
    qint64 total = 0;
    qint64 ate6 = 0;
    qint64 de6a24 = 0;
    qint64 mais24() const { return total - ate6 - de6a24; }
};

// Counts the rows of `origem` ("Tabela AS A", its birth date column
// A.DtNascimento) whose situation (A.Situacao) is valid and that meet
// `condicao` (its values bound in order; empty for none).
Contagem ContarClasses(const db::Database& DBase, const QString& origem, const QString& condicao,
                       const QVariantList& valores, const QDate& referencia);

// The values, the livestock units and the density of a count: each class
// times its coefficient rounded to two decimals, their sum as shown, per
// hectare of the area when it is a number above 0, else "0.00".
Resultado Valores(const Contagem& contagem, double coef0to6, double coef6to24, double coef24toN,
                  std::optional<double> area);

// One query over the holding's animals. A valid animal of the holding is
// one whose situation has `Valido` 1 (a code missing from the situations
// counts nowhere); its class follows from its birth date against today
// moved 6 and 24 months back (SomarMeses). The total of livestock units is
// the sum of the three values rounded to two decimals; an area that is not
// a number above 0 gives a density of "0.00".
Resultado CalcularEncabecamento(const db::Database& DBase, const Entrada& e);

// A box's text as a number in the user's locale (or with the full stop);
// nothing when it is not one.
std::optional<double> LerNumeroCaixa(const QString& texto);

}  // namespace Encabecamento
