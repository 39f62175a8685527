#pragma once
// "Saídas de Animais (Mod.253/DGV)": one exit guide, from an owner's
// holding to a slaughterhouse, a client or another holding kept here, with
// up to 24 animals typed or picked, checked line by line and saved in one
// transaction.

#include "data/posting/DadosGuias.h"
#include "documents/guias253/JanelaGuia253.h"
#include "documents/guias253/LinhasSaida253.h"

#include <functional>

class ImpressaoGuia253;
class QCheckBox;
class QDateEdit;

class fSaida253 : public JanelaGuia253 {
    Q_OBJECT
public:
    explicit fSaida253(QWidget* parent = nullptr);

    QComboBox* SaiPara;
    QCheckBox* cImprimir;
    QCheckBox* cGuiaSaida;
    QPushButton* bSelAnimais;
    QLabel* Image2;
    QLabel* Label4;
    QLabel* sangue;  // the status panel "sangue"
    // Fr(0) origin
    ComboNum* Proprietario;
    QToolButton* bProprietarios;
    ComboText* Exploracao;
    QToolButton* bExploracoes;
    QLineEdit* Livro;
    QDateEdit* DtSaida;
    // Fr(1) slaughterhouse
    ComboText* Matadouro;
    QToolButton* bMatadouros;
    QLineEdit* MatContribuinte;
    QLineEdit* MatMorada;
    QDateEdit* DtEntradaMat;
    // Fr(3) client
    ComboNum* Cliente;
    QToolButton* bClientes;
    QLineEdit* CliContribuinte;
    QLineEdit* CliMarca;
    QLineEdit* CliMorada;
    QDateEdit* DtEntradaCli;
    // Fr(4) destination holding
    ComboNum* DestProprietario;
    QToolButton* bDestProprietarios;
    ComboText* DestExploracao;
    QToolButton* bDestExploracoes;
    QToolButton* bDestCarregaParques;
    QLineEdit* DestLivro;
    QDateEdit* DtEntradaDest;

    // The animal picker: given the origin and the most marks, it answers
    // the marked tags in its order.
    using Seleccionador = std::function<QStringList(qint32 proprietario, const QString& exploracao, int maximo)>;
    void setSeleccionador(Seleccionador s) { seleccionador_ = std::move(s); }
    void setImpressao(ImpressaoGuia253* impressao) { impressao_ = impressao; }

    // The marked tags, each into the first free line, checked as typed; a
    // refused one leaves its line empty.
    void cSel_MarcouAnimais(const QStringList& Marcados);
    bool GravarGuiaSaida253();
    // The guide as the save hands it on.
    Mod_Data::DadosGuia253 DadosGuia() const;
    LinhasSaida253::Contexto contexto() const;
    void NovaGuia();
    void GravarUltimosValores();
    void LerUltimosValores();

protected:
    void bloquearOrigem(bool bloquear) override;
    int frameDoSeparador(int separador) const override;

private:
    void PreencherMatadouros();
    void PreencherClientes();
    void mudarTipo();
    void ligarCombos();
    void ligarFichas();
    void ligarGrelha();
    void SelAnimais();
    void Gravar();
    void Sair();
    void CalcularValoresLinha(int linha);
    void depoisDoAuricular(int linha);
    void marcarRisco(int linha);

    Seleccionador seleccionador_;
    ImpressaoGuia253* impressao_ = nullptr;
};
