#pragma once
// "Consulta de alterações directas ao Livro": every logged change of one
// book line, oldest first, with the whole observation of the row the user
// is on, which "Gravar Obs." rewrites. The caller sets the four public
// values before showing it.

#include <QDialog>

class FlexGrid;
class GrelhaFlex;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class fLivro1Alt1 : public QDialog {
    Q_OBJECT

public:
    explicit fLivro1Alt1(QWidget* parent = nullptr);

    qint32 Proprietario = 0;
    QString Exploracao;
    QString Livro;
    QString LinhaLivro;

    QLineEdit* PropNumero;
    QLineEdit* PropNome;
    QLineEdit* ExpMarca;
    QLineEdit* ExpDesignacao;
    QLineEdit* LivroNumero;
    QLineEdit* Linha;
    GrelhaFlex* Grelha;
    QPlainTextEdit* Obs;
    QPushButton* bGravar;
    QPushButton* bSair;

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormatarGrelhaAlteracoes();
    void CarregarAlteracoes();
    void MostrarObservacao();
    void GravarObs();
    qint32 idActual() const;

    FlexGrid* flex_;
    bool primeiraVez_ = true;
};
