#pragma once
// "Entrada de Animais (Mod.253/DGV)": one entry guide, animals from a
// supplier into a holding of an owner, up to 24 lines typed one by one
// (new animals, or sold ones readmitted), saved in one transaction.

#include "data/posting/DadosGuias.h"
#include "documents/guias253/JanelaGuia253.h"

class QDateEdit;

class fEntrada253 : public JanelaGuia253 {
    Q_OBJECT
public:
    explicit fEntrada253(QWidget* parent = nullptr);

    // Fr(0) origin
    ComboNum* Fornecedor;
    QToolButton* bFornecedores;
    QLineEdit* FornContribuinte;
    QLineEdit* FornMarca;
    QLineEdit* FornMorada;
    QDateEdit* DtSaida;
    // Fr(1) destination
    ComboNum* Proprietario;
    QToolButton* bProprietarios;
    ComboText* Exploracao;
    QToolButton* bExploracoes;
    QLineEdit* Livro;
    QDateEdit* DtEntrada;
    QToolButton* bCarregarParques;

    bool LinhaCompleta(int linha) const;
    void CopiarLinhaAnterior(int linha);
    bool GravarGuiaEntrada253();
    Mod_Data::DadosGuia253 DadosGuia() const;
    void InicializarGuia();
    void GravarUltimosValores();
    void LerUltimosValores();

protected:
    void bloquearOrigem(bool) override {}
    int frameDoSeparador(int separador) const override { return separador; }
    // Leaving the exit date copies it to the entry date.
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    void PreencherFornecedores();
    void CarregarParques();
    void AjustarColunasProducao();
    void ligarCombos();
    void ligarFichas();
    void ligarGrelha();
    GrelhaGuia253::Validacao validar(int linha, const QString& chave, QString& texto);
    void depoisDeEditar(int linha, const QString& chave);
    void Gravar();
};
