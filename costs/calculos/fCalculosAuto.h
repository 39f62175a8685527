#pragma once
// "Cálculos Diários Automáticos": the prompt the main window's check opens
// when animals lack their daily calculations. "Efectuar Cálculos" posts
// every missing day at once, "Previsão de Cálculos" opens the review of
// the same list, "Sair" postpones the next offer by the delay chosen. No
// close button; Esc and the close box leave without a postponement, and
// are ignored while posting. The main window's check timer is off while
// the prompt is loaded.

#include "ui/TimerGeral.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class fCalculosAuto : public QDialog {
    Q_OBJECT

public:
    explicit fCalculosAuto(QWidget* dono = nullptr);

    // The list of the animals to calculate (the trigger's table).
    QString sTabelaTMP;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void bCalcular_Click();
    void bVisualizar_Click();
    void bSair_Click();
    void EfectuarCalculosEmFalta();
    void ActivarBotoes(bool activar);
    void mostrarProgresso(bool mostrar);

    TimerGeral::Desligado timerDesligado_;
    bool aGravar_ = false;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* lProp;
    QLabel* lExp;
    QLabel* lAuric;
    QLabel* lData;
    QProgressBar* Fita;
    QLabel* Label3;
    QComboBox* Aviso;
    QPushButton* bCalcular;
    QPushButton* bVisualizar;
    QPushButton* bSair;
    QTimer* Timer1;
};
