#pragma once
// The heading boxes the herd listing and its livestock units share: owner,
// holding, sex and reference date, read-only on light grey.

#include <QGridLayout>
#include <QLineEdit>

namespace CabecalhoEfectivo {

struct Caixas {
    QLineEdit* PropNumero;
    QLineEdit* PropNome;
    QLineEdit* ExpMarca;
    QLineEdit* ExpDesignacao;
    QLineEdit* Sexo;
    QLineEdit* DtReferencia;
};

// The boxes and their labels, laid out in a grid of the parent.
Caixas Criar(QWidget* pai, QGridLayout* grelha);

}  // namespace CabecalhoEfectivo
