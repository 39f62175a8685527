#pragma once
// "Manutenção de Animais": the animal register in a read-only grid, narrowed
// by owner, holding and pen, valid animals and a builder condition, ordered
// by any column, searched forward and back, printed, and the animal card
// opened over the list's own recordset (the card's moves move the list).

#include "masters/animals/ListaAnimais.h"
#include "platform/db/Recordset.h"

#include <QDialog>

#include <optional>

class ComboNum;
class ComboText;
class ModeloAnimais;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTableView;
class QToolBar;
class QToolButton;

namespace Crivex1 {
class Crivador;
}

class fAnimais : public QDialog {
    Q_OBJECT

public:
    explicit fAnimais(QWidget* parent = nullptr);
    ~fAnimais() override;

    // Set by an opener before the window shows: locks and hides the owner,
    // holding and pen choosers at the first activation.
    bool BloquearFiltros = false;

    QWidget* pBase1;
    ComboNum* Proprietario;
    ComboText* Exploracao;
    ComboNum* Parque;
    QWidget* pBase2;
    QCheckBox* cValidos;
    QPushButton* bActualizar;
    QLabel* lBusca;
    QLineEdit* txtBusca;
    QToolButton* bBuscaBack;
    QToolButton* bBusca;
    QToolBar* Barra;
    QAction* bConsultar;
    QAction* bListagem;
    QAction* bConfPrn;
    QAction* bFiltrar;
    QAction* bSair;
    QWidget* pGrelha;
    QTableView* Grelha;
    QStatusBar* Estado;
    QLabel* painelRegistos;    // "registos"
    QLabel* painelImpressora;  // "impressora"
    QLabel* painelOrdem;       // "ordem"
    QProgressBar* Fita;
    Crivex1::Crivador* FM1;

    void ActualizarLista(QString sOrdem);
    void PreencherProprietarios();
    void PreencherExploracoes(qint32 nProprietario);
    void PreencherParques(qint32 nProprietario, const QString& sExploracao);
    void FiltrarRegistos();
    // 1 forward, -1 backward.
    void ProcurarRegisto(int nSentido);
    void ImprimirLista();
    void LimitarTamanho();
    // A click on the header of a column.
    void OrdenarPorColuna(int coluna);
    // bConsultar and a double click: the card over this list.
    void AbrirFicha();

    // The list (its current record is the grid's current row); nullptr
    // while there is none.
    db::Recordset* Data1() { return rs_ ? &*rs_ : nullptr; }
    const QString& OrdemActual() const { return ordemActual_; }
    const QString& FiltroActual() const { return filtroActual_; }

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    ListaAnimais::Escolhas escolhas() const;
    void esvaziar();
    void seleccionarActual();
    void mostrarImpressora();

    std::optional<db::Recordset> rs_;
    ModeloAnimais* modelo_;
    QString ordemActual_;
    QString filtroActual_;
    bool primeiraActivacao_ = true;
};
