#pragma once
// The view of the grouping grid: a table that lets a text run on over the
// empty cells to its right, for node rows only (their labels) or for every
// row, as the grid's merge setting says.

#include <QTableView>

class FlexGrid;
class ModeloVisivel;

class VistaGrelha : public QTableView {
    Q_OBJECT

public:
    VistaGrelha(FlexGrid* grelha, ModeloVisivel* visiveis, QWidget* parent = nullptr);

    // The cells, left to right, over which the text of a cell runs: the cell
    // itself and the empty visible cells after it (view row and column).
    int colunasDoTexto(int linhaVista, int coluna) const;

    // Whether the point falls on the open or closed mark of a node row.
    bool naMarca(const QPoint& ponto) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool espalha(int linhaGrelha) const;

    FlexGrid* grelha_;
    ModeloVisivel* visiveis_;
};
