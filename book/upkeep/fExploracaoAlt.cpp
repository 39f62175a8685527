/*
 * Dialog that lists the logged changes to a holding's book data in a FlexGrid and prints them. On
 * the first show it fills the identification panel and loads AlteracoesExploracao::Ler for
 * Proprietario and Exploracao into the grid, one row per change after a heading row. Listagem
 * sends that grid to clsImprimirFlexGrid with the owner and holding as notes, reporting progress
 * on the status bar's strip. Database errors while loading are shown, not thrown.
 */
#include "book/upkeep/BarraRegistos.h"
#include "core/DateText.h"
#include "book/upkeep/fExploracaoAlt.h"

#include "book/upkeep/AlteracoesExploracao.h"
#include "book/upkeep/Identificacao.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "controls/printouts/Mod_Impressora.h"
#include "controls/printouts/PainelImpressora.h"
#include "controls/printouts/clsImprimirFlexGrid.h"
#include "core/Mod_Geral_Texto.h"
#include "data/lookups/Relogio.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using ui::named;

fExploracaoAlt::fExploracaoAlt(QWidget* parent, prn::Printer& destino) : QDialog(parent), impressora_(destino)
{
    setObjectName(QStringLiteral("fExploracaoAlt"));
    setWindowTitle(QStringLiteral("Alterações aos dados do livro"));
    identificacao = new Identificacao(QStringLiteral("Identificação:"), this);
    grelha_ = new FlexGrid(this);
    Grelha = named<GrelhaFlex>(this, "Grelha");
    Grelha->setModel(grelha_);
    Grelha->setEditavel(false);
    bConfPRN = named<QPushButton>(this, "bConfPRN", QStringLiteral("Conf.Impressora"));
    bListagem = named<QPushButton>(this, "bListagem", QStringLiteral("&Listagem"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    // The status bar members used below (Estado, Fita, registos) come from BarraRegistos, so this
    // assignment must come before the layout adds Estado.
    static_cast<BarraRegistos&>(*this) = BarraRegistos::Criar(this);

    auto* baixo = new QHBoxLayout;
    baixo->addWidget(bConfPRN);
    baixo->addStretch(1);
    baixo->addWidget(bListagem);
    baixo->addWidget(bSair);
    for (QPushButton* b : {bConfPRN, bListagem, bSair})
        b->setAutoDefault(false);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(identificacao);
    raiz->addWidget(new QLabel(QStringLiteral("Alterações Efectuadas:"), this));
    raiz->addWidget(Grelha, 1);
    raiz->addLayout(baixo);
    raiz->addWidget(Estado);
    raiz->setContentsMargins(8, 8, 8, 0);
    resize(720, 420);

    connect(bListagem, &QPushButton::clicked, this, &fExploracaoAlt::Listagem);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    LugarJanela::Restaurar(this);
    // The heading row is set up now, so the grid shows its columns before any data is read.
    PrepararGrelhaAlteracoes();
    auto* painel = new PainelImpressora(impressora, this, true, impressora_);
    painel->ligarBotao(bConfPRN);
}

void fExploracaoAlt::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The size is limited on every show, not only the first.
    ui::LimitarTamanho(this, 7500, 3615, ui::LimiteMaximo::Ecra);
    // Data is read once, on the first show, after the opener has set Proprietario and Exploracao.
    if (!primeira_)
        return;
    primeira_ = false;
    try {
        PreencherIdentificacao();
        CarregarAlteracoes();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void fExploracaoAlt::done(int resultado)
{
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

void fExploracaoAlt::PreencherIdentificacao()
{
    identificacao->Preencher(Proprietario, Exploracao);
}

void fExploracaoAlt::PrepararGrelhaAlteracoes()
{
    grelha_->setRedraw(false);
    // Resetting to a single fixed heading row clears any earlier data rows.
    grelha_->setRows(1);
    grelha_->setCols(6);
    const QList<QPair<QString, QString>> colunas = {
        {"DtAlteracao", "Data de Alteração"}, {"Utilizador", "Utilizador"},
        {"Campo", "Campo Alterado"},          {"ValorAnterior", "Valor Anterior"},
        {"ValorPosterior", "Valor Posterior"}, {"ID", "ID"}};
    for (int c = 0; c < colunas.size(); ++c) {
        grelha_->setColKey(c, colunas[c].first);
        grelha_->setTextMatrix(0, c, colunas[c].second);
    }
    // ID is kept as a hidden sixth column.
    grelha_->setColHidden(5, true);
    grelha_->setFixedAlignment(grid::AlinhaCentro);
    grelha_->AutoSize(0, grelha_->Cols() - 1, 100);
    grelha_->setRedraw(true);
}

void fExploracaoAlt::CarregarAlteracoes()
{
    const CursorOcupado ocupado;
    PrepararGrelhaAlteracoes();
    grelha_->setRedraw(false);
    for (const AlteracoesExploracao::Alteracao& a : AlteracoesExploracao::Ler(Proprietario, Exploracao))
        grelha_->AddItem({DateText::dashed(a.DtAlteracao),
                          a.Utilizador, a.Campo, a.ValorAnt, a.ValorPos, a.ID});
    grelha_->AutoSize(0, grelha_->Cols() - 1, 100);
    grelha_->setRedraw(true);
    // The heading row is not counted; for example, 5 grid rows give "Registos: 4".
    registos->setText("Registos: " + QString::number(grelha_->Rows() - 1));
}

void fExploracaoAlt::Listagem()
{
    // Stops before showing the progress strip when no printer is available.
    if (!Mod_Impressora::ExisteImpressora(false, impressora_))
        return;
    Fita->setRange(0, 100);
    Fita->setValue(0);
    MostrarFita(true);
    clsImprimirFlexGrid cLista(impressora_);
    cLista.setDataImpressao(Relogio::Hoje());
    cLista.setGrelha(grelha_);
    cLista.setObs1("Proprietário: " + identificacao->PropNumero->text() + " - " + identificacao->PropNome->text()
                   + Mod_Geral::CrLf + "Exploracao: " + identificacao->ExpMarca->text() + " - "
                   + identificacao->ExpDesignacao->text());
    cLista.setTitulo(QStringLiteral("Listagem de Alterações à Parametrização do Livro"));
    cLista.setOrdenacao(QString());
    // Each percentage from the printout moves the strip, cut to a whole number.
    connect(&cLista, &clsImprimirFlexGrid::Percentagem, Fita, [this](double p) { Fita->setValue(int(p)); });
    cLista.Executar(impressora_.Orientation(), false);
    // The strip is hidden again once Executar returns.
    MostrarFita(false);
}
