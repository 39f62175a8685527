#pragma once
// One list of the supplier export: columns addressed by key, one mark per
// row (1: a supplier moved into the client list), and the marked rows'
// colours (a grey background in the supplier list, blue text in the client
// list), applied from the second column on.

#include <QAbstractTableModel>
#include <QStringList>

#include <deque>
#include <functional>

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
    // Appends `linhas` rows at once, marked or not, each with its cells for
    // these keys in order: celula(l, i) is the cell of the i-th key in the
    // l-th row added.
    void AddItems(const QStringList& chaves, int linhas, const std::function<QString(int l, int i)>& celula,
                  bool marcadas = false);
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
    // Every row's cells one after another, in blocks: thousands of rows take
    // a few allocations, not one each, and rows added later never move
    // those already there.
    std::deque<QString> celulas_;
    std::vector<bool> marcadas_;
};
