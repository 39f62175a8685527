#pragma once
// "Alterações aos dados do livro": the logged changes to a holding's book
// data, listed by date and ID, and printed. It only reads. The opener sets
// Proprietario and Exploracao before showing it; they are read when it
// first shows.

#include "book/upkeep/BarraRegistos.h"
#include "platform/print/Printer.h"

#include <QDialog>

class FlexGrid;
class GrelhaFlex;
class Identificacao;
class PainelImpressora;
class QLineEdit;
class QPushButton;

class fExploracaoAlt : public QDialog, public BarraRegistos {
    Q_OBJECT

public:
    explicit fExploracaoAlt(QWidget* parent = nullptr, prn::Printer& impressora = prn::currentPrinter());

    qint32 Proprietario = 0;
    QString Exploracao;

    Identificacao* identificacao;
    GrelhaFlex* Grelha;
    QPushButton* bConfPRN;
    QPushButton* bListagem;
    QPushButton* bSair;

    FlexGrid* linhas() const { return grelha_; }

    void PreencherIdentificacao();
    void PrepararGrelhaAlteracoes();
    void CarregarAlteracoes();
    void Listagem();

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;

private:

    prn::Printer& impressora_;
    FlexGrid* grelha_;
    bool primeira_ = true;
};
