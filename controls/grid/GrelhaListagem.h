#pragma once
// The plain grid of a listing, without the group bar: a FlexGrid of its own
// shown read-only with whole-row selection, sorted by a click on a heading
// and rearranged by dragging a heading (the window may refuse a move through
// BeforeMoveColumn). Cells are reached by column key, so that neither a sort
// nor a move disturbs the host. A mouse press reports, as the grouping
// grid's MouseClick does, the button, the current row and column (a press on
// a data row makes it current first) and the row and column under the mouse.

#include "controls/grid/GrelhaFlex.h"

class GrelhaListagem : public GrelhaFlex {
    Q_OBJECT

public:
    explicit GrelhaListagem(QWidget* parent = nullptr);

    ::FlexGrid* FlexGrid() const { return flexGrid(); }
    // A data row: below the headings and above the end.
    bool LinhaDeDados(int row) const;

signals:
    void MouseClick(int Button, int nRow, int nCol, int nMouseRow, int nMouseCol);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
