/*
 * Presents a recordset as a read-only table. Ligar clones the recordset so the grid moves its own
 * cursor, and linha reads rows on demand by positioning that clone. The formatted texts are cached
 * per row until Actualizar or Ligar resets the model, and the cache is cleared whole once it
 * reaches linhasGuardadas rows.
 */
#include "masters/reference/ModeloGrelha.h"

#include "platform/db/Error.h"

namespace {

// Rows read are kept until the next change; a bound keeps the memory small.
constexpr int linhasGuardadas = 2000;

}  // namespace

ModeloGrelha::ModeloGrelha(QList<ColunaLista> colunas, QObject* parent)
    : QAbstractTableModel(parent), colunas_(std::move(colunas))
{
}

void ModeloGrelha::Ligar(db::Recordset* rs)
{
    beginResetModel();
    // The old reader is dropped first, so a null recordset leaves none behind.
    leitor_.reset();
    if (rs)
        leitor_.emplace(rs->clone());
    // The row count is taken only at a reset; rows added later appear only after Actualizar.
    linhas_ = leitor_ ? leitor_->recordCount() : 0;
    lidas_.clear();
    endResetModel();
}

void ModeloGrelha::Actualizar()
{
    beginResetModel();
    linhas_ = leitor_ ? leitor_->recordCount() : 0;
    lidas_.clear();
    endResetModel();
}

int ModeloGrelha::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : linhas_;
}

int ModeloGrelha::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(colunas_.size());
}

// A record that another workstation deleted shows empty.
const QStringList& ModeloGrelha::linha(int row) const
{
    auto found = lidas_.constFind(row);
    if (found != lidas_.constEnd())
        return found.value();
    // The cache is cleared whole rather than trimmed; the requested row is read and stored afresh
    // below.
    if (lidas_.size() >= linhasGuardadas)
        lidas_.clear();
    QStringList textos;
    try {
        // The cursor of the clone is moved inside a const method, leaving the window's own
        // recordset where it was.
        db::Recordset& rs = const_cast<db::Recordset&>(*leitor_);
        rs.setAbsolutePosition(row);
        for (const ColunaLista& c : colunas_) {
            const QVariant valor = rs.value(c.leitura.isEmpty() ? c.campo : c.leitura);
            textos << (c.formato ? c.formato(valor) : valor.toString());
        }
    } catch (const db::Error&) {
        // A failed read gives one empty text per column, so data() still finds a value for every
        // column.
        textos = QStringList(QList<QString>(colunas_.size()));
    }
    return lidas_.insert(row, textos).value();
}

QVariant ModeloGrelha::data(const QModelIndex& index, int role) const
{
    // The row is checked against the count taken at the last reset, so a stale index from the view
    // returns nothing.
    if (!index.isValid() || !leitor_ || index.row() >= linhas_)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(colunas_[index.column()].alinhamento);
    if (role != Qt::DisplayRole)
        return QVariant();
    return linha(index.row()).value(index.column());
}

QVariant ModeloGrelha::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return colunas_.value(section).titulo;
    return QVariant();
}
