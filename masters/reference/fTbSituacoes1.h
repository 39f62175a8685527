#pragma once
// The situation dialog "Situação de Animais": code, designation and
// `cValido` ("Animal Válido no Efectivo").

#include "masters/reference/fTbDialogo.h"

class QCheckBox;

class fTbSituacoes1 : public fTbDialogo {
    Q_OBJECT

public:
    static constexpr int limiteReservado = 10;

    explicit fTbSituacoes1(QWidget* parent = nullptr);

    QCheckBox* cValido;

protected:
    bool VerificarMembro(const QVariant& chave) override;
    void LimparMembro() override;
    void MostrarMembro(const db::Recordset& rs) override;
    void GravarMembro(db::Recordset& rs) const override;
};
