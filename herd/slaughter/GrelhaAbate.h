#pragma once
// The slaughter results grid: the classification's editor takes at most
// the 20 characters its field holds.

#include "controls/grid/GrelhaFlex.h"

class GrelhaAbate : public GrelhaFlex {
    Q_OBJECT
public:
    using GrelhaFlex::GrelhaFlex;

    void prepararEditor(QWidget* editor, const QModelIndex& index) const override;
};
