#pragma once
// "Processamentos a Efectuar": for which holdings the automatic daily
// calculations run (a tick per holding, switched by a double click or the
// space bar; a double click on an owner folds its holdings), and how many
// seconds the main window waits between two checks. "Gravar" stores both.

#include <QDialog>

class FlexGrid;
class GrelhaFlex;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStatusBar;

class fTbProc : public QDialog {
    Q_OBJECT

public:
    explicit fTbProc(QWidget* dono = nullptr);

protected:
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void Form_Activate();
    void FormatarGrelha();
    void CarregarGrelha();
    void LimitarTamanho();
    void alternar();
    void marcar(int row, bool processar);
    void bGravar_Click();

    bool primeiraActivacao_ = true;
    FlexGrid* grelha_;
    GrelhaFlex* Grelha;
    QLabel* Label1;
    QLineEdit* Intervalo;
    QSpinBox* UpDown1;
    QLabel* Label2;
    QPushButton* bGravar;
    QPushButton* bSair;
    QStatusBar* Estado;
    QLabel* unidades_;
};
