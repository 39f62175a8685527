#pragma once
// "Listagem de Permanências": the criteria of the stay listing (age and
// stay at a reference date, and optionally owner, holding and pen, sex,
// aptitude and breed). "Listagem" checks them (a beep and the focus on the
// first one wrong), builds the stay table and shows it; the window stays
// open for another listing.

#include <QDialog>

class ComboNum;
class ComboText;
class ProprietarioExploracao;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;

class fListaPerman : public QDialog {
    Q_OBJECT

public:
    explicit fListaPerman(QWidget* dono = nullptr);

protected:
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    void cPertence_Click();
    void escolha(QCheckBox* caixa, QComboBox* lista);
    void exploracaoAlterou(const QString& nova, const QString& ultima);
    void bParques_Click();
    void bListagem_Click();
    bool criteriosValidos();

    QLineEdit* DiasVida;
    QLineEdit* DiasPerm;
    QDateEdit* DtRef;
    QCheckBox* cSexo;
    QComboBox* Sexo;
    QCheckBox* cAptidao;
    QComboBox* Aptidao;
    QCheckBox* cRaca;
    QComboBox* Raca;
    QCheckBox* cPertence;
    ComboNum* Proprietario;
    ComboText* Exploracao;
    ComboNum* Parque;
    QToolButton* bProprietarios;
    QToolButton* bExploracoes;
    QToolButton* bParques;
    QPushButton* bListagem;
    QPushButton* bSair;
    ProprietarioExploracao* par_;
};
