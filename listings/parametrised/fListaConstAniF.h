#pragma once
// The formula editor: the listing's numeric columns (formula columns only
// to its left) and the operators are double-clicked into the body; the body is
// checked word by word, by the evaluator and by the formula grammar the
// emission uses, then handed back to the definition window (a new column or
// the one edited).

#include <QDialog>

class FlexGrid;
class GrelhaFlex;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class fListaConstAni;

class fListaConstAniF : public QDialog {
    Q_OBJECT

public:
    // coluna: the formula column edited (editar), or the current column.
    fListaConstAniF(fListaConstAni* dono, const FlexGrid* GrelhaOrigem, int coluna, bool editar);

    GrelhaFlex* gCampos;
    QTableWidget* Operadores;
    QPlainTextEdit* Corpo;
    QLineEdit* Cabecalho;
    QLineEdit* Casas;
    QCheckBox* cBloqueio;
    QPushButton* bLimpar;
    QPushButton* bTestar;
    QPushButton* bConfirmar;
    QPushButton* bCancelar;

    bool VerificarCampos() const;
    bool TestarFormula() const;

public slots:
    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    void CarregarCampos();
    void Acrescentar(const QString& simbolo);
    void VerificarCasas();
    void Confirmar();
    QStringList Designadores() const;
    static QString ErroDoAvaliador(const QString& corpo);
    QString ErroDaEmissao(const QString& corpo) const;
    // Shows the error, if any; true without one.
    static bool semErro(const QString& erro);

    fListaConstAni* dono_;
    const FlexGrid* origem_;
    int coluna_;
    bool editar_;
    FlexGrid* campos_;
};
