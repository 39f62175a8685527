#pragma once
// "Lançamento de Pesagens": the weighings of one date for the present
// animals of an owner's holding (or one pen). "&Ler Animais >>" lists
// them with that date's weight and growth and locks the criteria; the user
// types weights and growths (a weight over no growth takes the animal's
// default growth); "&Gravar Pesagens" saves the rows edited in one
// transaction. "<< &Outras Pesagens" returns to the criteria, asking first
// about unsaved changes.

#include <QDate>
#include <QDialog>

class ComboNum;
class ComboText;
class CriteriosPesagens;
class GrelhaPesagens;
class QDateEdit;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

class fPesagensLanc : public QDialog {
    Q_OBJECT

public:
    explicit fPesagensLanc(QWidget* parent = nullptr);
    ~fPesagensLanc() override;

    QGroupBox* Frame1;
    ComboNum* Proprietario;
    ComboText* Exploracao;
    ComboNum* Parque;
    QDateEdit* DtPesagem;
    QPushButton* bLerAnimais;
    QPushButton* bGravar;
    QPushButton* bSair;
    QProgressBar* Fita;
    QStatusBar* Estado;
    QLabel* registos;
    GrelhaPesagens* Grelha;

    bool AnimaisLidos() const { return lidos_; }
    bool Alterado() const { return alterado_; }

    // The save (without the confirmation of "&Gravar Pesagens"); true when
    // stored.
    bool GravarPesagens();

protected:
    void done(int r) override;

private:
    void criarControlos();
    void ActivarCriterios(bool b);
    void FormatarGrelha();
    void LerAnimais(qint32 proprietario, const QString& exploracao, qint32 parque, const QDate& dia);
    void lerOuVoltar();
    void gravarClicado();
    void antesDeEditar(int row, int col, bool& cancelar);
    void validar(int row, int col, QString& texto, bool& cancelar);
    void depoisDeEditar(int row, int col);

    CriteriosPesagens* criterios_;
    bool lidos_ = false;
    bool alterado_ = false;
    // The criteria of the reading the grid holds.
    qint32 proprietarioLido_ = 0;
    QString exploracaoLida_;
    QDate diaLido_;
};
