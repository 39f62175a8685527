#pragma once
// "Capturas de Linhas do Livro": a holding's header over a grid of book
// lines, laid out with its buttons. Nothing in the program opens it and
// nothing fills it; only the printer set-up acts.

#include "platform/print/Printer.h"

#include <QDialog>

class GrelhaFlex;
class Identificacao;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

class fLivrosCap : public QDialog {
    Q_OBJECT

public:
    explicit fLivrosCap(QWidget* parent = nullptr, prn::Printer& impressora = prn::currentPrinter());

    Identificacao* Picture1;
    QLineEdit* LivroNumero;
    QLineEdit* LivroAnexo;
    QLineEdit* DtAbertura;
    GrelhaFlex* Grelha;
    QPushButton* bColunas;
    QPushButton* bImprimir;
    QPushButton* bSair;
    QPushButton* bConfPRN;
    QStatusBar* Estado;
    QLabel* impressora;

    void done(int resultado) override;
};
