#pragma once
// "Ficheiro de Proprietários/Explorações": every owner, holding and pen of
// the work file as one tree under "Geral", with the selected node's names,
// register book, valid animals by sex and aptitude, area and estimated
// value. From the node it opens the owner and holding cards, the pens, the
// register book and the animal list, and prints the herd report. It writes
// nothing itself; after each card it rebuilds the tree and finds the node
// again.

#include "masters/owners/fProprietarioLDados.h"
#include "platform/print/Printer.h"

#include <QDialog>

#include <array>
#include <functional>

class Bevel;
class FlexGrid;
class ModeloArvore;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;

class fProprietarioL : public QDialog {
    Q_OBJECT

public:
    explicit fProprietarioL(QWidget* parent = nullptr);
    ~fProprietarioL() override;

    QLabel* lArvore;
    QTableView* gProp;
    QFrame* pDados;
    QLineEdit* PropNome;
    QLineEdit* ExpDes;
    QLineEdit* ParqueDes;
    QLineEdit* Livro;
    QLineEdit* DtLivro;
    QLineEdit *TotMachosL, *TotMachosC, *TotMachosM, *TotMachos;
    QLineEdit *TotFemeasL, *TotFemeasC, *TotFemeasM, *TotFemeas;
    QLineEdit *TotAnimaisL, *TotAnimaisC, *TotAnimaisM, *TotAnimais;
    QLineEdit* AreaTotal;
    QLineEdit* TotValor;
    QLabel* lNivel;
    std::array<Bevel*, 3> Bevel1;
    QPushButton* bProprietarios;
    QPushButton* bExploracoes;
    QPushButton* bParques;
    QPushButton* bLivro;
    QPushButton* bAnimais;
    QPushButton* bRelatorio;
    QPushButton* bSair;
    QStatusBar* Estado;

    // The tree's grid: columns Designacao, nProp, sExplora, nParque; row 1
    // is the root.
    FlexGrid& grelha() const { return *grelha_; }
    // The status bar panel of that key ("impressora", "proprietarios",
    // "exploracoes", "parques").
    QLabel* painel(const QString& chave) const;

    void CarregarArvore();
    void MostrarDados(qint32 nProp, const QString& sExplora, qint32 nParque);
    void ActivarNivel(int nivel);
    void AplicarAcessos();
    void LimitarTamanho();
    void ImprimirRelatorioEfectivos(qint32 nProp, const QString& sExplora, qint32 nParque,
                                    prn::Printer& impressora = prn::currentPrinter());

    // The grid row that is current (0: none); making one current fills the
    // panel for it.
    int linhaActual() const;
    void seleccionarLinha(int linha);
    // The keys of a row, as its hidden cells hold them.
    ProprietarioL::No chaves(int linha) const;
    // Finds the node of those keys again after a rebuild: the owner's row,
    // then the holding within the owner, then the pen within the holding.
    void ProcurarNo(qint32 nProp, const QString& sExplora, qint32 nParque);
    // A folded node unfolds, an unfolded one folds.
    void AlternarNo();

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void montarPainel();
    void aoSeleccionar(int linha);
    void limparLinhaActual();
    void mostrarNaVista(int linha);
    int procurar(const QString& chave, const QString& texto, int desde, int ate) const;
    int fimDoRamo(int linha) const;
    void abrirEReencontrar(const std::function<void(const ProprietarioL::No&)>& abrir);
    void clicarParques();

    FlexGrid* grelha_;
    ModeloArvore* modelo_;
    bool primeiraActivacao_ = true;
    bool aMostrar_ = false;
};
