#pragma once
// A number kept in a grid cell (its CellData) beside the text it shows, so
// that the shown text is never read back as the value.

#include <QHash>
#include <QLocale>
#include <QString>

#include <optional>

class FlexGrid;

namespace Celula {

// Values as one format shows them: the value rounded as the format writes
// it and its text, each value worked out once (a table of daily loads
// repeats its values day after day).
class ValoresDoFormato {
public:
    struct Mostrado {
        QString texto;
        double valor = 0;
    };

    explicit ValoresDoFormato(const QString& formato);
    Mostrado de(double valor);

private:
    QString formato_;
    int casas_;
    QLocale locale_;
    QHash<double, Mostrado> feitos_;
};

// The value as the format shows it, since what is shown is what is stored.
// Nothing empties the cell.
void MostrarValor(FlexGrid& grelha, int row, int col, std::optional<double> valor, const QString& formato);
void MostrarValor(FlexGrid& grelha, int row, int col, std::optional<double> valor, ValoresDoFormato& formato);
// The value a cell keeps; nothing when it is empty.
std::optional<double> ValorGuardado(const FlexGrid& grelha, int row, int col);

}  // namespace Celula
