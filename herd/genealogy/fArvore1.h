#pragma once
// The genealogy tree of an animal: the animal in the middle of its parents,
// grandparents and great-grandparents, its offspring under it, joined by
// coloured lines. A double-click moves the centre to a relative; the popup
// menu and the toolbar open the cards of the selected panel's animal.

#include "herd/genealogy/CoresArvore.h"
#include "herd/genealogy/FamiliaArvore.h"

#include <QDialog>
#include <QString>

#include <array>

class GenPainel;
class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;
class SuperficieArvore;

class fArvore1 : public QDialog {
    Q_OBJECT

public:
    explicit fArvore1(QWidget* parent = nullptr);

    // The centre animal, set before the window shows.
    QString AnimalBase;
    CoresArvore Cores;
    int NumFilhos = 0;
    GenPainel* PainelActual = nullptr;

    void CarregarArvore();
    void SeleccionarPainel(GenPainel* painel);
    void ActivarComandos(GenPainel* painel);
    void DesenharArvore();

    QToolBar* Barra;
    QAction* bCentrar;
    QAction* bAnimal;
    QAction* bExploracao;
    QAction* bProprietario;
    QAction* bCores;
    QAction* bLegenda;
    QAction* bSair;
    SuperficieArvore* pBase;
    QLabel* pCores;
    QStatusBar* Estado;
    std::array<GenPainel*, FamiliaArvore::NumLugares> Paineis;
    GenPainel* Animal;
    std::array<GenPainel*, FamiliaArvore::MaximoFilhos + 1> Filho;

    QMenu* mnu;
    QAction* mnu_Centrar;
    QAction* mnu_Animal;
    QAction* mnu_Exploracao;
    QAction* mnu_Proprietario;

    // The colour dialog and the legend, shown modally over the tree.
    void MostrarCores();
    void MostrarLegenda();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objecto, QEvent* event) override;
    void done(int resultado) override;

private:
    void criarBarra();
    void criarMenu();
    void criarPaineis();
    GenPainel* novoPainel(const QString& nome, bool estreito);
    void ligarPainel(GenPainel* painel, bool centro);
    void mostrarFamilia(const FamiliaArvore::Familia& familia);
    void centrarEm(const QString& auricular);
    // Runs a panel command on the selected panel's animal, when it is one
    // of the register.
    void comando(void (fArvore1::*accao)(const QString& auricular));
    void centrar(const QString& auricular);
    void fichaAnimal(const QString& auricular);
    void fichaExploracao(const QString& auricular);
    void fichaProprietario(const QString& auricular);

    bool primeiraActivacao_ = true;
    // A fill lets pending events through once; what they ask waits for
    // nothing and is let go.
    bool enchendo_ = false;
};
