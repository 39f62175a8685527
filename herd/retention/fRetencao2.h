#pragma once
// The retention periods of one owner over all years, read-only, grouped as
// the user drags columns, and printed as "Animais com Perídos de Retenção".

#include "controls/listings/JanelaListagem.h"

class QLineEdit;

class fRetencao2 : public JanelaListagem {
    Q_OBJECT

public:
    explicit fRetencao2(QWidget* parent = nullptr, prn::Printer& impressora = prn::currentPrinter());

    // Set before the window shows; 0 or less leaves it empty.
    qint32 nProprietario = 0;

    QLineEdit* PropNumero;
    QLineEdit* PropNome;
    QLineEdit* PropContribuinte;
    GrelhaGrupos* Grelha;
    QPushButton* bListagem;

    void Listagem();

protected:
    void Preencher() override;

private:
    void prepararGrelha();
};
