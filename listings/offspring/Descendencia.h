#pragma once
// The calves of a dam or of a sire in one read: each with its breed and
// owner names, the first birth declaration line that registered it and the
// other parent; only when the parent has a record of its own, in order of
// birth (undated calves first). For a dam, the days since the calving
// before and their mean.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace Descendencia {

struct Filho {
    QDate dtParto;
    QString vitelo;
    QString numCasa;
    QString sexo;
    qint32 raca = 0;
    QString racaDes;
    QString sigla;
    qint32 proprietario = 0;
    QString proprietarioNome;
    QString exploracao;
    QString guia;
    QString conjuge;
    QVariant intervalo;  // days since the row before, when both are dated
};

// mae: the calves whose dam is the tag, else those whose sire it is.
QList<Filho> Ler(const QString& auricular, bool mae);

// The mean of the positive intervals, halves to even; 0 for none.
qint32 IntervaloMedio(const QList<Filho>& filhos);

}  // namespace Descendencia
