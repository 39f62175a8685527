#pragma once
// Opens the card fMatadouro over `Matadouros`, on the partner asked for.

#include "masters/partners/AbridorParceiro.h"
#include "masters/partners/fMatadouro.h"

class clsFicMatadouros : public AbridorParceiro {
public:
    QString BuscaMatadouro;  // blank: the first record

    void Executar(QWidget* dono = nullptr) { abrir<fMatadouro>(dono, BuscaMatadouro.trimmed().isEmpty() ? QVariant() : QVariant(BuscaMatadouro.trimmed())); }
};
