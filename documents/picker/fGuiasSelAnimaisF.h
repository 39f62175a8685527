#pragma once
// "Filtro de Auricular": the user types an ear-tag mask (* any run of
// characters, ? any one) and the dialog hands it back through Terminou,
// exactly once per display; it applies nothing itself. "*" means no mask.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

class fGuiasSelAnimaisF : public QDialog {
    Q_OBJECT

public:
    explicit fGuiasSelAnimaisF(QWidget* parent = nullptr);

    // What a cancel hands back; the text box does not start from it.
    QString FiltroOriginal;

    QLabel* Label1;
    QLineEdit* Filtro;
    QPushButton* bAjuda;
    QPushButton* bConfirmar;
    QPushButton* bLimpar;
    QPushButton* bCancelar;

    void bConfirmar_Click();
    void bLimpar_Click();
    void bCancelar_Click();
    void bAjuda_Click();

signals:
    void Terminou(bool Cancelado, const QString& sFiltro);

public slots:
    // Esc is "Cancelar"; the dialog has no close box.
    void reject() override;

private:
    void terminar(bool cancelado, const QString& filtro);
};
