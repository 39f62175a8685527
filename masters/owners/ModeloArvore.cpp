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
