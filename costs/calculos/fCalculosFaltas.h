#pragma once
// "Animais Sem Cálculos Diários": the review of the missing daily
// calculations as a tree of owners, holdings, pens and animals, with the
// days missing, the daily gain and the daily cost each animal is to be
// posted with. Animals (or a whole pen) are ticked by a double click or
// the space bar in "Processar"; an animal's gain and cost and a holding's
// cost can be typed (a holding's cost is spread over its listed animals).
// "Efectuar Cálculos" posts the ticked animals' missing days in one
// transaction, and, when the user agrees, the holdings' costs as shown.

#include <QDialog>

class FlexGrid;
class GrelhaFlex;
class PainelImpressora;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

class fCalculosFaltas : public QDialog {
    Q_OBJECT

public:
    explicit fCalculosFaltas(QWidget* dono = nullptr);

    // The list of the animals to review (the trigger's table).
    QString sTabelaTMP;

protected:
    void changeEvent(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    enum class Tipo { Proprietario, Exploracao, Parque, Animal };

    void Form_Activate();
    void PrepararGrelha();
    void CarregarFaltas(const QString& tabela);
    void ActualizarVistoParque(int linhaParque);
    void Processar();
    void Grelha_BeforeEdit(int row, int col, bool& cancel);
    void Grelha_ValidateEdit(int row, int col, QString& texto, bool& cancel);
    void Grelha_AfterEdit(int row, int col);
    void bEfectuar_Click();

    Tipo tipo(int row) const;
    int col(const char* chave) const;
    int linhaDoParque(int row) const;
    void marcar(int row, bool processar);
    int novaLinha(Tipo tipo, int nivel);
    void mostrarFitas(bool mostrar);

    bool primeiraActivacao_ = true;
    bool custoAlterado_ = false;

    FlexGrid* grelha_;
    GrelhaFlex* Grelha;
    QStatusBar* Estado;
    QLabel* painelRegistos_;
    QLabel* painelImpressora_;
    QLabel* paineisFita_[4];
    QProgressBar* Fita[4];
    PainelImpressora* impressora_;
    QPushButton* bConfPRN;
    QPushButton* bListagem;
    QPushButton* bEfectuar;
    QPushButton* bSair;
};
