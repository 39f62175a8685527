/*
 * Adapts a Qt table model, and optionally the view that shows it, to the PrintableGrid interface
 * the listings print from. Grid rows are shifted by one: row 0 reads the model's horizontal
 * heading data and row r reads model row r - 1. Hidden rows and columns, widths and delegate text
 * are asked of the view only when one was given, so a grid built on a bare model has nothing
 * hidden and a fixed width per column. Both constructors fetch every lazily loaded row first, so
 * rows() counts the whole model.
 */
#include "controls/printouts/GrelhaTabela.h"

#include "ui/Twips.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

namespace printouts {

namespace {

// One inch in twips, the width every column gets when there is no view; the listing only uses
// widths in proportion to each other.
constexpr int PolegadaTwips = 1440;

void lerAteAoFim(QAbstractItemModel& modelo)
{
    // Fetches on the root index until the model reports nothing more, so rowCount() afterwards
    // covers every row.
    while (modelo.canFetchMore(QModelIndex()))
        modelo.fetchMore(QModelIndex());
}

}  // namespace

int CodigoAlinhamento(const QVariant& alinhamento)
{
    // An invalid datum is general alignment, but a valid datum of 0 falls through to left.
    if (!alinhamento.isValid())
        return grid::AlinhaGeral;
    const auto flags = Qt::Alignment(alinhamento.toInt());
    // Centre is tested before right, so Qt::AlignCenter gives 4 and AlignRight | AlignVCenter
    // gives 7.
    if (flags & Qt::AlignHCenter)
        return grid::AlinhaCentro;
    if (flags & (Qt::AlignRight | Qt::AlignTrailing))
        return grid::AlinhaDireita;
    return grid::AlinhaEsquerda;
}

// The view's model is dereferenced at once, so the view must already have a model.
GrelhaTabela::GrelhaTabela(QTableView& vista) : vista_(&vista), modelo_(*vista.model())
{
    lerAteAoFim(modelo_);
}

GrelhaTabela::GrelhaTabela(QAbstractItemModel& modelo) : modelo_(modelo)
{
    lerAteAoFim(modelo_);
}

int GrelhaTabela::rows() const
{
    // The extra row is the heading row: an empty model still gives 1.
    return modelo_.rowCount() + 1;
}

int GrelhaTabela::columns() const
{
    return modelo_.columnCount();
}

bool GrelhaTabela::columnHidden(int column) const
{
    return vista_ && vista_->isColumnHidden(column);
}

int GrelhaTabela::columnWidthTwips(int column) const
{
    // The header's pixel width converted to twips by Twips::porPixel.
    return vista_ ? vista_->horizontalHeader()->sectionSize(column) * Twips::porPixel : PolegadaTwips;
}

QVariant GrelhaTabela::primeiraLinha(int column, int role) const
{
    // With no model rows the result is invalid, so alignment comes out general and the data type
    // 0.
    return modelo_.rowCount() > 0 ? modelo_.index(0, column).data(role) : QVariant();
}

int GrelhaTabela::columnAlignment(int column) const
{
    return CodigoAlinhamento(primeiraLinha(column, Qt::TextAlignmentRole));
}

int GrelhaTabela::columnDataType(int column) const
{
    const QMetaType tipo = primeiraLinha(column, Qt::EditRole).metaType();
    return tipo == QMetaType::fromType<QDate>() || tipo == QMetaType::fromType<QDateTime>() ? grid::TipoData : 0;
}

QString GrelhaTabela::columnKey(int column) const
{
    const QVariant chave = modelo_.headerData(column, Qt::Horizontal, Qt::UserRole);
    // Each call reads the heading data again; columnIndex calls it once per column.
    return chave.isValid() ? chave.toString() : text(0, column);
}

int GrelhaTabela::columnIndex(const QString& key) const
{
    // Case-insensitive; the first matching column wins, -1 when none matches.
    for (int c = 0; c < columns(); ++c)
        if (columnKey(c).compare(key, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

bool GrelhaTabela::rowHidden(int row) const
{
    // Row 0, the heading row, is never hidden; grid row r is view row r - 1.
    return row > 0 && vista_ && vista_->isRowHidden(row - 1);
}

QString GrelhaTabela::text(int row, int column) const
{
    if (row == 0)
        return modelo_.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const QModelIndex indice = modelo_.index(row - 1, column);
    const QVariant valor = indice.data(Qt::DisplayRole);
    // A default delegate used when there is no view or the view's delegate for that cell is not a
    // QStyledItemDelegate, so values are still formatted by locale.
    static const QStyledItemDelegate simples;
    const auto* delegado = vista_ ? qobject_cast<const QStyledItemDelegate*>(vista_->itemDelegateForIndex(indice))
                                  : nullptr;
    const QLocale locale = vista_ ? vista_->locale() : QLocale();
    // A cell with no display value prints as empty text.
    return valor.isValid() ? (delegado ? delegado : &simples)->displayText(valor, locale) : QString();
}

}  // namespace printouts
