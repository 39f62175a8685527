#pragma once
// Opens the card fCliente over `Clientes`, on the partner asked for.

#include "masters/partners/AbridorParceiro.h"
#include "masters/partners/fCliente.h"

class clsFicClientes : public AbridorParceiro {
public:
    qint32 BuscaCliente = 0;  // 0: the first record

    void Executar(QWidget* dono = nullptr) { abrir<fCliente>(dono, BuscaCliente > 0 ? QVariant(BuscaCliente) : QVariant()); }
};
