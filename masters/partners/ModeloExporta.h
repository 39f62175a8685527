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
    int Rows() const { return static_cast<int>(linhas_.size()); }
    // Appends a row with the cells given by key; answers its index.
    int AddItem(const QHash<QString, QString>& celulas);
    void RemoveItem(int row);
    QString TextMatrix(int row, const QString& chave) const;
    void setTextMatrix(int row, const QString& chave, const QString& texto);
    bool Marcada(int row) const;
    void setMarcada(int row, bool marcada);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Linha {
        QStringList celulas;
        bool marcada = false;
    };

    Realce realce_;
    QStringList chaves_;
    QStringList cabecalhos_;
    std::vector<Linha> linhas_;
};
