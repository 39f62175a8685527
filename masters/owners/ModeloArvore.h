#pragma once
// The open rows of the browser's tree: as the grid's outline shows them,
// without the node rows' grey, and with a fold mark only on nodes that have
// something to fold.

#include "controls/grid/ModeloVisivel.h"

class ModeloArvore : public ModeloVisivel {
    Q_OBJECT

public:
    explicit ModeloArvore(FlexGrid* grelha, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    FlexGrid* grelha_;
};
