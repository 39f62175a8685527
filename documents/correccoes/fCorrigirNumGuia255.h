#pragma once
// "Corrigir Número da Guia" of a saved Mod.255 or Mod.255-B declaration.

#include "documents/correccoes/JanelaCorrigirNumGuia.h"

class fCorrigirNumGuia255 : public JanelaCorrigirNumGuia {
    Q_OBJECT

public:
    explicit fCorrigirNumGuia255(QWidget* parent = nullptr);

    QLineEdit* txtDtEmissao;

    void CarregarGuia(const QString& numero) override;
    bool AlterarNumeroGuia(const QString& actual, const QString& novo, bool registo) override;
};
