#pragma once
// One list of the supplier export: columns addressed by key, one mark per
// row (1: a supplier moved into the client list), and the marked rows'
// colours (a grey background in the supplier list, blue text in the client
// list), applied from the second column on.

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class ModeloExporta : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class Realce { Fundo, Texto };

    ModeloExporta(Realce realce, QObject* parent = nullptr);

    // Empties the list and sets its columns: keys and headings.
    void Formatar(const QStringList& chaves, const QStringList& cabecalhos);
    int ColIndex(const QString& chave) const;
    int Rows() const { return static_cast<int>(marcadas_.size()); }
    // Appends a row with the cells given by key; answers its index.
    int AddItem(const QHash<QString, QString>& celulas);
    // Appends the rows at once, each with its cells for these keys in
    // order, marked or not.
    void AddItems(const QStringList& chaves, const QList<QStringList>& linhas, bool marcadas = false);
    void RemoveItem(int row);
    QString TextMatrix(int row, const QString& chave) const;
    void setTextMatrix(int row, const QString& chave, const QString& texto);
    bool Marcada(int row) const;
    void setMarcada(int row, bool marcada);
    void setMarcadas(const QList<int>& rows, bool marcada);
    // The rows in the order of the column's numbers, as the list is read.
    void OrdenarPorNumero(const QString& chave);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString& celula(int row, int col);
    const QString& celula(int row, int col) const;

    Realce realce_;
    QStringList chaves_;
    QStringList cabecalhos_;
    // Every row's cells one after another, so that thousands of rows take
    // one allocation, not one each.
    QList<QString> celulas_;
    std::vector<bool> marcadas_;
};
