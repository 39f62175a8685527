#pragma once
// The annex window's grid: the program's grid whose editor may open on a
// text other than the cell's (the year box's, for an empty year), so that
// the cell itself changes only when the edit is accepted.

#include "controls/grid/GrelhaFlex.h"

#include <functional>

class GrelhaAnexo : public GrelhaFlex {
    Q_OBJECT

public:
    using GrelhaFlex::GrelhaFlex;

    // The editor's first text for a cell; the cell's own when it answers
    // nothing.
    std::function<QString(int row, int col)> textoInicial;

    void prepararEditor(QWidget* editor, const QModelIndex& index) const override;
};
