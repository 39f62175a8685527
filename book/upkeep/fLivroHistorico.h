#pragma once
// "Passagem de Movimentos para Histórico": the lines of a holding's book
// whose exit date is on or before a date, listed, printed and moved to the
// history table at once, in one write transaction. The window's commands
// are off while a pass runs.

#include "book/upkeep/BarraRegistos.h"
#include "platform/print/Printer.h"

#include <QDialog>

#include <memory>

class ComboNum;
class ComboText;
class GrelhaFlex;
class PainelImpressora;
class ProprietarioExploracao;
class QAction;
class QDateEdit;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class clsListaPassaHst;

class fLivroHistorico : public QDialog, public BarraRegistos {
    Q_OBJECT

public:
    explicit fLivroHistorico(QWidget* parent = nullptr, prn::Printer& impressora = prn::currentPrinter());
    ~fLivroHistorico() override;

    ComboNum* Proprietario;
    ComboText* Exploracao;
    QToolButton* bProprietarios;
    QToolButton* bExploracoes;
    QDateEdit* DtSaida;
    QLineEdit* Livro;
    QLineEdit* Anexo;
    QLineEdit* DtAbertura;
    QPushButton* bSeleccionar;
    GrelhaFlex* Grelha;
    QPushButton* bConfPRN;
    QPushButton* bListagem;
    QPushButton* bPassar;
    QPushButton* bSair;
    QMenu* mnu;
    QAction* mnu_FichaAnimal;
    QAction* mnu_GuiaSaida;

    // The lines shown; null while choosing.
    clsListaPassaHst* lista() const { return lista_.get(); }
    bool aEscolher() const { return escolher_; }

    void ActivarSeleccao(bool bActivar);
    void PrepararGrelha();
    void CarregarProprietarios();
    void CarregarExploracoes(qint32 nProprietario);

    // The buttons' and the menu's actions.
    void Seleccionar();
    void Passar();
    void Listagem();
    void FichaAnimal();
    void GuiaSaida();

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void construir();
    void ligar();
    void exploracaoAlterou(const QString& nova);
    int linhaActual() const;
    void larguras();

    prn::Printer& impressora_;
    ProprietarioExploracao* par_ = nullptr;
    PainelImpressora* painel_ = nullptr;
    std::unique_ptr<clsListaPassaHst> lista_;
    bool escolher_ = true;
};
