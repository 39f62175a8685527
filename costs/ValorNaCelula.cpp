/*
 * Shows a number in a grid cell in a given format and stores the rounded value in the cell's data,
 * and reads that stored value back. ValoresDoFormato rounds to the format's decimal count and
 * caches each value's text and rounded number, so each value is formatted once per
 * ValoresDoFormato. The overload that takes a format string builds a new one on every call.
 */
#include "costs/ValorNaCelula.h"

#include "controls/grid/FlexGrid.h"
#include "core/FormatoNumero.h"

#include <cmath>

namespace Celula {

ValoresDoFormato::ValoresDoFormato(const QString& formato)
    : formato_(formato), casas_(FormatoNumero::CasasDecimais(formato))
{
}

ValoresDoFormato::Mostrado ValoresDoFormato::de(double valor)
{
    const auto mostrar = [&] {
        const double arredondado = FormatoNumero::Arredondar(valor, casas_);
        return Mostrado{FormatoNumero::Formatar(arredondado, formato_, locale_), arredondado};
    };
    // What is no number is never equal to itself, so never found again.
    if (!std::isfinite(valor))
        return mostrar();
    // A finite value is looked up by its exact double. The first time it is seen it is formatted
    // and stored; later calls reuse that entry.
    auto it = feitos_.constFind(valor);
    if (it == feitos_.constEnd())
        it = feitos_.insert(valor, mostrar());
    return *it;
}

void MostrarValor(FlexGrid& g, int row, int col, std::optional<double> valor, const QString& formato)
{
    ValoresDoFormato f(formato);
    MostrarValor(g, row, col, valor, f);
}

void MostrarValor(FlexGrid& g, int row, int col, std::optional<double> valor, ValoresDoFormato& formato)
{
    if (!valor) {
        g.setCellData(row, col, QVariant());
        g.setTextMatrix(row, col, QString());
        return;
    }
    const ValoresDoFormato::Mostrado m = formato.de(*valor);
    g.setCellData(row, col, m.valor);
    g.setTextMatrix(row, col, m.texto);
}

std::optional<double> ValorGuardado(const FlexGrid& g, int row, int col)
{
    const QVariant v = g.CellData(row, col);
    return v.isValid() ? std::optional<double>(v.toDouble()) : std::nullopt;
}

}  // namespace Celula
