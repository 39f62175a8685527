#include "masters/partners/ModeloExporta.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QPalette>

ModeloExporta::ModeloExporta(Realce realce, QObject* parent) : QAbstractTableModel(parent), realce_(realce) {}

void ModeloExporta::Formatar(const QStringList& chaves, const QStringList& cabecalhos)
{
    beginResetModel();
    chaves_ = chaves;
    cabecalhos_ = cabecalhos;
    linhas_.clear();
    endResetModel();
}

int ModeloExporta::ColIndex(const QString& chave) const
{
    return static_cast<int>(chaves_.indexOf(chave));
}

int ModeloExporta::AddItem(const QHash<QString, QString>& celulas)
{
    const int row = Rows();
    beginInsertRows({}, row, row);
    Linha linha;
    for (const QString& chave : chaves_)
        linha.celulas << celulas.value(chave);
    linhas_.push_back(linha);
    endInsertRows();
    return row;
}

void ModeloExporta::RemoveItem(int row)
{
    beginRemoveRows({}, row, row);
    linhas_.erase(linhas_.begin() + row);
    endRemoveRows();
}

QString ModeloExporta::TextMatrix(int row, const QString& chave) const
{
    return linhas_.at(row).celulas.value(ColIndex(chave));
}

void ModeloExporta::setTextMatrix(int row, const QString& chave, const QString& texto)
{
    const int col = ColIndex(chave);
    linhas_.at(row).celulas[col] = texto;
    emit dataChanged(index(row, col), index(row, col));
}

bool ModeloExporta::Marcada(int row) const
{
    return linhas_.at(row).marcada;
}

void ModeloExporta::setMarcada(int row, bool marcada)
{
    linhas_.at(row).marcada = marcada;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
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
    const Linha& linha = linhas_.at(index.row());
    if (role == Qt::DisplayRole)
        return linha.celulas.value(index.column());
    if (!linha.marcada || index.column() == 0)
        return {};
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
    return cabecalhos_.value(section);
}
