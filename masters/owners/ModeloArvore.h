#pragma once
// The open rows of the browser's tree: as the grid's outline shows them,
// without the node rows' grey, and with a fold mark only on nodes that have
// something to fold.

#include "controls/grid/ModeloVisivel.h"
#include "masters/owners/fProprietarioLDados.h"

class ModeloArvore : public ModeloVisivel {
    Q_OBJECT

public:
    explicit ModeloArvore(FlexGrid* grelha, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Empties the grid and fills it with the tree: columns Designacao (the
    // caption), nProp, sExplora and nParque (the keys, hidden), every row a
    // node of its level, folded to the holdings.
    static void Preencher(FlexGrid& grelha, const ProprietarioL::Arvore& arvore);

private:
    FlexGrid* grelha_;
};
