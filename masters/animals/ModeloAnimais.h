#pragma once
// The animal list's grid over the list's own recordset: it reads only the
// rows the view asks for, through a cursor of its own on the same set, and
// keeps the last few hundred of them. Told of changes (Actualizar), it
// reads them again.

#include "platform/db/Recordset.h"

#include <QAbstractTableModel>
#include <QHash>

#include <optional>

class ModeloAnimais : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ModeloAnimais(QObject* parent = nullptr);

    // The recordset whose rows the grid shows; nullptr for none.
    void Ligar(const db::Recordset* rs);
    void Actualizar();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The caption, and the column's field under Qt::UserRole.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const QVariantList& linha(int row) const;

    mutable std::optional<db::Recordset> leitor_;
    mutable QHash<int, QVariantList> lidas_;
    int linhas_ = 0;
};
