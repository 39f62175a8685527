// The grid: column widths from the texts.

#include "controls/grid/FlexGrid.h"

#include "controls/grid/CabecalhoGrelha.h"

#include <QFontMetrics>
#include <QHash>

#include <algorithm>

namespace {

// Twips per pixel at the 96 dots per inch the grids are drawn for, and the
// room for a cell's border and padding beside its text.
constexpr int twipsPorPixel = 15;
constexpr int margemTwips = 120;

}  // namespace

int FlexGrid::LarguraTexto(const QString& texto) const
{
    return QFontMetrics(fonte_).horizontalAdvance(texto) * twipsPorPixel;
}

// Shaping a text costs far more than finding it again: a grid of numbers
// repeats its texts, so each distinct text is measured once a call. A
// caption merged over several columns (a band) is left out: it widens none
// of them.
void FlexGrid::AutoSize(int col1, int col2, int extraTwips)
{
    const QFontMetrics medida(fonte_);
    const std::vector<std::vector<bool>> emBanda = celulasEmBanda();
    QHash<QString, int> larguras;
    for (int c = std::max(col1, 0); c <= std::min(col2, Cols() - 1); ++c) {
        int largura = 0;
        for (int r = 0; r < Rows(); ++r) {
            const QString texto = TextMatrix(r, c);
            if (texto.isEmpty() || (r < fixas_ && emBanda[r][c]))
                continue;
            auto it = larguras.constFind(texto);
            if (it == larguras.constEnd())
                it = larguras.insert(texto, medida.horizontalAdvance(texto) * twipsPorPixel);
            largura = std::max(largura, it.value());
        }
        setColWidth(c, largura + margemTwips + extraTwips);
    }
}

// The heading cells whose caption the heading draws over more than one
// column, by fixed row and column.
std::vector<std::vector<bool>> FlexGrid::celulasEmBanda() const
{
    std::vector<QStringList> legendas(colunas_.size());
    for (int c = 0; c < Cols(); ++c) {
        for (int r = 0; r < fixas_; ++r)
            legendas[c] << TextMatrix(r, c);
    }
    std::vector<std::vector<bool>> emBanda(fixas_, std::vector<bool>(colunas_.size(), false));
    for (const CabecalhoGrelha::Bloco& b : CabecalhoGrelha::Blocos(legendas, linhasSemUniao_)) {
        for (int r = b.linha; b.ultima > b.primeira && r < b.linha + b.linhas; ++r) {
            for (int c = b.primeira; c <= b.ultima; ++c)
                emBanda[r][c] = true;
        }
    }
    return emBanda;
}
