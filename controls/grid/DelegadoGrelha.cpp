/*
 * Item delegate that leaves editing to its GrelhaFlex. The grid builds and fills the editor, is
 * told when it closes, and is asked to confirm the value on Enter or Tab. setModelData writes
 * nothing. The delegate also places a cell's picture from a numeric code. Unless the grid uses the
 * style's focus, it drops the style's focus state and paints the grid's frame round the current
 * cell.
 */
#include "controls/grid/DelegadoGrelha.h"

#include "controls/grid/GrelhaFlex.h"
#include "controls/grid/Papeis.h"
#include "controls/grid/PrintableGrid.h"

#include <QKeyEvent>
#include <QPainter>

DelegadoGrelha::DelegadoGrelha(GrelhaFlex* grelha) : QStyledItemDelegate(grelha), grelha_(grelha) {}

QWidget* DelegadoGrelha::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    return grelha_->criarEditor(parent, index);
}

void DelegadoGrelha::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    grelha_->prepararEditor(editor, index);
}

void DelegadoGrelha::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const
{
    // Values reach the cells only through the grid's check.
}

void DelegadoGrelha::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // The grid is told before the base class destroys the editor, while the pointer still refers
    // to a live widget.
    grelha_->editorFechado(editor);
    QStyledItemDelegate::destroyEditor(editor, index);
}

void DelegadoGrelha::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The grid draws a frame of its own: the style's would show inside it.
    if (grelha_->FocusRect() != GrelhaFlex::EstiloFoco::Estilo)
        option->state &= ~QStyle::State_HasFocus;
    const QVariant alinhamento = index.data(grid::PapelAlinhamentoImagem);
    if (!alinhamento.isValid() || !(option->features & QStyleOptionViewItem::HasDecoration))
        return;
    // Codes 0-2 left, 3-5 centre, 6-8 right (top, middle, bottom each).
    const int codigo = alinhamento.toInt();
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // For example, code 7 gives position Right with AlignRight | AlignVCenter; a code outside 0 to
    // 8 falls to the left branch with vertical centring.
    const Qt::Alignment v = codigo >= 0 && codigo <= 8 ? vertical[codigo % 3] : Qt::AlignVCenter;
    if (codigo >= 6 && codigo <= 8) {
        option->decorationPosition = QStyleOptionViewItem::Right;
        option->decorationAlignment = Qt::AlignRight | v;
    } else if (codigo >= 3 && codigo <= 5) {
        option->decorationPosition = QStyleOptionViewItem::Top;
        option->decorationAlignment = Qt::AlignHCenter | v;
    } else {
        option->decorationPosition = QStyleOptionViewItem::Left;
        option->decorationAlignment = Qt::AlignLeft | v;
    }
}

void DelegadoGrelha::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const GrelhaFlex::EstiloFoco estilo = grelha_->FocusRect();
    if (estilo == GrelhaFlex::EstiloFoco::Estilo || index != grelha_->currentIndex())
        return;
    // Inside the cell, in bands, so that no neighbour paints over it.
    const int espessura = estilo == GrelhaFlex::EstiloFoco::Pesado ? 3 : 1;
    const QRect r = option.rect;
    const QColor cor = option.palette.color(QPalette::WindowText);
    painter->save();
    painter->fillRect(QRect(r.left(), r.top(), r.width(), espessura), cor);
    // bottom() is the last pixel row, so bottom() - espessura + 1 starts the lower band exactly
    // espessura pixels inside the cell.
    painter->fillRect(QRect(r.left(), r.bottom() - espessura + 1, r.width(), espessura), cor);
    painter->fillRect(QRect(r.left(), r.top(), espessura, r.height()), cor);
    painter->fillRect(QRect(r.right() - espessura + 1, r.top(), espessura, r.height()), cor);
    painter->restore();
}

bool DelegadoGrelha::eventFilter(QObject* objecto, QEvent* evento)
{
    auto* editor = qobject_cast<QWidget*>(objecto);
    // Only key presses on widgets are handled here; anything else goes on to the editor untouched.
    if (!editor || evento->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<QKeyEvent*>(evento)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The flag is false for Enter and true for Tab or Backtab; confirmarEditor decides what
        // each means.
        grelha_->confirmarEditor(editor, false);
        // Returning true keeps the key from reaching the editor itself.
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        grelha_->confirmarEditor(editor, true);
        return true;
    case Qt::Key_Escape:
        // Esc closes the editor without going through the grid's check.
        emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        return true;
    default:
        return false;
    }
}
