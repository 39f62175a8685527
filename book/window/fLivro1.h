#pragma once
// "Livro de Registo de Existências e Deslocações de Bovinos": one holding's
// register book as the printed one lays it out, with the lines passed to
// history on request, page numbers, marks of deleted and changed lines, the
// reason of a deleted line, marking and listing of lines, the search of a
// value, the change log of a line, the colours, the synchronisation of
// animal data and the book's printing. Opened through clsLivrosVer; the
// book loads at the first activation, once.

#include "book/window/CoresLivro.h"

#include <QDialog>

#include <memory>

class GrelhaFlex;
class GrelhaLivro;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QProgressBar;
class QPushButton;
class QStatusBar;

class fLivro1 : public QDialog {
    Q_OBJECT

public:
    explicit fLivro1(QWidget* parent = nullptr);
    ~fLivro1() override;

    qint32 nProprietario = 0;
    QString sExploracao;

    QFrame* Picture1;
    QLineEdit* PropNumero;
    QLineEdit* PropNome;
    QLineEdit* PropContribuinte;
    QLineEdit* ExpMarca;
    QLineEdit* ExpDesignacao;
    QLineEdit* ExpLocProducao;
    QLineEdit* LivroNumero;
    QLineEdit* LivroAnexo;
    QLineEdit* DtAbertura;
    GrelhaFlex* Grelha;
    QProgressBar* Fita;
    QStatusBar* Estado;
    QLabel* pRegistos;
    QLabel* pImpressora;
    QLabel* pMarcacoes;
    QLabel* pConfImpressora;
    QPushButton* bSair;
    QCheckBox* cHistorico;
    QCheckBox* cPaginar;
    QCheckBox* cControlados;
    QPushButton* bImprimirPag;
    QPushButton* bImprimir;
    QPushButton* bAnexo;
    QPushButton* bProcurar;
    QPushButton* bSincronizar;
    QPushButton* bAlteracoes;
    QCheckBox* cCaptura;
    QPushButton* bListaMarcas;
    QLabel* pCores;
    QLabel* pEditTexto;
    QLineEdit* LinhaAnulada;
    QLabel* lMouse;
    QMenu* mnu;
    QAction* mnu_FichaAnimal;
    QAction* mnu_Arvore;
    QAction* mnu_Descendencia;
    QAction* mnu_GuiaEntrada;
    QAction* mnu_GuiaSaida;

    GrelhaLivro& grelha() const { return *grelha_; }
    bool aCarregar() const { return carregando_; }
    // The first load has run (to its end or its cancelling).
    bool Carregado() const { return carregado_; }
    const CoresLivro& cores() const { return cores_; }

    // The synchronisation's report of one field it wrote into a book line:
    // the cell of this book's row shows the new value and the change marks.
    void MarcaAlterada(qint32 proprietario, const QString& exploracao, qint32 linha, const QString& campo,
                       const QString& valor, const QString& auricular);

    void done(int resultado) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objecto, QEvent* event) override;

private:
    void construir();
    void construirCabecalho();
    void construirMenu();
    void PreencherCabecalho();
    void ActivarBotoes(bool bActivar);
    void LimitarTamanho();
    void LerCores();
    void CarregarLivro(bool bHistorico);
    void ReagirCelulaActual();
    void dispor();

    void sairClicado();
    void historicoClicado();
    void paginarClicado();
    void capturaClicada();
    void imprimirPagina();
    void abrirAnexo();
    void procurar();
    void alteracoes();
    void sincronizar();
    void escolherCores();
    void editarMotivo();
    void listarMarcas();
    void menuGrelha(int botao);
    void documento(bool saida);
    QString auricularActual() const;
    qint32 proprietarioDoCabecalho() const;

    std::unique_ptr<GrelhaLivro> grelha_;
    CoresLivro cores_;
    bool bPrimeiraVez = true;
    bool bCancelarCarga = false;
    bool carregando_ = false;
    bool fecharAposCarga_ = false;
    bool carregado_ = false;
};
