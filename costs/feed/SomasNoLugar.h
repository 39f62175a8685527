#pragma once
// The sum rows of a grid worked out again from the rows below them, in
// place: each keeps its fold state, caption and colours (rebuilding them
// through Subtotal would open every group and drop the captions the window
// copied). A sum row sums the data rows up to the next sum row of its own
// level or an outer one.

#include <QString>

#include <optional>
#include <vector>

class FlexGrid;

namespace RacaoDiaria {

struct ColunaSomada {
    int coluna;
    QString formato;
};

// Sums the values the data cells keep (ValorGuardado, 0 where empty); the
// sum rows keep theirs too.
void SomarNoLugar(FlexGrid& grelha, const std::vector<ColunaSomada>& colunas);

// A number kept in its cell (its CellData) with the text it shows: the
// value as the format shows it, since what is shown is what is stored.
// Nothing empties the cell.
void MostrarValor(FlexGrid& grelha, int row, int col, std::optional<double> valor, const QString& formato);
// The value a cell keeps; nothing when it is empty.
std::optional<double> ValorGuardado(const FlexGrid& grelha, int row, int col);

}  // namespace RacaoDiaria
