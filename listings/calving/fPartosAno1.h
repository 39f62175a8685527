#pragma once
// The calving map: a row per dam with her identification, her calvings in
// each chosen year and her mean calving interval, a bold totals row of the
// years; the animal card, the genealogy tree and the offspring listing of
// a dam; columns hidden through "Colunas"; printed as shown.

#include "controls/listings/JanelaListagem.h"
#include "listings/comum/CabecalhoFemeas.h"

#include <QString>

class GrelhaListagem;
class fPartosAno;

// The heading boxes are the window's members PropNumero to DtSup.
class fPartosAno1 : public JanelaListagem, public CabecalhoFemeas::Caixas {
    Q_OBJECT

public:
    explicit fPartosAno1(QWidget* parent = nullptr, prn::Printer& impressora = prn::currentPrinter());

    // Set by the selection window before the window shows.
    fPartosAno* fComandos = nullptr;
    QString sTabela;
    QString sTabela1;
    int nAnoI = 0;
    int nAnoS = 0;

    GrelhaListagem* Grelha;
    QPushButton* bColunas;
    QPushButton* bListagem;
    QAction* mnu_FichaAnimal;
    QAction* mnu_Arvore;
    QAction* mnu_Descendencia;

protected:
    void Preencher() override;

private:
    void PreencherCabecalho();
    void PrepararGrelha();
    void PreencherGrelha();
    void Totais();
    void Reordenada();
    void AjustarLarguras();
    void Rato(int Button, int nRow, int nCol, int nMouseRow, int nMouseCol);
    void Mover(int Col, int Posicao, bool& Cancel);
    void Colunas();
    void Listagem();
    // The current dam's ear tag; empty off a dam's row.
    QString AuricularActual() const;

    bool preenchida_ = false;
};
