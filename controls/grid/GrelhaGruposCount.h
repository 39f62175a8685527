#pragma once
// The grouping grid that counts the rows of each group (ColCount) where
// GrelhaGrupos sums them; an entry without a format counts nothing.

#include "controls/grid/GrelhaGrupos.h"

class GrelhaGruposCount : public GrelhaGrupos {
    Q_OBJECT

public:
    explicit GrelhaGruposCount(QWidget* parent = nullptr) : GrelhaGrupos(true, parent) {}

    QString ColCount() const { return ColSoma(); }
    void setColCount(const QString& colunas) { setColSoma(colunas); }
};
