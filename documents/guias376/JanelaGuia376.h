#pragma once
// "Ficha de Recolha de Cadáveres (Mod.376-B/DGV)": what the new record and
// the editor of a saved one share: every box of the record, the owner and
// holding pair with its book number and card buttons, the passport and
// alternative-number switches, the record as the boxes give it, the focus
// a refused save leaves, and the window's place.

#include "data/posting/DadosGuias.h"
#include "documents/guias376/GravacaoGuia376.h"

#include <QDialog>

class CaixaTextoLimitada;
class ComboNum;
class ComboText;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QToolButton;
class QVBoxLayout;

class JanelaGuia376 : public QDialog {
    Q_OBJECT

public:
    ComboNum* Proprietario;
    ComboText* Exploracao;
    QLineEdit* Livro;
    QToolButton* bProprietarios;
    QToolButton* bExploracoes;
    QLineEdit* Guia;
    QDateEdit* DtComunicacao;
    QTimeEdit* HrComunicacao;
    QLineEdit* CodINGA;
    QDateEdit* DtMorte;
    QTimeEdit* HrMorte;
    QLineEdit* Auricular;
    QCheckBox* cAlternativo;
    QLineEdit* NumAlternativo;
    QLineEdit* LocalCarga;
    QComboBox* Passaporte;
    QLineEdit* Motivo;
    QDateEdit* DtCarga;
    QTimeEdit* HrCarga;
    QLineEdit* Matricula;
    QLineEdit* DestinoCarga;
    CaixaTextoLimitada* Obs;
    QPushButton* bGravar;
    QPushButton* bSair;

    void CarregarProprietarios();
    void CarregarExploracoes(qint32 proprietario);
    // The record as the boxes give it: texts trimmed (the number as it
    // stands), a locked reason or alternative number as "".
    Mod_Data::DadosGuia376 Dados() const;

protected:
    JanelaGuia376(const char* nome, QWidget* parent);

    // Once the window's own controls are in: its fixed size, then its place.
    void fixarTamanho();
    // The three pickers on today and the three times on now.
    void datasDeHoje();
    void focoEm(GravacaoGuia376::Foco foco);
    static void focoEm(QWidget* w);
    static void bloquear(QLineEdit* caixa, bool bloqueada);
    void done(int r) override;

    // Where the windows add their own controls: beside the ear tag, above
    // the boxes, and among the buttons (before "&Sair").
    QHBoxLayout* linhaAuricular;
    QVBoxLayout* cimo;
    QHBoxLayout* botoes;

private:
    void montar();
    void exploracaoMudou(const QString& nova, const QString& anterior);
    void passaporteMudou(int indice);
};
