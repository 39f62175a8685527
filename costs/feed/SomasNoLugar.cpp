#include "costs/feed/SomasNoLugar.h"

#include "controls/grid/FlexGrid.h"
#include "core/FormatoNumero.h"


#include <limits>

namespace RacaoDiaria {

void MostrarValor(FlexGrid& g, int row, int col, std::optional<double> valor, const QString& formato)
{
    if (valor)
        valor = FormatoNumero::Arredondar(*valor, FormatoNumero::CasasDecimais(formato));
    g.setCellData(row, col, valor ? QVariant(*valor) : QVariant());
    g.setTextMatrix(row, col, valor ? FormatoNumero::Formatar(*valor, formato) : QString());
}

std::optional<double> ValorGuardado(const FlexGrid& g, int row, int col)
{
    const QVariant v = g.CellData(row, col);
    return v.isValid() ? std::optional<double>(v.toDouble()) : std::nullopt;
}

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
    const auto fechar = [&](int nivel) {
        while (!abertas.empty() && abertas.back().nivel >= nivel) {
            const Aberta& a = abertas.back();
            for (size_t s = 0; s < colunas.size(); ++s)
                MostrarValor(g, a.row, colunas[s].coluna, a.totais[s], colunas[s].formato);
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
            valores[s] = ValorGuardado(g, r, colunas[s].coluna).value_or(0);
        for (Aberta& a : abertas)
            for (size_t s = 0; s < colunas.size(); ++s)
                a.totais[s] += valores[s];
    }
    fechar(std::numeric_limits<int>::min());
}

}  // namespace RacaoDiaria
