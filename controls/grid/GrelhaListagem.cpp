/*
 * Sets up a read-only listing grid over a FlexGrid of its own, and turns each mouse press into a
 * MouseClick report after moving the current row to the pressed data row.
 */
#include "controls/grid/GrelhaListagem.h"

#include "controls/grid/FlexGrid.h"

#include <QItemSelectionModel>
#include <QMouseEvent>

GrelhaListagem::GrelhaListagem(QWidget* parent) : GrelhaFlex(parent)
{
    // Parented to this widget, so the grid model is destroyed with it.
    auto* linhas = new ::FlexGrid(this);
    setModel(linhas);
    setEditavel(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setOrdenarPeloCabecalho(true);
    setColunasMoveis(true);
    // The grid's own current row follows the view's, so that the host reads
    // it as it reads a grouping grid's.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, linhas](const QModelIndex& actual) { linhas->setRow(actual.isValid() ? Row() : 0); });
}

bool GrelhaListagem::LinhaDeDados(int row) const
{
    const ::FlexGrid* f = FlexGrid();
    // Fixed rows are the headings and Rows() is one past the last row, so a negative row fails
    // too.
    return row >= f->FixedRows() && row < f->Rows();
}

void GrelhaListagem::mousePressEvent(QMouseEvent* event)
{
    GrelhaFlex::mousePressEvent(event);
    // Right is 2, middle 4, and any other button, the left one included, is 1.
    const int botao = event->button() == Qt::RightButton ? 2 : event->button() == Qt::MiddleButton ? 4 : 1;
    // A negative column under the mouse is taken as column 0.
    if (LinhaDeDados(MouseRow()) && Row() != MouseRow())
        setCurrentCell(MouseRow(), std::max(0, MouseCol()));
    // Row() is read after the move, so a press on a data row reports that row as current.
    emit MouseClick(botao, Row(), Col(), MouseRow(), MouseCol());
}
