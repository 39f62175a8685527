/*
 * A read-only table model that shows five columns of the pens recordset through a clone of it, so
 * moving to a row for display changes only the clone's position and not the current record of the
 * set it came from. Ligar must come before any rows show; Actualizar only resets the view so the
 * count and the values are read again.
 */
#include "masters/pens/ModeloParques.h"

#include <QStringList>

namespace {

const QStringList campos = {"Numero", "Designacao", "Localizacao", "Responsavel", "Telefone"};
const QStringList titulosParques = {"Número", "Designação", "Localização", "Responsável", "Telefone"};

}  // namespace

ModeloParques::ModeloParques(QObject* parent) : QAbstractTableModel(parent) {}

void ModeloParques::Ligar(const db::Recordset* rs)
{
    beginResetModel();
    // The old clone is dropped inside the reset, so the view never reads from it after
    // endResetModel.
    leitor_.reset();
    if (rs)
        leitor_.emplace(rs->clone());
    endResetModel();
}

void ModeloParques::Actualizar()
{
    beginResetModel();
    endResetModel();
}

int ModeloParques::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !leitor_ ? 0 : leitor_->recordCount();
}

int ModeloParques::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(campos.size());
}

QVariant ModeloParques::data(const QModelIndex& index, int role) const
{
    if (!leitor_ || role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    // Each cell first moves the clone to its row, which is why the reader is mutable in a const
    // method.
    leitor_->setAbsolutePosition(index.row());
    return leitor_->value(campos.at(index.column())).toString();
}

QVariant ModeloParques::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return titulosParques.value(section);
    return QString();
}
