#pragma once
// "Cálculos Diários Efectuados": the posted feed records per pen and day
// for an owner, holding and pen (each optional, each narrowing the one
// before) and a period, in a grouping grid whose groups sum the weight and
// the three costs; "Listagem" prints the grid as shown.

#include <QDialog>
#include <QString>

class ComboNum;
class ComboText;
class GrelhaGrupos;
class PainelImpressora;
class ProprietarioExploracao;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace prn {
class Printer;
}

class fCalculosDiarios : public QDialog {
    Q_OBJECT

public:
    explicit fCalculosDiarios(QWidget* dono = nullptr);
    // The listing's printer (tests give one that records).
    explicit fCalculosDiarios(prn::Printer& impressora, QWidget* dono = nullptr);

    // Not while a listing fills.
    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void PrepararGrelha();
    void PreencherParques(qint32 proprietario, const QString& exploracao);
    void bListar_Click();
    void bListagem_Click();
    void ocupar(bool ocupado);

    prn::Printer& impressora_;
    QString ObsListagem;
    bool aListar_ = false;

    ComboNum* Proprietario;
    ComboText* Exploracao;
    ComboNum* Parque;
    ProprietarioExploracao* par_;
    QDateEdit* DtInf;
    QDateEdit* DtSup;
    QPushButton* bListar;
    GrelhaGrupos* Grelha;
    QPushButton* bConfPRN;
    QPushButton* bListagem;
    QPushButton* bSair;
    QStatusBar* Estado;
    QLabel* painelRegistos_;
    QLabel* painelImpressora_;
    PainelImpressora* impressora;
    QProgressBar* Fita;
};
