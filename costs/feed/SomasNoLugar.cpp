#include "costs/feed/SomasNoLugar.h"

#include "controls/grid/FlexGrid.h"
#include "core/FormatoNumero.h"

#include <QLocale>

namespace RacaoDiaria {

std::optional<double> NumeroDaCelula(const QString& texto)
{
    bool ok = false;
    const double v = QLocale().toDouble(texto.trimmed(), &ok);
    if (ok)
        return v;
    return std::nullopt;
}

void SomarNoLugar(FlexGrid& g, const std::vector<ColunaSomada>& colunas)
{
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (!g.IsSubtotal(r))
            continue;
        const int nivel = g.RowOutlineLevel(r);
        std::vector<double> totais(colunas.size(), 0.0);
        for (int p = r + 1; p < g.Rows(); ++p) {
            if (g.IsSubtotal(p)) {
                if (g.RowOutlineLevel(p) <= nivel)
                    break;
                continue;
            }
            for (size_t s = 0; s < colunas.size(); ++s)
                totais[s] += NumeroDaCelula(g.TextMatrix(p, colunas[s].coluna)).value_or(0);
        }
        for (size_t s = 0; s < colunas.size(); ++s)
            g.setTextMatrix(r, colunas[s].coluna, FormatoNumero::Formatar(totais[s], colunas[s].formato));
    }
}

}  // namespace RacaoDiaria
