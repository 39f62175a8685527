#pragma once
// The card "Ficha de Transportador" over `Transportadores`: the one partner card (FichaParceiro).

#include "masters/partners/FichaParceiro.h"

class fTransportador : public FichaParceiro {
    Q_OBJECT
public:
    explicit fTransportador(QWidget* parent = nullptr) : FichaParceiro(Parceiros::Tipo::Transportador, parent) {}
};
