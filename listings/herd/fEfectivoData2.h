#pragma once
// The livestock units and the stocking density of the herd the herd
// listing selected, from its table while it is open; the area proposed is
// the holding's, and the user may change it and calculate again.

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

class fEfectivoData2 : public QDialog {
    Q_OBJECT

public:
    explicit fEfectivoData2(QWidget* parent = nullptr);

    // Set by the listing before the window shows.
    QLineEdit* PropNumero;
    QLineEdit* PropNome;
    QLineEdit* ExpMarca;
    QLineEdit* ExpDesignacao;
    QLineEdit* Sexo;
    QLineEdit* DtReferencia;
    QString sTabela;

    QLineEdit* AreaTotal;
    QPushButton* bCalculos;
    QLineEdit* EfectTotal;
    QLineEdit* Efect0to6;
    QLineEdit* Efect6to24;
    QLineEdit* Efect24toN;
    QLineEdit* Coef0to6;
    QLineEdit* Coef6to24;
    QLineEdit* Coef24toN;
    QLineEdit* Valor0to6;
    QLineEdit* Valor6to24;
    QLineEdit* Valor24toN;
    QLineEdit* Cabecas;
    QLineEdit* Encabecamento;
    QPushButton* btnSair;

    // The calculation with the area as it stands.
    void CalcularEncabecamento();

public slots:
    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objecto, QEvent* event) override;

private:
    bool primeiraVez_ = true;
};
