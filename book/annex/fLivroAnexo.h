#pragma once
// "Livro Anexo": one grid row per register-book line of a holding (with the
// lines moved to history when the caption says "(com Histórico)"), where the
// user types the years of the male-bovine and suckler-cow premiums and of
// the compensatory allowances, saves them, pages the grid as the printed
// book and prints one page. The opener sets the caption and the header
// before it shows the window; the rows load at the first activation.

#include "book/window/JanelasDoLivro.h"

#include <QDialog>

class FlexGrid;
class GrelhaAnexo;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;

class fLivroAnexo : public QDialog {
    Q_OBJECT

public:
    explicit fLivroAnexo(QWidget* parent = nullptr);
    ~fLivroAnexo() override;

    static constexpr int LinhasFixas = 2;
    static constexpr int NumeroColunas = 28;

    // The header boxes, as the opener hands them.
    void PreencherCabecalho(const JanelasDoLivro::CabecalhoLivro& c);
    bool Historico() const;

    QFrame* Picture2;
    QLineEdit* PropNumero;
    QLineEdit* PropNome;
    QLineEdit* PropContribuinte;
    QLineEdit* ExpMarca;
    QLineEdit* ExpDesignacao;
    QLineEdit* ExpLocProducao;
    QLineEdit* LivroNumero;
    QLineEdit* LivroAnexo;
    QLineEdit* DtAbertura;
    GrelhaAnexo* Grelha;
    QProgressBar* Fita;
    QStatusBar* Estado;
    QLabel* pRegistos;
    QLabel* pImpressora;
    QLabel* pConfImpressora;
    QPushButton* bImprimePagina;
    QPushButton* bProcurar;
    QPushButton* bGravar;
    QPushButton* bSair;
    QCheckBox* cPaginar;
    QCheckBox* cMostrar;
    QCheckBox* cAnoActual;
    QLineEdit* AnoActual;

    FlexGrid* flex() const { return flex_; }
    bool DadosAlterados = false;
    bool Carregado() const { return !PrimeiraVez; }
    bool aCarregar() const { return carregando_; }

    void ActivarBotoes(bool activar);
    void FormatarGrelha();
    void LerLivroAnexo();
    void ColorirColunas();
    void PaginarGrelha(bool paginar);
    void LimitarTamanho();
    bool GravarAnexo();
    // The cell tooltip for the mouse over (row, col).
    void DicaCelula(int row, int col);

    void done(int resultado) override;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objecto, QEvent* e) override;

private:
    void construir();
    void construirCabecalho();
    void primeiraActivacao();
    void anoActualClicado();
    void mostrarClicado();
    void paginarClicado();
    void gravarClicado();
    void imprimirPagina();
    void procurar();
    void antesDeEditar(int row, int col, bool& cancelar);
    void validarEdicao(int row, int col, QString& texto, bool& cancelar);
    QString textoInicial(int row, int col) const;
    // The year columns' backgrounds on rows row1..row2.
    void colorirAnos(int row1, int row2);
    void mostrarFita(bool mostrar);
    void dispor();
    int coluna(const QString& chave) const;
    bool linhaHistorico(int row) const;

    FlexGrid* flex_;
    bool PrimeiraVez = true;
    bool carregando_ = false;
};
