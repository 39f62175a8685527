#pragma once
// "Impressora de Destino:", the printer set-up of an official form as this
// workstation keeps it under the form's own section: the printer (or the
// PDF file, or the preview), the quality the printer reports beside the
// one to use, the margins and the copies. Only the stored set-up prints: a
// change reaches the paper once "Gravar Definições" stored it. The
// program's printer is kept when the frame is made and put back when it
// goes, whatever happened between.

#include <QGroupBox>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class QuadroImpressora : public QGroupBox {
    Q_OBJECT

public:
    QuadroImpressora(const QString& seccao, QWidget* parent);
    ~QuadroImpressora() override;

    QComboBox* Impressora;
    QPushButton* bConfigurar;
    QComboBox* Qualidade;
    QLabel* Label2;
    QLineEdit* MargemEsq;
    QLineEdit* MargemTop;
    QLineEdit* Copias;
    QPushButton* bGravarDef;

    void CarregarImpressoras();
    void LerDefinicoes();
    void ActivarControlos(bool activar);

    void Impressora_Click();
    void bConfigurar_Click();
    void bGravarDef_Click();

protected:
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    QString seccao_;
};
