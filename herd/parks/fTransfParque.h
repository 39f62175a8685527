#pragma once
// Moves animals of one holding from their pen to another pen of the same
// holding: the animals of the chosen location on the left, those to move on
// the right with their destination pen and entry date, each pass checked
// for consanguinity in the receiving pen (a warning picture, never a
// block); "Gravar" writes the new pens in one transaction.

#include <QDialog>

class ComboNum;
class ComboText;
class FlexGrid;
class GrelhaFlex;
class GrelhaParques;
class QCheckBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QToolButton;

class fTransfParque : public QDialog {
    Q_OBJECT

public:
    explicit fTransfParque(QWidget* parent = nullptr);
    ~fTransfParque() override;

    void CarregarAnimais(qint32 proprietario, const QString& exploracao, qint32 parque);
    void ReporAnimal(const QString& auricular);
    void TransferirAnimal(int row);
    void ActualizarContadores();
    void DisporGrelhas();

    // The four moves and the save, as their buttons run them.
    void PassarSeleccionados();
    void ReporSeleccionados();
    void Passar();
    void Repor();
    bool Gravar();

    // The splitter's left, in pixels of the grids' area; held 50 pixels
    // inside the window.
    void MoverBarra(int esquerdaCursor);
    void LargarBarra();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objecto, QEvent* event) override;

private:
    void montarGrelhas();
    void ligar();
    void formatarGrelhas();
    void holdingChanged(const QString& exploracao);
    void preencherParques();
    void recarregar();
    void verificarRisco(int row, qint32 parque);
    static QList<int> linhasSeleccionadas(const GrelhaFlex* grelha);
    void removerLinhas(FlexGrid* grelha, QList<int> linhas, GrelhaFlex* vista);

public:
    QGroupBox* Frame1;
    ComboNum* Proprietario;
    ComboText* Exploracao;
    ComboNum* Parque;
    QToolButton* bProprietarios;
    QToolButton* bExploracoes;
    QToolButton* bParques;
    QCheckBox* chkActivos;
    QWidget* area;
    GrelhaFlex* Grelha0;
    GrelhaParques* Grelha1;
    FlexGrid* grelha0_;
    FlexGrid* grelha1_;
    QLabel* lTransferidos;
    QFrame* pBarra;
    QPushButton* Passa0;
    QPushButton* PassaSel0;
    QPushButton* PassaSel1;
    QPushButton* Passa1;
    ComboNum* Parque1;
    QDateEdit* DtEntradaParque;
    QLabel* Label8;
    QStatusBar* Estado;
    QProgressBar* Fita;
    QPushButton* bGravar;
    QPushButton* bSair;

private:
    qint32 proprietario_ = 0;
    QString exploracao_;
};
