#pragma once
// The card "Ficha de Matadouro" over `Matadouros`: the one partner card (FichaParceiro).

#include "masters/partners/FichaParceiro.h"

class fMatadouro : public FichaParceiro {
    Q_OBJECT
public:
    explicit fMatadouro(QWidget* parent = nullptr) : FichaParceiro(Parceiros::Tipo::Matadouro, parent) {}
};
