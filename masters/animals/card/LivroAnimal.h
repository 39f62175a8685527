#pragma once
// The register-book tab of the animal card: every line of the holdings'
// books that holds the ear tag, current and passed to the history, by entry
// date, each with its entry and its exit; deleted lines are left out.

#include <QPixmap>
#include <QString>

class GrelhaFicha;

namespace db {
class Database;
}

namespace FichaAnimal {

// ColunasCongeladasMov: the frozen columns after the fixed one, kept by
// the card across records.
void FormatarGrelhaMovimentos(GrelhaFicha& gMov, int ColunasCongeladasMov);
// pHistorico marks the lines of the history table.
void CarregarMovimentos(GrelhaFicha& gMov, const db::Database& DBase, const QString& sAuricular,
                        int ColunasCongeladasMov, const QPixmap& pHistorico);

}  // namespace FichaAnimal
