#pragma once
// The totals of a whole table of daily rows, grouped by owner, holding, pen
// and ear tag, as "SELECT key, Max(day), Sum(a), Sum(b) ... GROUP BY key"
// gives them, but read from an index led by the day: the engine would
// otherwise need an index led by the animal holding the values summed, and
// such an index makes every spreading of a value over a pen and day rewrite
// a page per animal.
// As the engine does: the key's texts compare as the folding collation, a
// group's key is spelt as on its row of the last day, each sum adds its
// values in the order read (the day's, when the index leads by the day) and
// is Null when they all are, and the groups come in the key's order.

#include <QString>
#include <QVariantList>

#include <vector>

namespace db {
class Connection;
}

struct GrupoDiario {
    qint32 proprietario = 0;
    QString exploracao;
    qint32 parque = 0;
    QString auricular;
    QVariantList valores;  // the last day and the two sums
};

// `sql` reads, in this order: owner, holding, pen, ear tag, day and the two
// values to sum, every row of each group in day order; `valores` are bound.
std::vector<GrupoDiario> AgruparDiarios(db::Connection& ligacao, const QString& sql,
                                        const QVariantList& valores = {});
