// The grid: column widths from the texts.

#include "controls/grid/FlexGrid.h"

#include "controls/grid/CabecalhoGrelha.h"
#include "controls/grid/MedidasDeTexto.h"

#include <QDate>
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
    return MedidasDeTexto(fonte_).Pixeis(texto) * twipsPorPixel;
}

// A date cell is looked up by its day before its text is even made. A
// caption merged over several columns (a band) is left out: it widens none
// of them.
void FlexGrid::AutoSize(int col1, int col2, int extraTwips)
{
    MedidasDeTexto medidas(fonte_);
    const std::vector<std::vector<bool>> emBanda = celulasEmBanda();
    const auto larguraTexto = [&medidas](const QString& texto) {
        return texto.isEmpty() ? 0 : medidas.Pixeis(texto) * twipsPorPixel;
    };
    // As TextMatrix shows it: a data row's text as it is, its date in the
    // short form. A text the data row above holds in that column is already
    // counted: sorted listings repeat their guides, holdings and names.
    const QString* acima = nullptr;
    const auto larguraCelula = [&](int r, int c) {
        const Linha* l = linha(r);
        const int tipo = l && !l->subtotal ? l->valores[c].metaType().id() : QMetaType::UnknownType;
        if (tipo == QMetaType::QString) {
            const QString& texto = *static_cast<const QString*>(l->valores[c].constData());
            const bool repetido = acima && *acima == texto;
            acima = &texto;
            return repetido ? 0 : larguraTexto(texto);
        }
        acima = nullptr;
        if (tipo == QMetaType::QDate) {
            const QDate dia = l->valores[c].toDate();
            return dia.isValid() ? medidas.PixeisDoDia(dia) * twipsPorPixel : 0;
        }
        return r < fixas_ && emBanda[r][c] ? 0 : larguraTexto(TextMatrix(r, c));
    };
    for (int c = std::max(col1, 0); c <= std::min(col2, Cols() - 1); ++c) {
        int largura = 0;
        acima = nullptr;
        for (int r = 0; r < Rows(); ++r)
            largura = std::max(largura, larguraCelula(r, c));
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
