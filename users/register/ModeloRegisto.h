#pragma once
// The access register's rows for its grid: read once, shown on demand, so
// that a long register loads as fast as the query that reads it. Each row
// keeps its stored key; dates and hours sort by value (SortRole).

#include "users/register/RegistoAcessos.h"

#include <QAbstractTableModel>

class ModeloRegisto : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Coluna { Seleccao, DtEntrada, HrEntrada, DtSaida, HrSaida, Activa, Colunas };
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void Definir(QList<RegistoAcessos::Entrada> entradas);
    const RegistoAcessos::Entrada& Entrada(int linha) const { return entradas_[linha]; }
    // Removes these rows of the model at once (one reset: row by row, a
    // sorted view's time grows with the square of the rows removed) and
    // answers where the rows of `seguir` that stay are now.
    QList<int> Remover(const QList<int>& linhas, const QList<int>& seguir = {});

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int seccao, Qt::Orientation orientacao, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    // A cell's text as the grid shows it.
    QString Texto(int linha, int coluna) const;

private:
    QList<RegistoAcessos::Entrada> entradas_;
};
