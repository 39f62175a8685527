#pragma once
// Opens the card fFornece over `Fornecedores`, on the partner asked for.

#include "masters/partners/AbridorParceiro.h"
#include "masters/partners/fFornece.h"

class clsFicFornecedores : public AbridorParceiro {
public:
    qint32 BuscaFornecedor = 0;  // 0: the first record

    void Executar(QWidget* dono = nullptr) { abrir<fFornece>(dono, BuscaFornecedor > 0 ? QVariant(BuscaFornecedor) : QVariant()); }
};
