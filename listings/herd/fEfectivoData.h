#pragma once
// The choice of a holding, a sex, a reference date and optionally a range
// of birth dates for the herd at a date; each confirmation builds the herd
// in this workstation's table, shows it, and drops the table when the
// result window closes. Esc runs the listing, as "&Confirmar" does.

#include <QDialog>

class ComboNum;
class ComboText;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

namespace prn {
class Printer;
}

class fEfectivoData : public QDialog {
    Q_OBJECT

public:
    explicit fEfectivoData(QWidget* parent = nullptr);
    void setImpressora(prn::Printer& impressora) { impressora_ = &impressora; }

    QLabel* lblTxt;
    ComboNum* Proprietario;
    ComboText* Exploracao;
    QComboBox* Sexo;
    QDateEdit* DtReferencia;
    QCheckBox* chkDtNascimento;
    QGroupBox* frDatas;
    QDateEdit* DtInf;
    QDateEdit* DtSup;
    QPushButton* bConfirmar;
    QPushButton* bCancelar;

public slots:
    void done(int resultado) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Confirmar();
    void FiltroNascimento(bool filtrar);

    prn::Printer* impressora_;
};
