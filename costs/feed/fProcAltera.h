#pragma once
// "Alteração de Processamentos": one animal's automatic daily calculations
// (weight gained, administrative cost) and daily cost postings (feed and
// extras) at one owner and holding, each tab loaded when first shown,
// grouped by runs of one pen with sums. Amounts may be corrected; a red
// marker shows each changed cell until it is saved, and "Gravar" writes
// only the changed amounts, each table in its own transaction together
// with the animal's running totals.

#include <QDialog>
#include <QString>

#include <optional>

class FlexGrid;
class GrelhaFlex;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTabWidget;

class fProcAltera : public QDialog {
    Q_OBJECT

public:
    explicit fProcAltera(QWidget* dono = nullptr);

    // Written by the opener before the window shows.
    QLineEdit* PropNumero;
    QLineEdit* ExpMarca;
    QLineEdit* Auricular;

protected:
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    struct Folha {
        FlexGrid* grelha;
        GrelhaFlex* vista;
        bool alterada = false;
        bool carregada = false;
    };

    void Form_Activate();
    void Tb_Click();
    void FormatarGrelhaCalculos();
    void FormatarGrelhaLancamentos();
    void CarregarCalculos();
    void CarregarLancamentos();
    bool GravarCalculos();
    bool GravarLancamentos();
    void bGravar_Click();
    void LimitarTamanho();

    void formatar(Folha& f, const std::vector<const char*>& chaves, const std::vector<const char*>& titulos);
    void agrupar(Folha& f);
    void somar(Folha& f);
    void ligar(Folha& f);
    void BeforeEdit(Folha& f, int row, int col, bool& cancel);
    void ValidateEdit(Folha& f, int row, int col, QString& texto, bool& cancel);
    void AfterEdit(Folha& f, int row, int col);
    void tirarMarcas(Folha& f);
    int col(const Folha& f, const char* chave) const;
    bool alterado(const Folha& f, int row, const char* chave) const;
    const QString& formatoDe(const Folha& f, int col) const;
    void mostrar(Folha& f, int row, const char* chave, std::optional<double> valor);
    std::optional<double> valorDe(const Folha& f, int row, const char* chave) const;
    void mostrarFita(bool mostrar);

    bool primeiraActivacao_ = true;
    qint32 nivel_ = 2;
    Folha calculos_;
    Folha lancamentos_;

    QLineEdit* PropNome;
    QLineEdit* ExpDesignacao;
    QLineEdit* NumCasa;
    QTabWidget* Tb;
    QPushButton* bConfPRN;
    QPushButton* bListagem;
    QPushButton* bGravar;
    QPushButton* bSair;
    QStatusBar* Estado;
    QLabel* painelCalculos_;
    QLabel* painelLancamentos_;
    QLabel* painelImpressora_;
    QProgressBar* Fita;
};
