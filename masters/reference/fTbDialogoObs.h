#pragma once
// The code dialog with an observations box (`Obs`: several lines, a
// vertical scroll bar, at most 255 characters, stored trimmed, an empty box
// as an empty text), which most code tables have below their own boxes.

#include "masters/reference/fTbDialogo.h"

class QPlainTextEdit;

class fTbDialogoObs : public fTbDialogo {
    Q_OBJECT

public:
    QPlainTextEdit* Obs;

protected:
    fTbDialogoObs(Descricao descricao, QWidget* parent, qint16 piso = 1);

    // Adds the observations row after the member's own rows and ends the
    // design.
    void ConcluirComObs();

    void LimparMembro() override;
    void MostrarMembro(const db::Recordset& rs) override;
    void GravarMembro(db::Recordset& rs) const override;
};
