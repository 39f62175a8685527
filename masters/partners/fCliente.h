#pragma once
// The card "Ficha de Cliente" over `Clientes`: the one partner card (FichaParceiro).

#include "masters/partners/FichaParceiro.h"

class fCliente : public FichaParceiro {
    Q_OBJECT
public:
    explicit fCliente(QWidget* parent = nullptr) : FichaParceiro(Parceiros::Tipo::Cliente, parent) {}
};
