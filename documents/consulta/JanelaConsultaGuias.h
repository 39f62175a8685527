#pragma once
// The guide browsers' one window: a toolbar (Consultar, Listagem,
// Impressora, Filtrar, Sair), a tab per grid, each grid over its own
// model with its own filter, a count panel per grid and the printer's
// panel. A document opens in its editor through the guide controller, and
// its grid is read again when the editor closes.

#include "filter/SessaoFiltro.h"

#include <QDialog>

#include <functional>
#include <vector>

class ModeloGuias;
class QAction;
class QFrame;
class QLabel;
class QProgressBar;
class QStatusBar;
class QTabBar;
class QTableView;
class QToolBar;

namespace Crivex1 {
class Crivador;
}

class JanelaConsultaGuias : public QDialog {
    Q_OBJECT

public:
    ~JanelaConsultaGuias() override;

    QToolBar* Barra;
    QAction* bConsultar;
    QAction* bListagem;
    QAction* bConfPrn;
    QAction* bFiltrar;
    QAction* bSair;
    QTabBar* Tb;
    QStatusBar* Estado;
    QLabel* painelImpressora;  // "impressora"
    QProgressBar* Fita;

    int separadores() const { return static_cast<int>(seps_.size()); }
    QTableView* grelha(int separador) const;
    ModeloGuias* modelo(int separador) const;
    QLabel* painel(int separador) const;
    Crivex1::Crivador* crivador(int separador) const;
    bool filtroActivo(int separador) const;
    QString condicao(int separador) const;
    // The selected tab's index, from 0.
    int separadorActual() const;

    // Runs the grid's query with the condition (empty for none).
    void Carregar(int separador, const QString& condicao);
    // The filter dialog of the grid, then its answer applied.
    void Filtrar(int separador);
    // A confirmed (FltFiltro), cleared (FltLimpo) or cancelled dialog.
    void AplicarFiltro(int separador, Crivex1::modAccao accao, const QString& filtro);
    // The document of the grid's current row, then the grid again.
    void Consultar(int separador);
    void EmitirListagem();

protected:
    struct Separador {
        QString legenda;
        const char* grelha;    // the grid's name
        const char* crivador;  // its filter builder's
        const char* chavePainel;
        QString textoPainel;  // "Entradas: " ...
        std::function<ModeloGuias*(QObject*)> criarModelo;
        std::function<Crivex1::FilterFields()> campos;
        QString tituloListagem;
        qint32 tipoGuia;
    };

    JanelaConsultaGuias(const char* nome, const QString& legenda, std::vector<Separador> separadores,
                        QWidget* parent);
    // The first load, after the subclass is built.
    void Abrir();

    void done(int resultado) override;

private:
    struct Estado_ {
        Separador def;
        QFrame* frame = nullptr;
        QTableView* grelha = nullptr;
        ModeloGuias* modelo = nullptr;
        QLabel* painel = nullptr;
        Crivex1::Crivador* crivador = nullptr;
        bool activo = false;
        QString condicao;
    };

    void criarBarra();
    void MudouSeparador();
    void mostrarImagemFiltro();
    void mostrarImpressora();
    void ajustarLarguras(int separador);

    std::vector<Estado_> seps_;
};

// The value lists of the filters: "Numero|Nome" of a table by name.
QStringList ListaNumeroNome(const QString& tabela);
