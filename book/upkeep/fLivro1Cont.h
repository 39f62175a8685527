#pragma once
// "Controlos ao Livro": a holding's header and its book's lines (with those
// passed to history when asked), laid out beside an empty list of book
// inspections and the fields of one. Nothing in the program opens it; it
// only shows, and reads and writes no inspection.

#include <QDialog>

class FlexGrid;
class GrelhaFlex;
class Identificacao;
class QDateEdit;
class QLineEdit;
class QPushButton;

class fLivro1Cont : public QDialog {
    Q_OBJECT

public:
    explicit fLivro1Cont(QWidget* parent = nullptr);

    qint32 Proprietario = 0;
    QString Exploracao;
    bool ComHistorico = false;

    Identificacao* identificacao;
    QLineEdit* LivroNumero;
    QLineEdit* LivroAnexo;
    QLineEdit* DtAbertura;
    GrelhaFlex* gAnimais;
    GrelhaFlex* Grelha;
    QLineEdit* ID;
    QLineEdit* Entidade;
    QLineEdit* Motivo;
    QLineEdit* Brigada;
    QDateEdit* DataControlo;
    QLineEdit* Obs;
    QPushButton* bGravar;
    QPushButton* bNovo;
    QPushButton* bSair;

    FlexGrid* animais() const { return animais_; }

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void preencher();

    FlexGrid* animais_;
    FlexGrid* controlos_;
    bool primeira_ = true;
};
