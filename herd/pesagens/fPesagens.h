#pragma once
// "Tratamento de Pesagens": the present animals of an owner's holding (or
// one pen) with their last weighing and three forecasts against a target
// weight and a target date (weight today, the date the target weight is
// reached, the weight on the target date); a target reached is flagged
// with a red mark and bold type. Only reads. "Listagem" prints the grid,
// all rows or the weighed ones only.

#include <QDialog>

class ComboNum;
class ComboText;
class CriteriosPesagens;
class GrelhaPesagens;
class PainelImpressora;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace prn {
class Printer;
}

class fPesagens : public QDialog {
    Q_OBJECT

public:
    explicit fPesagens(QWidget* parent = nullptr);
    fPesagens(QWidget* parent, prn::Printer& impressora);
    ~fPesagens() override;

    QGroupBox* Frame1;
    ComboNum* Proprietario;
    ComboText* Exploracao;
    ComboNum* Parque;
    QLineEdit* txtPeso;
    QDateEdit* DtSaida;
    QPushButton* bLerAnimais;
    QPushButton* bListagem;
    QPushButton* bConfPRN;
    QPushButton* bSair;
    QStatusBar* Estado;
    QLabel* impressora;
    QLabel* registos;
    GrelhaPesagens* Grelha;

    bool AnimaisLidos() const { return lidos_; }

    // The plain number a typed target stands for: the text's value, else
    // the number it begins with, else 0.
    static double NumeroInicial(const QString& texto);

    void ImprimirListagemPesagens(bool bApenasComPesagens);

protected:
    bool eventFilter(QObject* objecto, QEvent* event) override;
    void done(int r) override;

private:
    void criarControlos();
    void ActivarCriterios(bool bActivar);
    void FormatarGrelha();
    void LerAnimais(qint32 proprietario, const QString& exploracao, qint32 parque);
    void OcultarSemPesagem(bool ocultar);
    void lerOuVoltar();
    void listagem();

    prn::Printer& impressora_;
    CriteriosPesagens* criterios_;
    PainelImpressora* painel_;
    bool lidos_ = false;
};
