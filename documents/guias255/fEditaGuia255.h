#pragma once
// The editing window of a saved Mod.255 declaration ("CONSULTA /
// ALTERAÇÃO"): its saved lines shown locked with their later-document
// marks, new lines typed or picked in the free rows and saved in one
// transaction, the annulment of a line or of the whole declaration, the
// renumbering, the animal's card and the document that later took the
// animal out. It shows its declaration at its first activation and again
// after every save.

#include "documents/guias255/JanelaGuia255.h"

class QLabel;
class QPushButton;

class fEditaGuia255 : public JanelaGuia255 {
    Q_OBJECT
public:
    // numero: the declaration to show (the guide controller's NumeroGuia).
    explicit fEditaGuia255(const QString& numero, QWidget* parent = nullptr);

    // The declaration's number, changed by a renumbering.
    QString NumeroGuia;
    bool PrimeiraActivacao = true;

    QWidget* Titulo;  // Label3 over its shadow Label4
    QLabel* pImpressa;
    QPushButton* bCorrigirNumGuia;
    QPushButton* bFichaAnimal;
    QPushButton* bGuiaSeguinte;
    QPushButton* bEliminarLinha;
    QPushButton* bEliminarGuia;
    QLabel* Image1;
    QLabel* Image2;

    // Shows the declaration when a load is pending.
    void Activar();
    void CarregarGuia();
    void LerCabecalhoGuia(const QString& numero);
    void LerLinhasGuia(const QString& numero);
    bool GravarGuia();
    void LimparGuia();
    int ContarOcorrencias() const;

    void EliminarGuia();
    void EliminarLinha();
    void GuiaSeguinte();
    void FichaAnimal();
    void CorrigirNumGuia();

protected:
    bool impressa() const override;
    void showEvent(QShowEvent* evento) override;

private:
    QWidget* novoTitulo();
    QWidget* novoRodape();
    void ligarBotoes();
    // The grid of the shown tab, none for another.
    GrelhaGuia253* grelhaActual() const;
    void actualizarBotoes();
    void lerNascimentos(const QString& numero);
    void lerOcorrencias(const QString& numero);
    void Gravar();
    void Limpar();

    bool carregando_ = false;
};
