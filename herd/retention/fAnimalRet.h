#pragma once
// "Consulta de Períodos de Retenção de Animais": one animal's identification
// and its retention periods, newest year first, read-only, and printed.

#include "controls/listings/JanelaListagem.h"

class GrelhaFlex;
class QGroupBox;
class QLineEdit;

class fAnimalRet : public JanelaListagem {
    Q_OBJECT

public:
    explicit fAnimalRet(QWidget* parent = nullptr, prn::Printer& impressora = prn::currentPrinter());

    // Set before the window shows.
    QString valAuricular;
    bool TeclaAuricular() const { return tecla_; }
    // False hides "Consultar Animal"; true does not show it again.
    void setTeclaAuricular(bool oferecer);

    QGroupBox* Frame1;
    QLineEdit* Auricular;
    QLineEdit* Raca;
    QLineEdit* NumCasa;
    QLineEdit* Sexo;
    QLineEdit* DtNascimento;
    QLineEdit* Proprietario;
    QLineEdit* Exploracao;
    GrelhaFlex* Grelha;
    QPushButton* bListagem;
    QPushButton* bAuricular;

    void Listagem();

protected:
    void Preencher() override;

private:
    void prepararGrelha();
    void preencherCabecalho();

    bool tecla_ = true;
};
