#pragma once
// "Histórico de Cargas Diárias de Ração": the posted loads of a period as
// a cross table, one row per pen and one column per day, with the pen's
// total, sum rows per owner and holding and a grand total on top. The user
// picks the quantity (weight, ration value or extras); "Listagem" prints
// the table as shown, folded groups included.

#include <QDialog>

class FlexGrid;
class GrelhaFlex;
class PainelImpressora;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace prn {
class Printer;
}

class fRacaoDiariaH : public QDialog {
    Q_OBJECT

public:
    explicit fRacaoDiariaH(QWidget* dono = nullptr);
    // The listing's printer (tests give one that records).
    explicit fRacaoDiariaH(prn::Printer& impressora, QWidget* dono = nullptr);

protected:
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void IniciarGrelha();
    void ListarPesosRacao(const QDate& inferior, const QDate& superior);
    void ListarValoresRacao(const QDate& inferior, const QDate& superior);
    void ListarValoresExtra(const QDate& inferior, const QDate& superior);
    void listar(int entrada, const QDate& inferior, const QDate& superior);
    void bCalcular_Click();
    void bListagem_Click();
    void Grelha_DblClick(int row, int col);
    void Grelha_BeforeCollapse(int row, int estado, bool& cancel);
    int col(const char* chave) const;

    prn::Printer& impressora_;
    FlexGrid* grelha_;
    QGroupBox* Frame1;
    QDateEdit* DtInf;
    QDateEdit* DtSup;
    QComboBox* Calcular;
    QPushButton* bCalcular;
    GrelhaFlex* Grelha;
    QPushButton* bConfPrn;
    QPushButton* bListagem;
    QPushButton* bSair;
    QStatusBar* Estado;
    QLabel* painelImpressora_;
    PainelImpressora* impressora;
    QProgressBar* Fita;
};
