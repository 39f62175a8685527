#pragma once
// The rows of a FlexGrid that its outline leaves open, as the grouping grid's
// view shows them: node rows indented by level in the outline column, with
// an open or closed mark.

#include <QAbstractTableModel>

class FlexGrid;

class ModeloVisivel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ModeloVisivel(FlexGrid* grelha, QObject* parent = nullptr);

    // The grid row of a view row, and back (-1 when it is not shown).
    int linhaDaGrelha(int linhaVista) const;
    int linhaDaVista(int linhaGrelha) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    FlexGrid* grelha_;
};
