#include "masters/owners/ModeloArvore.h"

#include "controls/grid/FlexGrid.h"

#include <QPixmap>

ModeloArvore::ModeloArvore(FlexGrid* grelha, QObject* parent) : ModeloVisivel(grelha, parent), grelha_(grelha) {}

QVariant ModeloArvore::data(const QModelIndex& index, int role) const
{
    if (role == Qt::BackgroundRole)
        return {};
    const QVariant valor = ModeloVisivel::data(index, role);
    if (role != Qt::DecorationRole || valor.isNull())
        return valor;
    if (grelha_->GetNodeRow(linhaDaGrelha(index.row()), FlexGrid::PrimeiroFilho) >= 0)
        return valor;
    // A leaf keeps the mark's room, so captions line up by level.
    QPixmap vazio(valor.value<QPixmap>().size());
    vazio.fill(Qt::transparent);
    return vazio;
}

void ModeloArvore::Preencher(FlexGrid& grelha, const ProprietarioL::Arvore& arvore)
{
    static const char* const chaves[] = {"Designacao", "nProp", "sExplora", "nParque"};
    const bool redesenhar = grelha.Redraw();
    grelha.setRedraw(false);
    grelha.setRows(1);
    grelha.setCols(4);
    for (int c = 0; c < 4; ++c) {
        grelha.setColKey(c, chaves[c]);
        grelha.setColHidden(c, c > 0);
    }
    grelha.setRow(0);
    // Every row made at once; the keys kept as numbers, so that no cell
    // needs a text of its own (the grid shows a number as its digits).
    grelha.setRows(1 + static_cast<int>(arvore.nos.size()));
    int linha = 1;
    for (const ProprietarioL::No& no : arvore.nos) {
        grelha.setTextMatrix(linha, 0, no.designacao);
        grelha.setTextMatrix(linha, 1, no.nProp);
        grelha.setTextMatrix(linha, 2, no.sExplora);
        grelha.setTextMatrix(linha, 3, no.nParque);
        grelha.setIsSubtotal(linha, true);
        grelha.setRowOutlineLevel(linha, no.nivel);
        ++linha;
    }
    grelha.Outline(2);
    grelha.setRedraw(redesenhar);
}
