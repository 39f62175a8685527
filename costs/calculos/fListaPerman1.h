#pragma once
// "Listagem de Permanência": the stay table in the grouping grid, one row
// per animal with its weight and costs at the reference date; the user
// groups by dragging headings, opens an animal's card ("Ficha Animal" or a
// chosen row) and prints "LISTAGEM DE PERMANÊNCIAS".

#include "controls/listings/JanelaListagem.h"

class GrelhaGrupos;

class fListaPerman1 : public JanelaListagem {
    Q_OBJECT

public:
    explicit fListaPerman1(QWidget* dono = nullptr, prn::Printer& impressora = prn::currentPrinter());

    // The stay table to show (the criteria window's).
    QString sTabela;

protected:
    void Preencher() override;

private:
    void PrepararGrelha();
    void bFicha_Click();
    void bImpressao_Click();

    GrelhaGrupos* Grelha;
    QPushButton* bFicha;
    QPushButton* bImpressao;
};
