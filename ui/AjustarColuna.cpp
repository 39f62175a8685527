/*
 * Computes a column's fitted width as the larger of the header's size hint and the widest cell.
 * Rows are ranked by a text length, and only the `medidas` longest ones are measured with
 * sizeHintForIndex. The first overload takes the length from the model's display text; the second
 * takes any length function. ajustarColuna applies the result.
 */
#include "ui/AjustarColuna.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <utility>
#include <vector>

namespace ui {

int larguraAjustada(const QTableView* grelha, int coluna, int medidas)
{
    const QAbstractItemModel* modelo = grelha->model();
    return larguraAjustada(
        grelha, coluna, [modelo, coluna](int linha) { return modelo->index(linha, coluna).data().toString().size(); },
        medidas);
}

int larguraAjustada(const QTableView* grelha, int coluna, const std::function<qsizetype(int linha)>& comprimentoDe,
                    int medidas)
{
    const QAbstractItemModel* modelo = grelha->model();
    // Kept in descending length and never longer than `medidas`.
    std::vector<std::pair<qsizetype, int>> maiores;  // (length, row), longest first
    for (int r = 0; r < modelo->rowCount(); ++r) {
        const qsizetype comprimento = comprimentoDe(r);
        // Once the list is full, a length no greater than the shortest kept one is skipped, so a
        // tie keeps the earlier row.
        if (static_cast<int>(maiores.size()) == medidas && comprimento <= maiores.back().first)
            continue;
        // Inserts before the first strictly shorter entry, so equal lengths stay in row order. For
        // example, with medidas = 2 and lengths 5, 3, 7, the list goes [5], then [5,3], then
        // [7,5].
        const auto lugar = std::find_if(maiores.begin(), maiores.end(),
                                        [comprimento](const auto& m) { return m.first < comprimento; });
        maiores.insert(lugar, {comprimento, r});
        if (static_cast<int>(maiores.size()) > medidas)
            maiores.pop_back();
    }
    int conteudo = 0;
    for (const auto& [comprimento, linha] : maiores)
        conteudo = std::max(conteudo, grelha->sizeHintForIndex(modelo->index(linha, coluna)).width());
    // Adds one pixel for the grid line when any cell was measured.
    if (!maiores.empty() && grelha->showGrid())
        ++conteudo;
    const QHeaderView* cabecalho = grelha->horizontalHeader();
    // A hidden header counts as width 0.
    return std::max(conteudo, cabecalho->isHidden() ? 0 : cabecalho->sectionSizeHint(coluna));
}

void ajustarColuna(QTableView* grelha, int coluna)
{
    grelha->setColumnWidth(coluna, larguraAjustada(grelha, coluna));
}

}  // namespace ui
