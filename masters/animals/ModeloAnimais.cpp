/*
 * Serves the animal list to the grid without loading the whole set. Ligar takes a clone of the
 * list's recordset as its own reader, and linha positions that reader on each requested row. linha
 * reads the columns' fields in Colunas order and caches the row by its index. Actualizar keeps the
 * reader but drops the cache and re-counts the rows.
 */
#include "masters/animals/ModeloAnimais.h"

#include "core/DateText.h"
#include "masters/animals/ListaAnimais.h"
#include "platform/db/Error.h"

#include <QDate>
#include <QDateTime>

namespace {

// Rows kept; the view asks for a screenful at a time.
constexpr int guardadas = 512;

}  // namespace

ModeloAnimais::ModeloAnimais(QObject* parent) : QAbstractTableModel(parent) {}

void ModeloAnimais::Ligar(const db::Recordset* rs)
{
    beginResetModel();
    // The old reader is dropped before the new one is taken, so a closed or null set leaves no
    // reader and no rows.
    leitor_.reset();
    if (rs && rs->isOpen())
        leitor_.emplace(rs->clone());
    lidas_.clear();
    linhas_ = leitor_ ? leitor_->recordCount() : 0;
    endResetModel();
}

void ModeloAnimais::Actualizar()
{
    beginResetModel();
    lidas_.clear();
    linhas_ = leitor_ ? leitor_->recordCount() : 0;
    endResetModel();
}

int ModeloAnimais::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : linhas_;
}

int ModeloAnimais::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(ListaAnimais::Colunas().size());
}

const QVariantList& ModeloAnimais::linha(int row) const
{
    const auto lida = lidas_.constFind(row);
    if (lida != lidas_.constEnd())
        return lida.value();
    // When the cache reaches 512 rows it is emptied whole, not trimmed, and refills as the view
    // scrolls.
    if (lidas_.size() >= guardadas)
        lidas_.clear();
    QVariantList valores;
    try {
        leitor_->setAbsolutePosition(row);
        for (const ListaAnimais::Coluna& c : ListaAnimais::Colunas()) {
            const QString campo = c.campo;
            // The birth date is read as a date, and data shows it in the short format.
            valores << (campo == "DtNascimento" ? QVariant(leitor_->dateValue(campo)) : leitor_->value(campo));
        }
    } catch (const db::Error&) {
        // An empty row is cached too, so its cells show blank until Actualizar.
        valores.clear();  // deleted meanwhile: an empty row
    }
    return *lidas_.insert(row, valores);
}

QVariant ModeloAnimais::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !leitor_ || !index.isValid() || index.row() >= linhas_)
        return {};
    const QVariantList& valores = linha(index.row());
    if (index.column() >= valores.size())
        return {};
    const QVariant valor = valores[index.column()];
    if (valor.typeId() == QMetaType::QDateTime)
        return DateText::shortDate(valor.toDateTime().date());
    // A null field shows as an empty string rather than as no data.
    return valor.isNull() ? QVariant(QString()) : valor;
}

QVariant ModeloAnimais::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const ListaAnimais::Coluna& c = ListaAnimais::Colunas()[section];
    if (role == Qt::DisplayRole)
        return QString(c.legenda);
    if (role == Qt::UserRole)
        return QString(c.campo);
    return {};
}
