#pragma once
// "Definição de Cores": the book grid's six colours on their samples,
// changed one by one, put back to the program's defaults ("Default's") and
// written to the shared settings file only by "&Confirmar".

#include "book/window/CoresLivro.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class fLivro1Cores : public QDialog {
    Q_OBJECT

public:
    explicit fLivro1Cores(QWidget* parent = nullptr);

    QLabel* Auricular;
    QLabel* Entradas;
    QLabel* Saidas;
    QLabel* Seleccao;
    QLabel* Historico;
    QPushButton* bAuricular;
    QPushButton* bEntrada;
    QPushButton* bSaidas;
    QPushButton* bSeleccao;
    QPushButton* bHistorico;
    QCheckBox* cBold;
    QPushButton* bDefeitos;
    QPushButton* bConfirmar;
    QPushButton* bCancelar;

    // The colours the samples hold.
    const CoresLivro& amostras() const { return cores_; }

    void done(int resultado) override;

private:
    void MostrarCores();
    void mostrar();
    void escolher(CorGuardada& cor, const QString& titulo);

    CoresLivro cores_;
};
