#pragma once
// The card "Ficha de Fornecedor" over `Fornecedores`: the one partner card (FichaParceiro).

#include "masters/partners/FichaParceiro.h"

class fFornece : public FichaParceiro {
    Q_OBJECT
public:
    explicit fFornece(QWidget* parent = nullptr) : FichaParceiro(Parceiros::Tipo::Fornecedor, parent) {}
};
