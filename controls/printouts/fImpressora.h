#pragma once
// "Configuração da Impressora": which printer the program prints on, its
// connection and orientation; "Configurar" opens the set-up dialog.
// "Confirmar", "Cancelar" and Esc answer through Respondeu and close it.

#include "platform/print/Printer.h"

#include <QDialog>

class Bevel;
class QLabel;
class QPushButton;

class fImpressora : public QDialog {
    Q_OBJECT

public:
    explicit fImpressora(QWidget* owner = nullptr, prn::Printer& impressora = prn::currentPrinter());

    // Reads the printer again into the labels.
    void MostrarImpressora();

signals:
    void Respondeu(bool Cancelado);

protected:
    void reject() override;

private:
    void responder(bool cancelado);

    prn::Printer& impressora_;
    QLabel* Label1;
    QLabel* lNome;
    QLabel* Label3;
    QLabel* lPorta;
    QLabel* Label5;
    QLabel* lOrientacao;
    QPushButton* bConfPRN;
    Bevel* Bevel2;
    QPushButton* bConfirmar;
    QPushButton* bCancelar;
};
