#pragma once
// "Cargas Diárias de Ração": every pen of every holding, grouped by owner
// and holding with sum rows, where the user types a day's feed price and
// weight and the extras per pen and marks the pens to post ("P.", by a
// double click or the space bar, or by typing an amount). "Gravar" posts
// the marked pens for the day chosen (RacaoDiaria::GravarComPergunta); the
// grid stays as it is, so the same loads may be posted again.

#include <QDialog>
#include <QString>

#include <optional>

class FlexGrid;
class GrelhaFlex;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

class fRacaoDiaria : public QDialog {
    Q_OBJECT

public:
    explicit fRacaoDiaria(QWidget* dono = nullptr);

protected:
    void changeEvent(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void FormatarGrelha();
    void CarregarGrelha();
    void CalcularTotais();
    void AplicarNivel(qint32 nivel);
    void LimitarTamanho();

    void Grelha_DblClick(int row, int col);
    void Grelha_KeyPress(int tecla);
    void Grelha_RowColChange();
    void Grelha_BeforeEdit(int row, int col, bool& cancel);
    void Grelha_ValidateEdit(int row, int col, QString& texto, bool& cancel);
    void Grelha_AfterEdit(int row, int col);
    void bGravar_Click();
    void bHistorico_Click();

    int col(const char* chave) const;
    bool linhaDeParque(int row) const;
    void marcar(int row, bool marcado);
    void alternarMarca(int row);
    void rotularGrupos();
    void somarGrupos();
    void mostrarFita(bool mostrar);
    std::optional<double> valor(int row, const char* chave) const;

    qint32 nivel_ = 2;
    bool precosAlterados_ = false;
    std::optional<double> lido_;  // the typed number accepted by the validation

    FlexGrid* grelha_;
    QDateEdit* DtDia;
    QPushButton* bHistorico;
    GrelhaFlex* Grelha;
    QPushButton* bGravar;
    QPushButton* bSair;
    QStatusBar* Estado;
    QLabel* painelRegistos_;
    QLabel* painelPeso_;
    QLabel* painelPreco_;
    QLabel* painelExtras_;
    QProgressBar* Fita;
};
