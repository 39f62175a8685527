#pragma once
// Asks the navigator's records per jump: the number at the start of the
// text, 0 (or no number) giving 10.

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class fctlVolanteConfigura : public QDialog {
    Q_OBJECT

public:
    fctlVolanteConfigura(qint16 registos, QWidget* parent = nullptr);

    // The count a text confirms.
    static double ValorConfirmado(const QString& texto);
    // The count confirmed; valid after Accepted.
    double Resultado() const { return resultado_; }

    QLabel* Label1;
    QLineEdit* tValor;
    QFrame* Line1;
    QFrame* Line2;
    QPushButton* bConfirmar;
    QPushButton* bCancelar;

protected:
    void showEvent(QShowEvent* event) override;

private:
    double resultado_ = 0;
};
