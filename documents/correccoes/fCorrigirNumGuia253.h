#pragma once
// "Corrigir Número da Guia" of a saved Mod.253 guide, entry or exit.

#include "documents/correccoes/JanelaCorrigirNumGuia.h"

class fCorrigirNumGuia253 : public JanelaCorrigirNumGuia {
    Q_OBJECT

public:
    explicit fCorrigirNumGuia253(QWidget* parent = nullptr);

    QLineEdit* DtSaidaAnt;

    void CarregarGuia(const QString& numero) override;
    bool AlterarNumeroGuia(const QString& actual, const QString& novo, bool registo) override;
};
