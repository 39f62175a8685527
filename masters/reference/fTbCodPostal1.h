#pragma once
// The postal code dialog "Código Postal": the prefix `Codigo1` and suffix
// `Codigo2` (no code is proposed) and the locality, which may be empty.

#include "masters/reference/fTbDialogo.h"

class fTbCodPostal1 : public fTbDialogoBase {
    Q_OBJECT

public:
    explicit fTbCodPostal1(QWidget* parent = nullptr);

    QLineEdit* Codigo1;
    QLineEdit* Codigo2;

protected:
    QWidget* PrepararChave(bool novo) override;
    void MostrarChave(const QVariant& chave) override;
    std::optional<QVariant> LerChave() override;
};
