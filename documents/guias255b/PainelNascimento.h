#pragma once
// The birth of a Mod.255-B declaration, the frame "Identificação do
// Bovino:" of both its windows: the calf's fields, its parents and pen, the
// lists that fill them, the checks run when a field is left and what is
// kept when the panel is emptied for the next birth. The declaring owner
// and holding are the window's header boxes. The editing window's panel
// (nova false) has fewer fields and its checks are inert while the saved
// birth is shown.

#include "data/posting/DadosGuias.h"

#include <QFrame>

class ComboNum;
class ComboText;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;

class PainelNascimento : public QFrame {
    Q_OBJECT

public:
    PainelNascimento(bool nova, ComboNum* proprietario, ComboText* exploracao, QWidget* parent);

    QLineEdit* Auricular;
    QComboBox* Sexo;
    QDateEdit* DtNascimento;
    QComboBox* TipoNascimento;
    QComboBox* TipoParto;
    QComboBox* Raca;
    QToolButton* bTbRacas;
    QComboBox* Aptidao;
    QLineEdit* Peso;
    QComboBox* Cor;
    QToolButton* bTbCores;
    QLineEdit* Obs;
    QCheckBox* TE;
    QLineEdit* AuricularMae;
    QToolButton* bFemeas;
    QLineEdit* AuricularPai;
    QLineEdit* Dadora;
    QComboBox* Parque;
    QToolButton* bParques;
    QLineEdit* NumCasa;
    QLineEdit* Passaporte;
    QLabel* lGanho;
    QLineEdit* GanhoDiario;
    QLabel* lGanho2;
    QLabel* lValor;
    QLineEdit* ValorInicial;
    // The new window's only (null in the editing window).
    QCheckBox* chkInseminacao = nullptr;
    QLabel* lblNomeMae = nullptr;
    QToolButton* bMachos = nullptr;
    QToolButton* bFemeasAsc = nullptr;
    QLabel* lblNomeAscendente = nullptr;
    QLineEdit* NomePai = nullptr;
    QLineEdit* NomeAnimal = nullptr;

    // The editing window's saved birth: the checks stand still.
    bool NascimentoCarregado = false;
    // The birth date changed while a dam was given (new window).
    bool DataNascimentoAlterada = false;

    void MostrarCamposCusto();
    bool NascimentoCompleto() const;
    void CarregarTiposNascimento();
    void CarregarTiposParto();
    void CarregarAptidoes();
    void CarregarRacas();
    void CarregarCores();
    void CarregarParques(qint32 nProprietario, const QString& sExploracao);
    void LimparPainelNascimento();
    static bool VerificarAnimalExistente(const QString& sAuricular, bool bMensagem);

    // The calf as the save posts it (line 1); its tag empty when none.
    Mod_Data::DadosGuia255Nascimento Nascimento() const;
    // The number box still being typed in (the focus may be away in a popup
    // or another window) checked as leaving it is: false after its message,
    // the box back at the value it had and holding the focus.
    bool NumeroEmEdicaoAceite();

    // Editing window: a saved birth shown (sem peso: the stored weight was
    // empty), with the calf's present pen, house number and values only
    // while it is still in the declaring holding.
    void MostrarNascimento(const Mod_Data::DadosGuia255Nascimento& n, bool comPeso);
    // A saved birth takes no typing; a panel unlocked again keeps the
    // button-face backgrounds but for the tag's and the donor's.
    void BloquearNascimento(bool bloquear);

    // The checks of leaving each field, also run by the pickers.
    void SairAuricular();
    void SairMae();
    void SairPai();
    void SairDadora();
    void SairDtNascimento();

protected:
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    void montar();
    void ligar();
    void linha(QGridLayout* g, int l, int c, const QString& rotulo, QWidget* campo, QWidget* extra = nullptr);
    void foco(QWidget* w);
    void numeroEntrou(QLineEdit* caixa);
    bool numeroSaiu(QLineEdit* caixa);
    void porValor(QLineEdit* caixa, double valor);
    void racaEscolhida();
    void teMudou();
    void escolherMae();
    void escolherPai();
    void escolherDadora();
    void editarParques();
    template <typename Tabela>
    void editarTabela(QComboBox* lista, void (PainelNascimento::*carregar)());

    bool nova_;
    // The number box entered and not yet left: the focus may be away in a
    // popup or another window, its typed text still unchecked.
    QLineEdit* numeroEmEdicao_ = nullptr;
    ComboNum* proprietario_;
    ComboText* exploracao_;
};
