#pragma once
// The sum rows of a grid worked out again from the rows below them, in
// place: each keeps its fold state, caption and colours (rebuilding them
// through Subtotal would open every group and drop the captions the window
// copied). A sum row sums the data rows up to the next sum row of its own
// level or an outer one.

#include <QString>

#include <vector>

class FlexGrid;

namespace RacaoDiaria {

struct ColunaSomada {
    int coluna;
    QString formato;
};

// Sums the values the data cells keep (Celula::ValorGuardado, 0 where
// empty); the sum rows keep theirs too.
void SomarNoLugar(FlexGrid& grelha, const std::vector<ColunaSomada>& colunas);

}  // namespace RacaoDiaria
