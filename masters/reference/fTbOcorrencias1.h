#pragma once
// The occurrence type dialog "Ocorrência": code (proposed from 100),
// designation and observations.

#include "masters/reference/fTbDialogoObs.h"

class fTbOcorrencias1 : public fTbDialogoObs {
    Q_OBJECT

public:
    static constexpr int limiteReservado = 99;

    explicit fTbOcorrencias1(QWidget* parent = nullptr);

protected:
    bool VerificarMembro(const QVariant& chave) override;
};
