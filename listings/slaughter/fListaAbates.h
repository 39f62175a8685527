#pragma once
// The choice of a holding and a range of exit dates for the listing of the
// animals it sent to slaughter; each confirmation opens a fresh result
// window on the lines found, and the choice stays for another run.

#include <QDialog>

class ComboNum;
class ComboText;
class QDateEdit;
class QPushButton;
class QToolButton;

namespace prn {
class Printer;
}

class fListaAbates : public QDialog {
    Q_OBJECT

public:
    explicit fListaAbates(QWidget* parent = nullptr);
    // The printer the result windows print on (the program's by default).
    void setImpressora(prn::Printer& impressora) { impressora_ = &impressora; }

    ComboNum* Proprietario;
    ComboText* Exploracao;
    QToolButton* bProprietarios;
    QToolButton* bExploracoes;
    QDateEdit* DtInf;
    QDateEdit* DtSup;
    QPushButton* bConfirmar;
    QPushButton* bSair;

public slots:
    void done(int resultado) override;

private:
    void Confirmar();

    prn::Printer* impressora_;
};
