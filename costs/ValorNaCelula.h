#pragma once
// A number kept in a grid cell (its CellData) beside the text it shows, so
// that the shown text is never read back as the value.

#include <QString>

#include <optional>

class FlexGrid;

namespace Celula {

// The value as the format shows it, since what is shown is what is stored.
// Nothing empties the cell.
void MostrarValor(FlexGrid& grelha, int row, int col, std::optional<double> valor, const QString& formato);
// The value a cell keeps; nothing when it is empty.
std::optional<double> ValorGuardado(const FlexGrid& grelha, int row, int col);

}  // namespace Celula
