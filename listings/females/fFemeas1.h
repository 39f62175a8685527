#pragma once
// The females the selection found, one row each in the grouping grid,
// under a heading that repeats the selection; printed as grouped; the
// animal card, the genealogy tree, and the listing's owner and holding
// cards from the menu.

#include "controls/listings/JanelaListagem.h"
#include "listings/comum/CabecalhoFemeas.h"

#include <QString>

class GrelhaGrupos;
class QLineEdit;
class fFemeas;

// The heading boxes are the window's members PropNumero to DtSup.
class fFemeas1 : public JanelaListagem, public CabecalhoFemeas::Caixas {
    Q_OBJECT

public:
    explicit fFemeas1(QWidget* parent = nullptr, prn::Printer& impressora = prn::currentPrinter());

    // Set by the selection window before the window shows.
    fFemeas* fComandos = nullptr;
    QString sTabela;

    QLineEdit* TipoParto;
    GrelhaGrupos* Grelha;
    QPushButton* bListagem;
    QAction* mnu_Ficha;
    QAction* mnu_Arvore;
    QAction* mnu_Proprietario;
    QAction* mnu_Exploracao;

protected:
    void Preencher() override;

private:
    void MostrarCabecalho();
    void DefinirColunas();
    void PreencherGrelha();
    void Listagem();
    // The current row's ear tag; empty off a female's row.
    QString AuricularActual() const;
};
