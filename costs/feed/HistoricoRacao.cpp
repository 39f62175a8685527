/*
 * Reads the posted feed loads of a period from DiarioParque as a cross table. SQL sums the chosen
 * column per owner, holding, pen and stored day, in that order. The loop then folds consecutive
 * rows of one pen into a single line and collects every day seen into one ascending set, which
 * becomes the table's day columns.
 */
#include "costs/feed/HistoricoRacao.h"

#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <set>

namespace RacaoDiaria {

namespace {

// Peso and ValorRacao have their own columns; ValorExtras, and any other value, falls through to
// ValorExtras.
QString campo(ValorHistorico valor)
{
    switch (valor) {
    case ValorHistorico::Peso:
        return QStringLiteral("PesoRacao");
    case ValorHistorico::ValorRacao:
        return QStringLiteral("ValorRacao");
    case ValorHistorico::ValorExtras:
        break;
    }
    return QStringLiteral("ValorExtras");
}

}  // namespace

Historico LerHistorico(ValorHistorico valor, QDate inferior, QDate superior)
{
    if (!inferior.isValid())
        inferior = QDate(1900, 1, 1);
    if (!superior.isValid())
        superior = QDate(9999, 12, 31);
    // A day stored with a time of day still belongs to its day (summed
    // into it below).
    db::Statement ler(Arranque::DBase().connection(),
                      QStringLiteral("SELECT Proprietario, Exploracao, Parque, Dia, Sum(%1) "
                                     "FROM DiarioParque WHERE Dia >= ? AND Dia < ? "
                                     "GROUP BY Proprietario, Exploracao, Parque, Dia "
                                     "ORDER BY Proprietario, Exploracao, Parque, Dia")
                          .arg(campo(valor)));
    // The upper bound is exclusive and is the day after superior, so a value stored with a time of
    // day on the last day still sorts below it; from year 9999 on, a fixed text that sorts after
    // any day of that year is used instead.
    ler.bindAll({db::dateToText(inferior),
                 superior.year() >= 9999 ? QStringLiteral("9999-12-32") : db::dateToText(superior.addDays(1))});
    Historico h;
    std::set<QDate> dias;
    while (ler.step()) {
        const qint32 proprietario = ler.value(0).toInt();
        const QString exploracao = ler.value(1).toString();
        const qint32 parque = ler.value(2).toInt();
        // A new line starts when the owner, the holding (compared case-insensitively) or the pen
        // differs from the last line. This relies on the ORDER BY keeping each pen's rows
        // together.
        if (h.Linhas.empty() || h.Linhas.back().Proprietario != proprietario
            || h.Linhas.back().Exploracao.compare(exploracao, Qt::CaseInsensitive) != 0
            || h.Linhas.back().Parque != parque)
            h.Linhas.push_back({proprietario, exploracao, parque, 0, {}});
        // GROUP BY uses the stored text, so two texts of one day with different times arrive as
        // separate rows; textToDate turns both into the same day.
        const QDate dia = db::textToDate(ler.value(3).toString());
        const double v = ler.value(4).toDouble();
        LinhaHistorico& l = h.Linhas.back();
        l.Total += v;
        // Adding rather than assigning merges those rows into one day, and Total gets both of
        // them.
        l.Dias[dia] += v;
        dias.insert(dia);
    }
    // The set holds no duplicates and is ascending, so Dias needs no sorting.
    h.Dias.assign(dias.begin(), dias.end());
    return h;
}

}  // namespace RacaoDiaria
