/*
 * Recomputes a grid's sum rows in one top-to-bottom pass. Open sum rows form a stack ordered by
 * outline level. Each data row's stored values go to every open sum row. A sum row is written and
 * closed when a sum row of its own level or an outer one appears, or when the grid ends.
 */
#include "costs/feed/SomasNoLugar.h"

#include "controls/grid/FlexGrid.h"
#include "costs/ValorNaCelula.h"

#include <limits>

namespace RacaoDiaria {

void SomarNoLugar(FlexGrid& g, const std::vector<ColunaSomada>& colunas)
{
    // One pass: each data row read once and added to every sum row open
    // above it.
    struct Aberta {
        int row;
        int nivel;
        std::vector<double> totais;
    };
    std::vector<Aberta> abertas;
    std::vector<Celula::ValoresDoFormato> formatos;
    for (const ColunaSomada& c : colunas)
        formatos.emplace_back(c.formato);
    // Writes and pops every open row at nivel or deeper, innermost first. Example: with levels 1
    // and 2 open, a new level-2 row closes only the level-2 row.
    const auto fechar = [&](int nivel) {
        while (!abertas.empty() && abertas.back().nivel >= nivel) {
            const Aberta& a = abertas.back();
            for (size_t s = 0; s < colunas.size(); ++s)
                Celula::MostrarValor(g, a.row, colunas[s].coluna, a.totais[s], formatos[s]);
            abertas.pop_back();
        }
    };
    std::vector<double> valores(colunas.size());
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (g.IsSubtotal(r)) {
            const int nivel = g.RowOutlineLevel(r);
            fechar(nivel);
            abertas.push_back({r, nivel, std::vector<double>(colunas.size(), 0.0)});
            continue;
        }
        for (size_t s = 0; s < colunas.size(); ++s)
            valores[s] = Celula::ValorGuardado(g, r, colunas[s].coluna).value_or(0);
        // Outer sums add the data rows themselves, never the inner sum rows, so no value is
        // counted twice. Data rows above the first sum row go nowhere.
        for (Aberta& a : abertas)
            for (size_t s = 0; s < colunas.size(); ++s)
                a.totais[s] += valores[s];
    }
    // The lowest int closes every row still open.
    fechar(std::numeric_limits<int>::min());
}

}  // namespace RacaoDiaria
