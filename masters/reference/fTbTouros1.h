#pragma once
// The insemination bull dialog "Touro de Inseminação": the S.I.A.
// identifier `SIA` (the key, typed, never proposed), the name `Nome`, and
// `NumCasa`, `Origem`, `DtNascimento`, `Criador`, `Obs`.

#include "masters/reference/fTbDialogo.h"

class QDateEdit;
class QPlainTextEdit;

class fTbTouros1 : public fTbDialogoBase {
    Q_OBJECT

public:
    explicit fTbTouros1(QWidget* parent = nullptr);

    QLineEdit* SIA;
    QLineEdit* NumCasa;
    QLineEdit* Origem;
    QDateEdit* DtNascimento;  // its lowest date stands for none
    QLineEdit* Criador;
    QPlainTextEdit* Obs;

protected:
    QWidget* PrepararChave(bool novo) override;
    void MostrarChave(const QVariant& chave) override;
    std::optional<QVariant> LerChave() override;
    void LimparMembro() override;
    void MostrarMembro(const db::Recordset& rs) override;
    void GravarMembro(db::Recordset& rs) const override;
};
