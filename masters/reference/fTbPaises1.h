#pragma once
// The country dialog "País": code, designation, `chkUE` ("União Europeia")
// and observations.

#include "masters/reference/fTbDialogoObs.h"

class QCheckBox;

class fTbPaises1 : public fTbDialogoObs {
    Q_OBJECT

public:
    explicit fTbPaises1(QWidget* parent = nullptr);

    QCheckBox* chkUE;

protected:
    void LimparMembro() override;
    void MostrarMembro(const db::Recordset& rs) override;
    void GravarMembro(db::Recordset& rs) const override;
};
