#pragma once
// The read-only grid model of a code-table list: one row per record of the
// list window's recordset, read through a clone when the grid asks for it,
// so that a table of any size costs only the rows shown.

#include "platform/db/Recordset.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct ColunaLista {
    QString titulo;
    // The field the column is bound to (a header click orders by it).
    QString campo;
    // The field read and how it shows; by default the bound field as text.
    QString leitura = QString();
    std::function<QString(const QVariant&)> formato = {};
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
};

class ModeloGrelha : public QAbstractTableModel {
    Q_OBJECT

public:
    ModeloGrelha(QList<ColunaLista> colunas, QObject* parent = nullptr);

    const QList<ColunaLista>& colunas() const { return colunas_; }

    // Shows the records of the set (which must outlive the binding); null
    // shows none.
    void Ligar(db::Recordset* rs);
    // The set's rows or values changed: the grid reads them again.
    void Actualizar();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const QStringList& linha(int row) const;

    QList<ColunaLista> colunas_;
    std::optional<db::Recordset> leitor_;
    int linhas_ = 0;
    mutable QHash<int, QStringList> lidas_;
};
