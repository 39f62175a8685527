#pragma once
// The pen list's grid over the very recordset the list hands the pen card:
// it reads the rows through its own cursor on the same set, so pens the
// card adds or deletes show once the view is told (Actualizar), without
// running the query again.

#include "platform/db/Recordset.h"

#include <QAbstractTableModel>

#include <optional>

class ModeloParques : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ModeloParques(QObject* parent = nullptr);

    // The recordset whose rows the grid shows; nullptr for none.
    void Ligar(const db::Recordset* rs);
    void Actualizar();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    mutable std::optional<db::Recordset> leitor_;
};
