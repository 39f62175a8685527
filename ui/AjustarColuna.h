#pragma once
// Fits a grid's column to its header and its widest cell, as the grid's own
// fitting does, but measuring only the cells of the column's longest texts
// (the widest is among them) over every row: the grid measures up to a
// thousand rows, which costs more than reading a long list.

#include <QtGlobal>

#include <functional>

class QTableView;

namespace ui {

// The column's width as QTableView::resizeColumnToContents would make it;
// `medidas` cells measured at most.
int larguraAjustada(const QTableView* grelha, int coluna, int medidas = 4);
// The same, the cells ranked by the length `comprimento` gives for a row:
// for a model whose texts cost more to make than their lengths to count.
int larguraAjustada(const QTableView* grelha, int coluna, const std::function<qsizetype(int linha)>& comprimento,
                    int medidas = 4);
void ajustarColuna(QTableView* grelha, int coluna);

}  // namespace ui
