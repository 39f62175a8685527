#include "costs/ValorNaCelula.h"

#include "controls/grid/FlexGrid.h"
#include "core/FormatoNumero.h"

namespace Celula {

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

}  // namespace Celula
