/*
 * Presents the FlexGrid's Visiveis list as table rows: view row i is grid row Visiveis[i]. It maps
 * grid rows back by binary search. Cells pass through to the grid, except the outline column of
 * node rows, which gets an indent and a mark. A change in which rows show, a grid reset or an
 * insertion resets this whole model. Data changes are forwarded only for rows that are shown.
 */
#include "controls/grid/ModeloVisivel.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/MarcaNo.h"

#include <algorithm>

ModeloVisivel::ModeloVisivel(FlexGrid* grelha, QObject* parent) : QAbstractTableModel(parent), grelha_(grelha)
{
    // Folding can show or hide rows anywhere, so the model is reset rather than patched.
    connect(grelha_, &FlexGrid::VisiveisMudaram, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(grelha_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(grelha_, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
    // Inserted rows may fall anywhere among the shown rows, so they reset the model too.
    connect(grelha_, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] { beginResetModel(); });
    connect(grelha_, &QAbstractItemModel::rowsInserted, this, [this] { endResetModel(); });
    connect(grelha_, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    connect(grelha_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& a, const QModelIndex& b) {
        for (int r = a.row(); r <= b.row(); ++r) {
            // The grid's model row is one less than its grid row, so model row r is grid row r +
            // 1; rows not shown are skipped.
            const int v = linhaDaVista(r + 1);
            if (v >= 0)
                emit dataChanged(index(v, a.column()), index(v, b.column()));
        }
    });
}

int ModeloVisivel::linhaDaGrelha(int linhaVista) const
{
    const auto& v = grelha_->Visiveis();
    // A view row outside 0 .. size - 1 gives -1.
    return linhaVista >= 0 && linhaVista < static_cast<int>(v.size()) ? v[linhaVista] : -1;
}

int ModeloVisivel::linhaDaVista(int linhaGrelha) const
{
    const auto& v = grelha_->Visiveis();
    // lower_bound needs Visiveis in ascending order. With {1, 3, 4}, grid row 3 gives view row 1
    // and grid row 2 gives -1.
    const auto it = std::lower_bound(v.begin(), v.end(), linhaGrelha);
    return it != v.end() && *it == linhaGrelha ? static_cast<int>(it - v.begin()) : -1;
}

int ModeloVisivel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(grelha_->Visiveis().size());
}

int ModeloVisivel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grelha_->Cols();
}

QVariant ModeloVisivel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = linhaDaGrelha(index.row());
    // The outline column is the one whose index equals Niveis().
    const bool arvore = grelha_->IsSubtotal(row) && index.column() == grelha_->Niveis();
    if (arvore && role == Qt::DisplayRole)
        return QString(grelha_->RowOutlineLevel(row) * 3, u' ') + grelha_->TextMatrix(row, index.column());
    if (arvore && role == Qt::DecorationRole)
        return grid::MarcaNo(grelha_->IsCollapsed(row) == FlexGrid::Expandido);
    // Every other cell is read from the grid's own model, one row lower than the grid row.
    return grelha_->data(grelha_->index(row - 1, index.column()), role);
}

QVariant ModeloVisivel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal)
        return grelha_->headerData(section, orientation, role);
    // Vertical headers come from the base class, not the grid.
    return QAbstractTableModel::headerData(section, orientation, role);
}
