/*
 * A table model keeping its text cells in one flat row-major deque, chaves_.size() cells per row,
 * beside one mark per row. Columns are named by keys and looked up with ColIndex. Formatar sets
 * keys and headers and drops every row, and it comes first, since each cell's place depends on the
 * number of keys. Marked rows are coloured as realce_ asks, except in column 0. OrdenarPorNumero
 * rebuilds both stores in the new row order.
 */
#include "masters/partners/ModeloExporta.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QPalette>

#include <algorithm>
#include <numeric>

ModeloExporta::ModeloExporta(Realce realce, QObject* parent) : QAbstractTableModel(parent), realce_(realce) {}

void ModeloExporta::Formatar(const QStringList& chaves, const QStringList& cabecalhos)
{
    // The rows go with the keys, since cells laid out for the old column count would misalign.
    beginResetModel();
    chaves_ = chaves;
    cabecalhos_ = cabecalhos;
    celulas_.clear();
    marcadas_.clear();
    endResetModel();
}

int ModeloExporta::ColIndex(const QString& chave) const
{
    return static_cast<int>(chaves_.indexOf(chave));
}

QString& ModeloExporta::celula(int row, int col)
{
    // Cell (row, col) sits at row × columns + col: with 3 keys, row 2, column 1 is at index 7.
    return celulas_[qsizetype(row) * chaves_.size() + col];
}

const QString& ModeloExporta::celula(int row, int col) const
{
    return celulas_[qsizetype(row) * chaves_.size() + col];
}

// A key the hash lacks gives an empty cell, and hash keys the model lacks are ignored. The new row
// is added unmarked.
int ModeloExporta::AddItem(const QHash<QString, QString>& celulas)
{
    const int row = Rows();
    beginInsertRows({}, row, row);
    for (const QString& chave : chaves_)
        celulas_.push_back(celulas.value(chave));
    marcadas_.push_back(false);
    endInsertRows();
    return row;
}

void ModeloExporta::AddItems(const QStringList& chaves, int linhas,
                             const std::function<QString(int l, int i)>& celulaDe, bool marcadas)
{
    if (linhas <= 0)
        return;
    // Position i in chaves feeds celulaDe(l, i). With model keys A, B, C and chaves {C, A}, index
    // 0 fills C, index 1 fills A, and B stays empty. A key the model lacks gives -1 and is
    // skipped.
    QList<int> colunas;
    for (const QString& chave : chaves)
        colunas << ColIndex(chave);
    const int primeira = Rows();
    beginInsertRows({}, primeira, primeira + linhas - 1);
    // Every new cell starts as an empty string, so columns not named in chaves stay blank.
    celulas_.resize(celulas_.size() + size_t(linhas) * size_t(chaves_.size()));
    marcadas_.resize(marcadas_.size() + static_cast<size_t>(linhas), marcadas);
    for (int l = 0; l < linhas; ++l) {
        for (int i = 0; i < colunas.size(); ++i) {
            if (colunas[i] >= 0)
                celula(primeira + l, colunas[i]) = celulaDe(l, i);
        }
    }
    endInsertRows();
}

void ModeloExporta::RemoveItem(int row)
{
    beginRemoveRows({}, row, row);
    // This erases the row's slice of chaves_.size() cells.
    const auto primeira = celulas_.begin() + qsizetype(row) * chaves_.size();
    celulas_.erase(primeira, primeira + chaves_.size());
    marcadas_.erase(marcadas_.begin() + row);
    endRemoveRows();
}

QString ModeloExporta::TextMatrix(int row, const QString& chave) const
{
    const int col = ColIndex(chave);
    // An unknown key or a row out of range gives an empty string.
    return col < 0 || row < 0 || row >= Rows() ? QString() : celula(row, col);
}

void ModeloExporta::setTextMatrix(int row, const QString& chave, const QString& texto)
{
    const int col = ColIndex(chave);
    celula(row, col) = texto;
    emit dataChanged(index(row, col), index(row, col));
}

bool ModeloExporta::Marcada(int row) const
{
    return marcadas_.at(row);
}

void ModeloExporta::setMarcada(int row, bool marcada)
{
    marcadas_.at(row) = marcada;
    // The whole row is signalled, since the mark changes the colour of every column but 0.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ModeloExporta::setMarcadas(const QList<int>& rows, bool marcada)
{
    if (rows.isEmpty())
        return;
    for (int row : rows)
        marcadas_.at(row) = marcada;
    // One signal covers the span from the lowest to the highest row: rows {7, 2, 5} signal 2 to 7.
    const auto [menor, maior] = std::minmax_element(rows.begin(), rows.end());
    emit dataChanged(index(*menor, 0), index(*maior, columnCount() - 1));
}

void ModeloExporta::OrdenarPorNumero(const QString& chave)
{
    const int col = ColIndex(chave);
    std::vector<qint32> numeros(marcadas_.size());
    // Each cell is read with toInt, so text that is not an integer sorts as 0.
    for (int row = 0; row < Rows(); ++row)
        numeros[size_t(row)] = celula(row, col).toInt();
    // Rows already in order cause no model reset.
    if (std::is_sorted(numeros.begin(), numeros.end()))
        return;
    std::vector<int> ordem(marcadas_.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    // stable_sort keeps equal numbers in their present order: numbers [3, 1, 3, 2] give the order
    // [1, 3, 0, 2].
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) { return numeros[a] < numeros[b]; });
    beginResetModel();
    std::deque<QString> celulas;
    std::vector<bool> marcadas;
    marcadas.reserve(marcadas_.size());
    for (int row : ordem) {
        for (int c = 0; c < chaves_.size(); ++c)
            celulas.push_back(std::move(celula(row, c)));
        marcadas.push_back(marcadas_[row]);
    }
    celulas_ = std::move(celulas);
    marcadas_ = std::move(marcadas);
    endResetModel();
}

int ModeloExporta::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Rows();
}

int ModeloExporta::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(chaves_.size());
}

QVariant ModeloExporta::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return celula(index.row(), index.column());
    // Unmarked rows and column 0 get no colour.
    if (!marcadas_.at(index.row()) || index.column() == 0)
        return {};
    // Fundo paints the background with the palette's Button colour; Texto paints the text blue.
    if (role == Qt::BackgroundRole && realce_ == Realce::Fundo)
        return QBrush(QApplication::palette().color(QPalette::Button));
    if (role == Qt::ForegroundRole && realce_ == Realce::Texto)
        return QBrush(QColor(0, 0, 255));
    return {};
}

QVariant ModeloExporta::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    // QStringList::value gives an empty header for a section with no caption.
    return cabecalhos_.value(section);
}
