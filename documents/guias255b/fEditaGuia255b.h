#pragma once
// The editing window of a saved Mod.255-B declaration ("CONSULTA /
// ALTERAÇÃO"), opened by the guide controller: the saved birth shown
// locked, the saved occurrence lines locked with their later-document
// marks, a calf (when the declaration has none) and new occurrence lines
// saved in one transaction, the annulment of the whole declaration, of a
// line or of the birth, the renumbering, the print, the animal's card and
// the document that later took the calf or an animal out. It shows its
// declaration at its first activation and again after every save.

#include "documents/guias255b/JanelaGuia255b.h"

class clsEditarGuia;

class fEditaGuia255b : public JanelaGuia255b {
    Q_OBJECT

public:
    explicit fEditaGuia255b(QWidget* parent = nullptr);
    ~fEditaGuia255b() override;

    // The controller that opened the window; its NumeroGuia is the
    // declaration shown, and follows a renumbering.
    clsEditarGuia* cClasse = nullptr;
    bool PrimeiraActivacao = true;

    QLabel* pImpressa;
    QPushButton* bCorrigirNumGuia;
    QPushButton* bImprimirGuia;
    QPushButton* bEliminarGuia;
    QPushButton* bGuiaSeguinteN;
    QPushButton* bFichaAnimalN;
    QPushButton* bEliminarLinhaN;
    QLabel* lGuiaSeguinte[2];
    // The calf's mark; PosteriorTag its later document ("number|model").
    QLabel* Posterior;
    QString PosteriorTag;
    QPushButton* bGuiaSeguinte;
    QPushButton* bFichaAnimal;
    QPushButton* bEliminarLinha;
    QLabel* Image1;
    QLabel* Image2;

    // The loaded declaration has its birth line.
    bool NascimentoCarregado() const;

    // Shows the controller's declaration when a load is pending.
    void Activar();
    void MostrarGuia();
    void LerCabecalhoGuia(const QString& numero);
    void CarregarGuia(const QString& numero);
    void NovaGuia();
    bool GravarGuia();

    void bEliminarGuia_Click();
    void bEliminarLinha_Click();
    void bEliminarLinhaN_Click();
    void bGuiaSeguinteN_Click();
    void bGuiaSeguinte_Click();
    void bFichaAnimal_Click();
    void bFichaAnimalN_Click();
    void bCorrigirNumGuia_Click();
    void bImprimirGuia_Click();
    void bGravar_Click();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QWidget* montarNascimento();
    QWidget* montarLegenda();
    void ligar();
    void carregarNascimento(const QString& numero);
    void actualizarBotoes();
    // A controller of its own for this declaration: an annulment's.
    clsEditarGuia declaracao() const;
    QString numero() const;
    static void editarPosterior(const QString& referencia, QWidget* dono);
};
