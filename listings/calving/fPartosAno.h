#pragma once
// The choice of a holding's females (born between two dates) and of the
// calving years of the map; each confirmation builds this workstation's
// calvings and dams tables, shows the map, and drops both when the map
// closes, whatever path it takes. The window stays for another choice.

#include <QDialog>

class ComboNum;
class ComboText;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;
class QToolButton;

namespace prn {
class Printer;
}

class fPartosAno : public QDialog {
    Q_OBJECT

public:
    explicit fPartosAno(QWidget* parent = nullptr);
    void setImpressora(prn::Printer& impressora) { impressora_ = &impressora; }

    QGroupBox* frFemeas;
    QDateEdit* DtInf;
    QDateEdit* DtSup;
    QComboBox* AnoI;
    QComboBox* AnoS;
    ComboNum* Proprietario;
    QToolButton* bProprietarios;
    ComboText* Exploracao;
    QToolButton* bExploracoes;
    QPushButton* bListagem;
    QPushButton* bSair;

public slots:
    void done(int resultado) override;

private:
    void Confirmar();
    void AnoIMudou();
    void AnoSMudou();

    prn::Printer* impressora_;
};
