#pragma once
// "Declaração de Nascimento (Mod.255-B/DGV)": one new Mod.255-B
// declaration of a holding, a calf with its parentage. The window stays
// open for the next one: a save stores the owner and holding as the
// user's last choice and empties the birth, keeping owner, holding, pens
// and the print tick.

#include "data/posting/DadosGuias.h"
#include "documents/guias255/GrelhaMortes.h"

#include <QDialog>
#include <QList>

class ComboNum;
class ComboText;
class PainelNascimento;
class ImpressaoGuia255b;
class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QStatusBar;
class QLineEdit;
class QPushButton;
class QTabBar;
class QToolButton;

class fGuia255b : public QDialog {
    Q_OBJECT

public:
    explicit fGuia255b(QWidget* parent = nullptr);
    ~fGuia255b() override;

    QLineEdit* Guia;
    QCheckBox* cImprimir;
    QDateEdit* DtDeclaracao;
    ComboNum* Proprietario;
    ComboText* Exploracao;
    QLineEdit* Livro;
    QToolButton* bProprietarios;
    QToolButton* bExploracoes;
    QTabBar* Tb;
    QList<QFrame*> Fr;
    PainelNascimento* Painel;
    GrelhaMortes* gMortes;
    QPushButton* bSeleccionar;
    QPushButton* bLimparGrelha;
    QStatusBar* Estado;
    QLabel* registos;
    QLabel* mortes;
    QLabel* desaparecimentos;
    QLabel* quedas;
    QPushButton* bGravar;
    QPushButton* bSair;

    // Tests hand in their own printing; null: the program's.
    ImpressaoGuia255b* impressao = nullptr;
    void setSeleccionador(GrelhaMortes::Seleccionador s) { seleccionador_ = std::move(s); }

    void CarregarProprietarios();
    void CarregarExploracoes(qint32 proprietario);
    void LerProprietarioExploracao();
    void GravarProprietarioExploracao();
    void IniciarNovaGuia();
    bool GravarGuia();
    // The click of "&Gravar Guia".
    void bGravar_Click();

protected:
    bool eventFilter(QObject* objecto, QEvent* evento) override;
    void done(int r) override;

private:
    void montar();
    QFrame* montarOcorrencias();
    void mostrarSeparador();
    void exploracaoMudou(const QString& nova, const QString& anterior);
    void focoEm(QWidget* w);

    QWidget* identificacao_ = nullptr;
    GrelhaMortes::Seleccionador seleccionador_;
};
