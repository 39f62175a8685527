#pragma once
// "Dados de Entrada (Lanc.Iniciais)": the entry data of an animal entered
// without a document (guide, date, holding of origin), corrected in its
// initial entry and its book line at once, the book's changes logged when
// asked. The opener sets MyAuricular before showing it.

#include <QDialog>

class Identificacao;
class QCheckBox;
class QLineEdit;
class QPushButton;
class DataComVisto;

class fAnimalEntrada : public QDialog {
    Q_OBJECT

public:
    explicit fAnimalEntrada(QWidget* parent = nullptr);

    QString MyAuricular;

    QLineEdit* Auricular;
    Identificacao* identificacao;
    QLineEdit* GuiaEntrada;
    DataComVisto* DtEntrada;
    QLineEdit* ExpOrigem;
    QLineEdit* GuiaEntradaNew;
    DataComVisto* DtEntradaNew;
    QLineEdit* ExpOrigemNew;
    QCheckBox* chkRegisto;
    QPushButton* bConfirmar;
    QPushButton* bSair;

    void Confirmar();
    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void carregar();

    bool primeira_ = true;
};
