#pragma once
// The rows the four parent pickers offer, read without widgets: the
// present females of a holding (dams), all its males whatever their
// situation (sires), and the males and the females of the ancestors table
// (insemination bulls, embryo donors). Values are bound, the ear-tag mask
// a LIKE pattern in which only * and ? are wild. Engine errors pass.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace LeituraProgenitores {

enum class Lista { Femeas, Machos, Touros, VacasAsc };

struct Coluna {
    const char* chave;
    QString titulo;
    bool data = false;
};

// The columns of a list, the marker column 0 first.
QList<Coluna> Colunas(Lista lista);

// One row: a value per column, in the order of Colunas (the marker's
// empty); dates as dates, an invalid one when there is none.
using Linha = QVariantList;

// The holding's animals (Femeas, Machos), in ear-tag order; the mask only
// narrows the dams. The ancestors (Touros, VacasAsc) ignore the holding.
QList<Linha> Ler(Lista lista, qint32 proprietario, const QString& exploracao, const QString& mascara = {});

// The age in months counted on the month numbers alone; nothing without a
// birth date.
QVariant Idade(const QDate& nascimento, const QDate& hoje);

}  // namespace LeituraProgenitores
