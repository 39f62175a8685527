#pragma once
// What every listing window shares: the status bar with the "registos" and
// "impressora" panels, the progress strip laid over the printer panel while
// the grid fills or the listing prints, "Conf.Impressora" and "&Sair", the
// minimum size renewed at each activation, the stored place, the grid
// filled once at the first activation (a card it opened closing later
// leaves the grid as the user left it), the pop-up menu on the grid's
// current row (dead on a group row, none on a heading row), and the
// commands off (and the window kept open) while the grid fills or prints.
//
// The grid is any widget over a FlexGrid: a GrelhaGrupos is hosted with its
// mouse event wired; another grid forwards its own to RatoNaGrelha.

#include "platform/print/Printer.h"

#include <QDialog>
#include <QList>
#include <QSize>

#include <functional>

class FlexGrid;
class GrelhaGrupos;
class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QVBoxLayout;

namespace db {
class Error;
class Recordset;
}

class JanelaListagem : public QDialog {
    Q_OBJECT

public:
    ~JanelaListagem() override;

    QStatusBar* Estado;
    QLabel* registos;    // the panel keyed "registos"
    QLabel* impressora;  // the panel keyed "impressora"
    QProgressBar* Fita;
    QPushButton* bConfPRN;
    QPushButton* bSair;
    QMenu* mnu;
    QLabel* lMouse = nullptr;  // made with the first menu item

    // "Registos: n".
    void MostrarRegistos(int n);
    // The printer panel as at loading: prefix, port and orientation.
    void MostrarImpressora();
    // "Conf.Impressora": the set-up dialog, then the panel written again.
    void ConfImpressora();
    // The strip over the printer panel, or hidden with the panel's inset
    // bevel back.
    void MostrarFita(bool mostrar);

    // The right mouse button over the grid opens the menu on the current
    // row; the signature is GrelhaGrupos::MouseClick's.
    void RatoNaGrelha(int Button, int nRow, int nCol, int nMouseRow, int nMouseCol);

    // An engine error the window did not expect: "Ocorreu o Erro: " and its
    // number, its description on the next line; the window stays usable.
    static void MostrarErro(const db::Error& erro);

    // The rows of the grid hosted.
    FlexGrid* Linhas() const { return linhas_; }
    // While the grid fills or the listing prints.
    bool Ocupada() const { return ocupada_ > 0; }
    // Once the first activation's fill has ended, errors included.
    bool Preenchida() const { return preenchida_; }

    // The stored place is taken before the first show.
    void setVisible(bool visible) override;

protected:
    // minimo: the smallest size, in twips.
    JanelaListagem(QWidget* parent, const char* nome, const QString& titulo, const QSize& minimo,
                   prn::Printer& destino = prn::currentPrinter());

    // The grid, laid out under what the window puts in Corpo().
    void Hospedar(GrelhaGrupos* grelha);
    void Hospedar(QWidget* grelha, FlexGrid* linhas);

    // The rows above the grid: criteria, heading frames.
    QVBoxLayout* Corpo() const { return corpo_; }
    // A button of the bottom row, between "Conf.Impressora" and "&Sair",
    // off while the window is busy.
    QPushButton* Botao(const char* nome, const QString& texto);
    // A control off while the window is busy.
    void Comando(QWidget* controlo);
    QAction* ItemMenu(const char* nome, const QString& texto, const std::function<void()>& accao);

    // The first activation's fill.
    virtual void Preencher() {}
    // A data row is current and the menu about to open: items may be
    // switched off for it.
    virtual void PrepararMenu(int /*linha*/) {}

    // Reads every record of the snapshot into the grid, one call of `linha`
    // per record in its order: commands off, busy pointer, grid drawing
    // suspended, the strip following the record's position, pending events
    // let through now and then; every path puts them back. "Registos: " and
    // the record count at the end.
    void PreencherDe(db::Recordset& sn, const std::function<void(const db::Recordset&)>& linha);
    // The same over n rows the window already holds (0 .. n - 1).
    void PreencherDe(int n, const std::function<void(int)>& linha);
    // The same, stopping at a call of `linha` that answers false (it may look
    // at a cancel clicked while pending events ran after the row before);
    // eventosNaPrimeira lets them run after the first row too. Returns the
    // rows read; the count shown is n, which the caller may write again.
    int PreencherAte(int n, const std::function<bool(int)>& linha, bool eventosNaPrimeira);
    // Runs a printout with the strip shown and the commands off; its
    // progress goes to Percentagem.
    void Imprimir(const std::function<void()>& imprimir);
    void Percentagem(double percentagem);

    prn::Printer& impressoraDaListagem() const { return impressora_; }

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public slots:
    void done(int resultado) override;

private:
    class Ocupacao;

    void primeiraActivacao();

    prn::Printer& impressora_;
    QVBoxLayout* corpo_;
    QHBoxLayout* linhaMouse_;
    QVBoxLayout* zonaGrelha_;
    QHBoxLayout* botoes_;
    FlexGrid* linhas_ = nullptr;
    QList<QWidget*> comandos_;
    bool colocada_ = false;
    bool primeiraVez_ = true;
    bool preenchida_ = false;
    int ocupada_ = 0;
};
