#pragma once
// "Personalização": the company details that printouts and the status bar
// show, the company logo the listings print, and the exit guide's sender
// data.

#include <QDialog>

class Bevel;
class ImageView;
class QCheckBox;
class QLineEdit;
class QPushButton;

class fPersonal : public QDialog {
    Q_OBJECT

public:
    explicit fPersonal(QWidget* parent = nullptr);

    QLineEdit* Sigla;
    QLineEdit* Designacao;
    QLineEdit* Morada;
    QLineEdit* Localidade;
    QLineEdit* CPO;
    QCheckBox* cLogo;
    ImageView* logotipo;
    QPushButton* bSeleccionar;
    QPushButton* bLimpar;
    QPushButton* bDadosGuiaSaida;
    Bevel* Bevel1;
    QPushButton* bGravar;
    QPushButton* bSair;

    // Shows the picture of that file; a file that is no picture is refused
    // with a message and changes nothing.
    bool CarregarLogotipo(const QString& ficheiro);
    void bSeleccionar_Click();
    void bLimpar_Click();
    void bDadosGuiaSaida_Click();
    void bGravar_Click();

public slots:
    void done(int resultado) override;

private:
    void criarControlos();
    void Carregar();
};
