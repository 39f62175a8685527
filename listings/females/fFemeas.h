#pragma once
// The choice of a holding's females by birth dates and by how many times
// they calved; each confirmation builds this workstation's tables, shows
// the listing, and drops them when it closes, whatever path it takes.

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

class fFemeas : public QDialog {
    Q_OBJECT

public:
    explicit fFemeas(QWidget* parent = nullptr);
    void setImpressora(prn::Printer& impressora) { impressora_ = &impressora; }

    QGroupBox* frFemeas;
    QDateEdit* DtInf;
    QDateEdit* DtSup;
    QComboBox* TipoParto;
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

    prn::Printer* impressora_;
};
