#pragma once
// The rows a code-and-list box chooses from: the columns of a query, read
// once, in the query's order. The box shows one column in its list and
// finds rows by another; the lookups compare values in the model, so no
// typed code ever becomes part of SQL. Each code column gets a sorted index
// the first time it is searched, so a lookup takes O(log n).

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace db {
class Connection;
}

class ModeloCodigos : public QAbstractTableModel {
    Q_OBJECT

public:
    ModeloCodigos(QStringList colunas, std::vector<QVariantList> linhas, QObject* parent = nullptr);
    ~ModeloCodigos() override;

    // Every row of a query with bound values.
    static std::unique_ptr<ModeloCodigos> daConsulta(db::Connection& ligacao, const QString& sql,
                                                     const QVariantList& valores = {});

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The column of a field name, compared without regard to case; -1 for none.
    int coluna(const QString& campo) const;
    QVariant valor(int linha, int coluna) const;

    // The first row, in the query's order, whose column holds the number,
    // or the text compared without regard to case; -1 when there is none.
    int linhaDoNumero(int coluna, qint64 numero) const;
    int linhaDoTexto(int coluna, const QString& texto) const;

private:
    struct Indice;
    const Indice& indice(int coluna, bool numeros) const;

    QStringList colunas_;
    std::vector<QVariantList> linhas_;
    mutable std::vector<std::unique_ptr<Indice>> indices_;
};
