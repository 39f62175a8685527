#pragma once
// "Configuração Geral": the options all workstations share (section
// Configuracao of the settings file) and this workstation's data location.
// Saving reopens the data files at the location shown, always.

#include "app/maintenance/ConfiguraValores.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class Bevel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class fConfigura : public QDialog {
    Q_OBJECT

public:
    explicit fConfigura(QWidget* parent = nullptr);

    // Loads the dialog under the hourglass and shows it modally.
    static void Executar(QWidget* parent);

    // What the controls hold now.
    ValoresConfigura Valores() const;

    QLabel* lLocDados;
    QLineEdit* LocDados;
    QPushButton* bDados;
    QCheckBox* cValidarCD;
    QCheckBox* cControloProducao;
    QCheckBox* cPartosInvalidos;
    QLabel* lIntPartos;
    QLineEdit* IntPartos;
    QLabel* lIntPartosDias;
    QLabel* lIdadeParir;
    QLineEdit* IdadeParir;
    QLabel* lIdadeParirMeses;
    QCheckBox* cManterNumCasa;
    QCheckBox* cVerSangue;
    QLineEdit* NivelSangue;
    QLabel* Label5;
    QComboBox* LocalSangue;
    QCheckBox* cPremios;
    QGroupBox* FrameLivros;
    QCheckBox* cModelo;
    QCheckBox* cModeloINGA;
    QCheckBox* cLivroPaginas;
    QLabel* lColDesaparecidos;
    QComboBox* ColDesaparecidos;
    QGroupBox* FrameImpressora;
    QLabel* lMargemEsq;
    QComboBox* MargemEsq;
    QLabel* lMargemTop;
    QComboBox* MargemTop;
    Bevel* Bevel2;
    QPushButton* bGravar;
    QPushButton* bSair;

    // Stores the window's place, however it closes.
    void done(int resultado) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criarControlos();
    void dispor();
    void Form_Load();
    void Mostrar(const ValoresConfigura& valores);
    void bDados_Click();
    void bGravar_Click();
    void cVerSangue_Click();
};
