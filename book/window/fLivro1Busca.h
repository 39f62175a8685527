#pragma once
// "Busca de Valor": finds a value in one column of a grid, downward from a
// start row, moving the grid to each match at every "Procurar Próximo".
// The caller sets the four public values before showing it.

#include <QDialog>

class GrelhaBusca;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class fLivro1Busca : public QDialog {
    Q_OBJECT

public:
    explicit fLivro1Busca(QWidget* parent = nullptr);

    GrelhaBusca* cGrelha = nullptr;
    int nColuna = 0;
    QString sColuna;
    int LinhaStart = 0;

    QLabel* lColuna;
    QLineEdit* Valor;
    QCheckBox* cExacto;
    QCheckBox* cCase;
    QPushButton* bProcurar;
    QPushButton* bCancelar;

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Procurar();

    bool primeiraVez_ = true;
};
