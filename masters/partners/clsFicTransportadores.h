#pragma once
// Opens the card fTransportador over `Transportadores`, on the partner asked for.

#include "masters/partners/AbridorParceiro.h"
#include "masters/partners/fTransportador.h"

class clsFicTransportadores : public AbridorParceiro {
public:
    qint32 BuscaTransportador = 0;  // 0: the first record

    void Executar(QWidget* dono = nullptr) { abrir<fTransportador>(dono, BuscaTransportador > 0 ? QVariant(BuscaTransportador) : QVariant()); }
};
