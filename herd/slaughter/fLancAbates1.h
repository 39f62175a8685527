#pragma once
// The carcass results of the animals of one exit guide to a slaughterhouse:
// carcass weight, carcass price per kilogram and classification per line,
// beside the exit weight and price, with values, yields and the guide's
// totals; "Gravar" writes the three carcass fields in one transaction.

#include <QDialog>

class FlexGrid;
class GrelhaFlex;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

class fLancAbates1 : public QDialog {
    Q_OBJECT

public:
    explicit fLancAbates1(QWidget* parent = nullptr);
    ~fLancAbates1() override;

    QString NumGuia;

    void FormatarGrelhaAbate();
    void LerCabecalhoGuia(const QString& numero);
    void LerLinhasGuia(const QString& numero);
    void CalcularTotaisAbate();
    bool GravarDadosAbate();
    void AplicarNivel(qint32 nivel);
    qint32 Nivel() const { return nivel_; }

    // The guide's header and lines, once, at the first showing.
    void Ler();

    QLineEdit* Guia;
    QLineEdit* DtEmissao;
    QLineEdit* PropNum;
    QLineEdit* PropNome;
    QLineEdit* Exploracao;
    QLineEdit* Matadouro;
    QLineEdit* MatDesignacao;
    GrelhaFlex* Grelha;
    FlexGrid* grelha_;
    QPushButton* bGravar;
    QPushButton* bSair;
    QStatusBar* Estado;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void depoisDeEditar(int row, int col);
    void recalcularCarcaca(int row, bool rendimento);
    double valor(int row, const char* chave) const;
    int col(const char* chave) const;
    QLabel* painel(const char* chave) const;

    qint32 nivel_ = 2;
    bool primeira_ = true;
};
