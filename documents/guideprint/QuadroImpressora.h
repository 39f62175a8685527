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

// The frame's controls, by the names the form windows give them too.
struct ControlosImpressora {
    QComboBox* Impressora = nullptr;
    QPushButton* bConfigurar = nullptr;
    QComboBox* Qualidade = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* MargemEsq = nullptr;
    QLineEdit* MargemTop = nullptr;
    QLineEdit* Copias = nullptr;
    QPushButton* bGravarDef = nullptr;
};

class QuadroImpressora : public QGroupBox, public ControlosImpressora {
    Q_OBJECT

public:
    QuadroImpressora(const QString& seccao, QWidget* parent);
    ~QuadroImpressora() override;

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
