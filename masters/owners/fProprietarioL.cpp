/*
 * Builds and drives the owners, holdings and pens browser. A FlexGrid holds the whole tree as
 * rows, with row 0 meaning no current row and row 1 the root, and a ModeloArvore shows it in the
 * table view, translating view rows to grid rows and back. Selecting a row reads its hidden key
 * cells, fills the right-hand panel from the database and enables the buttons for the node's
 * level; the user's access rights may then disable some of them. Each card button opens its card
 * with the current keys, then rebuilds the tree and finds the same node again. Database errors are
 * caught here and shown through TabelaCodigos.
 */
#include "masters/owners/fProprietarioL.h"

#include "core/DateText.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "controls/Bevel.h"
#include "controls/grid/FlexGrid.h"
#include "controls/printouts/Mod_Impressora.h"
#include "core/FormatoNumero.h"
#include "core/ProgramState.h"
#include "data/lookups/CommandLevels.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "masters/owners/ModeloArvore.h"
#include "masters/owners/RelatorioEfectivos.h"
#include "masters/owners/JanelasDaExploracao.h"
#include "masters/owners/clsFicExploracao.h"
#include "masters/owners/clsFicProprietarios.h"
#include "masters/partners/JanelasPorLigar.h"
#include "masters/pens/clsFicParques.h"
#include "masters/pens/clsFicParquesF.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

using ui::named;

namespace {

// The grid's columns. CarregarArvore leaves only cDesignacao visible; the other three hold the
// node's keys, which chaves reads back.
enum Coluna { cDesignacao = 0, cProp = 1, cExplora = 2, cParque = 3 };

// A read-only box for the panel. direita right-aligns numbers, and negrito always sets the bold
// flag, so false also clears any bold the font inherited.
QLineEdit* caixa(QWidget* pai, const char* nome, bool direita = false, bool negrito = false)
{
    auto* c = named<QLineEdit>(pai, nome);
    c->setReadOnly(true);
    if (direita)
        c->setAlignment(Qt::AlignRight);
    QFont f = c->font();
    f.setBold(negrito);
    c->setFont(f);
    return c;
}

// Makes the label's font bold and returns the same label, so it can wrap a label inline inside
// addWidget.
QLabel* negrito(QLabel* rotulo)
{
    QFont f = rotulo->font();
    f.setBold(true);
    rotulo->setFont(f);
    return rotulo;
}

}  // namespace

fProprietarioL::fProprietarioL(QWidget* parent) : QDialog(parent)
{
    setObjectName("fProprietarioL");
    setWindowTitle("Ficheiro de Proprietários/Explorações");

    lArvore = named<QLabel>(this, "lArvore", "Proprietários/Explorações:");
    grelha_ = new FlexGrid(this);
    modelo_ = new ModeloArvore(grelha_, this);
    gProp = named<QTableView>(this, "gProp");
    gProp->setModel(modelo_);
    gProp->horizontalHeader()->hide();
    gProp->verticalHeader()->hide();
    gProp->verticalHeader()->setDefaultSectionSize(18);
    gProp->setShowGrid(false);
    gProp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gProp->setSelectionBehavior(QAbstractItemView::SelectRows);
    gProp->setSelectionMode(QAbstractItemView::SingleSelection);
    gProp->setWordWrap(false);

    pDados = named<QFrame>(this, "pDados");
    montarPainel();

    Estado = named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    // Four status panels. The printer panel gets stretch 3 and each count panel gets 1, so the
    // printer description takes 3 of 6 parts, half the bar.
    for (const char* chave : {"impressora", "proprietarios", "exploracoes", "parques"}) {
        auto* p = named<QLabel>(Estado, chave);
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        Estado->addWidget(p, qstrcmp(chave, "impressora") == 0 ? 3 : 1);
    }

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(lArvore);
    esquerda->addWidget(gProp, 1);
    auto* corpo = new QHBoxLayout;
    corpo->addLayout(esquerda, 1);
    corpo->addWidget(pDados);
    auto* tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(6, 6, 6, 0);
    tudo->addLayout(corpo, 1);
    tudo->addWidget(Estado);

    // Only a current-row change made by the user reaches aoSeleccionar. mostrarNaVista raises
    // aMostrar_ while it moves the index itself, and nothing runs while the grid's Redraw is off
    // or the index is invalid. The view row is translated to the grid row before use.
    connect(gProp->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& actual) {
        if (aMostrar_ || !grelha_->Redraw() || !actual.isValid())
            return;
        aoSeleccionar(modelo_->linhaDaGrelha(actual.row()));
    });
    connect(gProp, &QTableView::doubleClicked, this, &fProprietarioL::AlternarNo);
    connect(bProprietarios, &QPushButton::clicked, this, [this] {
        // The owner card opens on the current node's owner. abrirEReencontrar then rebuilds the
        // tree, because the card may have changed or removed rows.
        abrirEReencontrar([this](const ProprietarioL::No& no) {
            clsFicProprietarios abridor;
            abridor.BuscaProprietario = no.nProp;
            abridor.Executar(false, this);
        });
    });
    connect(bExploracoes, &QPushButton::clicked, this, [this] {
        abrirEReencontrar([this](const ProprietarioL::No& no) {
            clsFicExploracao abridor;
            abridor.BuscaExploracao = no.sExplora;
            abridor.Proprietario = no.nProp;
            abridor.Executar(false, this);
        });
    });
    connect(bParques, &QPushButton::clicked, this, &fProprietarioL::clicarParques);
    connect(bLivro, &QPushButton::clicked, this, [this] {
        const ProprietarioL::No no = chaves(linhaActual());
        JanelasDaExploracao::AbrirLivro(no.nProp, no.sExplora.trimmed());
    });
    connect(bAnimais, &QPushButton::clicked, this, [this] {
        const ProprietarioL::No no = chaves(linhaActual());
        JanelasPorLigar::AbrirAnimaisDoParque(no.nProp, no.sExplora.trimmed(), no.nParque);
    });
    connect(bRelatorio, &QPushButton::clicked, this, [this] {
        const ProprietarioL::No no = chaves(linhaActual());
        // The wait cursor stays for the whole print and is restored when the lambda's scope ends.
        CursorOcupado cursor;
        ImprimirRelatorioEfectivos(no.nProp, no.sExplora, no.nParque);
    });
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);

    // Default size, given in twips and converted to pixels, set before the stored placement is
    // restored.
    resize(Twips::px(10500), Twips::px(6750));
    // A database failure in the printer lookup or in the tree load is shown, and the dialog still
    // opens.
    try {
        LugarJanela::Restaurar(this);
        painel("impressora")->setText(Mod_Impressora::DescricaoImpressora(true, true, true, false));
        LimitarTamanho();
        CarregarArvore();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

fProprietarioL::~fProprietarioL() = default;

void fProprietarioL::montarPainel()
{
    // The panel has a fixed width, so when the dialog widens only the tree's layout grows, since
    // corpo gives it stretch 1.
    pDados->setFixedWidth(Twips::px(6600));
    auto* g = new QGridLayout(pDados);
    g->setContentsMargins(4, 0, 0, 0);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(4);
    int linha = 0;
    auto rotulo = [&](const char* texto) { return new QLabel(QString::fromUtf8(texto), pDados); };

    PropNome = caixa(pDados, "PropNome");
    ExpDes = caixa(pDados, "ExpDes");
    ParqueDes = caixa(pDados, "ParqueDes");
    // The owner, holding and pen names each take a row, with the box spanning columns 1 to 4 of
    // the five-column grid.
    const std::pair<const char*, QLineEdit*> nomes[] = {
        {"Proprietário:", PropNome}, {"Exploração:", ExpDes}, {"Parque:", ParqueDes}};
    for (const auto& [texto, c] : nomes) {
        g->addWidget(rotulo(texto), linha, 0);
        g->addWidget(c, linha++, 1, 1, 4);
    }
    Livro = caixa(pDados, "Livro");
    DtLivro = caixa(pDados, "DtLivro");
    g->addWidget(rotulo("Livro Existências:"), linha, 0);
    g->addWidget(Livro, linha, 1, 1, 2);
    g->addWidget(rotulo("de"), linha, 3, Qt::AlignRight);
    g->addWidget(DtLivro, linha++, 4);

    // All three separator lines share the object name Bevel1; this code places them through the
    // array.
    for (Bevel*& b : Bevel1) {
        b = named<Bevel>(pDados, "Bevel1");
        b->setTipo(Bevel::Linha);
        b->setFixedHeight(2);
    }
    g->addWidget(Bevel1[0], linha++, 0, 1, 5);

    // Count columns 1 to 4 are Leite, Carne, Misto and Total, in the order MostrarDados fills
    // them.
    const char* colunas[] = {"Leite", "Carne", "Misto", "Total"};
    for (int c = 0; c < 4; ++c) {
        auto* r = new QLabel(colunas[c], pDados);
        r->setAlignment(Qt::AlignRight);
        g->addWidget(c == 3 ? negrito(r) : r, linha, c + 1);
    }
    ++linha;
    TotMachosL = caixa(pDados, "TotMachosL", true);
    TotMachosC = caixa(pDados, "TotMachosC", true);
    TotMachosM = caixa(pDados, "TotMachosM", true);
    TotMachos = caixa(pDados, "TotMachos", true, true);
    TotFemeasL = caixa(pDados, "TotFemeasL", true);
    TotFemeasC = caixa(pDados, "TotFemeasC", true);
    TotFemeasM = caixa(pDados, "TotFemeasM", true);
    TotFemeas = caixa(pDados, "TotFemeas", true, true);
    TotAnimaisL = caixa(pDados, "TotAnimaisL", true, true);
    TotAnimaisC = caixa(pDados, "TotAnimaisC", true, true);
    TotAnimaisM = caixa(pDados, "TotAnimaisM", true, true);
    TotAnimais = caixa(pDados, "TotAnimais", true, true);
    const std::pair<const char*, std::array<QLineEdit*, 4>> contagens[] = {
        {"Total de Machos:", {TotMachosL, TotMachosC, TotMachosM, TotMachos}},
        {"Total de Fêmeas:", {TotFemeasL, TotFemeasC, TotFemeasM, TotFemeas}},
        {"Total de Animais:", {TotAnimaisL, TotAnimaisC, TotAnimaisM, TotAnimais}},
    };
    for (const auto& [texto, caixas] : contagens) {
        QLabel* r = rotulo(texto);
        // Only the Total de Animais label is bold, and it is recognised by its first box.
        g->addWidget(caixas[0] == TotAnimaisL ? negrito(r) : r, linha, 0);
        for (int c = 0; c < 4; ++c)
            g->addWidget(caixas[c], linha, c + 1);
        ++linha;
    }
    AreaTotal = caixa(pDados, "AreaTotal", true);
    TotValor = caixa(pDados, "TotValor", true);
    g->addWidget(Bevel1[1], linha++, 0, 1, 5);
    g->addWidget(rotulo("Área Total (ha):"), linha, 0, 1, 2);
    g->addWidget(AreaTotal, linha++, 2, 1, 3);
    g->addWidget(rotulo("Valor Total Estimado:"), linha, 0, 1, 2);
    g->addWidget(TotValor, linha++, 2, 1, 3);
    g->addWidget(Bevel1[2], linha++, 0, 1, 5);

    lNivel = named<QLabel>(pDados, "lNivel");
    negrito(lNivel);
    g->addWidget(lNivel, linha++, 0, 1, 5);
    bProprietarios = named<QPushButton>(pDados, "bProprietarios", "Ficheiro de &Proprietários");
    bExploracoes = named<QPushButton>(pDados, "bExploracoes", "Ficheiro de &Explorações");
    bParques = named<QPushButton>(pDados, "bParques", "Ficheiro de P&arques");
    bLivro = named<QPushButton>(pDados, "bLivro", "&Livro de Existências");
    bAnimais = named<QPushButton>(pDados, "bAnimais", "Ficheiro de &Animais");
    bRelatorio = named<QPushButton>(pDados, "bRelatorio", "Imprimir &Relatório");
    bSair = named<QPushButton>(pDados, "bSair", "&Sair");
    // Six action buttons in three rows of two. An even i goes to column 0 spanning 2 columns, an
    // odd i to column 2 spanning 3. For example, i = 3 (bLivro) lands on row linha + 1, column 2.
    QPushButton* const accoes[] = {bProprietarios, bExploracoes, bParques, bLivro, bAnimais, bRelatorio};
    for (int i = 0; i < 6; ++i) {
        QPushButton* b = accoes[i];
        b->setAutoDefault(false);
        Mod_Geral::FormatarBotaoPlano(b);
        b->setCursor(Qt::PointingHandCursor);
        g->addWidget(b, linha + i / 2, (i % 2) * 2 + 0, 1, i % 2 == 0 ? 2 : 3);
    }
    // Skips the three button rows. The next row stretches and pushes bSair to the panel's bottom,
    // under columns 3 and 4.
    linha += 3;
    g->setRowStretch(linha++, 1);
    bSair->setAutoDefault(false);
    g->addWidget(bSair, linha, 3, 1, 2);
}

// Looks the label up among the status bar's children by the key the constructor gave it through
// named; only the constructor's four keys are found.
QLabel* fProprietarioL::painel(const QString& chave) const
{
    return Estado->findChild<QLabel*>(chave);
}

void fProprietarioL::LimitarTamanho()
{
    ui::LimitarTamanho(this, 7200, 6750, ui::LimiteMaximo::AlturaFixa);
}

void fProprietarioL::CarregarArvore()
{
    // The grid is refilled from a new read of the database. abrirEReencontrar follows this with
    // ProcurarNo to find its node again.
    const ProprietarioL::Arvore arvore = ProprietarioL::LerArvore();
    ModeloArvore::Preencher(*grelha_, arvore);
    // Only the designation column stays visible; the key columns stay readable through the grid.
    for (int c = 0; c < 4; ++c)
        gProp->setColumnHidden(c, c != cDesignacao);
    gProp->horizontalHeader()->setSectionResizeMode(cDesignacao, QHeaderView::Stretch);

    // The counts are of nodes placed in the tree, so holdings of owners missing from Proprietarios
    // are not included.
    painel("proprietarios")->setText("Proprietários: " + QString::number(arvore.proprietarios));
    painel("exploracoes")->setText("Exploracoes: " + QString::number(arvore.exploracoes));
    painel("parques")->setText("Parques: " + QString::number(arvore.parques));
}

ProprietarioL::No fProprietarioL::chaves(int linha) const
{
    ProprietarioL::No no;
    // Row 0 and rows past the end give a default-constructed No.
    if (linha <= 0 || linha >= grelha_->Rows())
        return no;
    // The outline level is the node's level, which ActivarNivel reads as 0 Geral, 1 Proprietário,
    // 2 Exploração, 3 Parque.
    no.nivel = grelha_->RowOutlineLevel(linha);
    no.designacao = grelha_->TextMatrix(linha, cDesignacao);
    no.nProp = grelha_->TextMatrix(linha, cProp).toInt();
    no.sExplora = grelha_->TextMatrix(linha, cExplora);
    no.nParque = grelha_->TextMatrix(linha, cParque).toInt();
    return no;
}

int fProprietarioL::linhaActual() const
{
    return grelha_->Row();
}

void fProprietarioL::aoSeleccionar(int linha)
{
    // Does nothing for row 0 or for a negative row from linhaDaGrelha.
    if (linha <= 0)
        return;
    grelha_->setRow(linha);
    const ProprietarioL::No no = chaves(linha);
    // A database error while filling the panel is shown, and the buttons are still set for the
    // level.
    try {
        MostrarDados(no.nProp, no.sExplora, no.nParque);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    ActivarNivel(no.nivel);
}

void fProprietarioL::mostrarNaVista(int linha)
{
    const int vista = modelo_->linhaDaVista(linha);
    // aMostrar_ makes the currentRowChanged handler ignore this move made by the code, so the
    // panel is not filled twice.
    aMostrar_ = true;
    // A negative view row from linhaDaVista clears the view's selection instead.
    if (vista >= 0)
        gProp->setCurrentIndex(modelo_->index(vista, cDesignacao));
    else
        gProp->selectionModel()->clear();
    aMostrar_ = false;
}

void fProprietarioL::seleccionarLinha(int linha)
{
    // Out-of-range rows, including 0, are ignored; limparLinhaActual is the way to clear the
    // current row.
    if (linha <= 0 || linha >= grelha_->Rows())
        return;
    grelha_->setRow(linha);
    mostrarNaVista(linha);
    aoSeleccionar(linha);
}

void fProprietarioL::limparLinhaActual()
{
    // Row 0 stands for no current row, and the view follows it.
    grelha_->setRow(0);
    mostrarNaVista(0);
}

void fProprietarioL::MostrarDados(qint32 n, const QString& m, qint32 p)
{
    // The wait cursor covers all the queries below.
    CursorOcupado cursor;
    // Every name box is cleared first, so a level without an owner, holding or pen leaves those
    // boxes blank.
    for (QLineEdit* c : {PropNome, ExpDes, ParqueDes, Livro, DtLivro})
        c->clear();
    if (n > 0)
        PropNome->setText(Mod_Data::NomeDoProprietario(n) + QStringLiteral(" (%1)").arg(n));
    if (!m.isEmpty())
        ExpDes->setText(Mod_Data::DesignacaoDaExploracao(n, m) + QStringLiteral(" (%1)").arg(m));
    if (p > 0)
        ParqueDes->setText(Mod_Data::DesignacaoDoParque(n, m, p) + QStringLiteral(" (%1)").arg(p));
    // The book fields are set at every level, from whatever owner and mark are given.
    Livro->setText(Mod_Data::NumeroLivro(n, m));
    DtLivro->setText(DateText::shortDate(Mod_Data::LivroDtAberturaDaExploracao(n, m)));

    const ProprietarioL::Contagens c = ProprietarioL::ContarEfectivos(n, m, p);
    const std::array<QLineEdit*, 4> linhas[] = {{TotMachosL, TotMachosC, TotMachosM, TotMachos},
                                                {TotFemeasL, TotFemeasC, TotFemeasM, TotFemeas},
                                                {TotAnimaisL, TotAnimaisC, TotAnimaisM, TotAnimais}};
    const QString sexos[] = {QStringLiteral("M"), QStringLiteral("F")};
    // Rows s = 0, 1, 2 are males, females and all animals. Columns a = 0, 1, 2 map to aptitudes 1,
    // 2, 3 and a = 3 maps to 0; only s < 2 filters by sex.
    for (int s = 0; s < 3; ++s) {
        for (int a = 0; a < 4; ++a) {
            const int aptidao = (a + 1) % 4;  // the "Total" column is aptitude 0
            const qint32 quantos = s < 2 ? c.ContarAnimaisSexo(sexos[s], aptidao) : c.ContarAnimais(aptidao);
            linhas[s][a]->setText(QString::number(quantos));
        }
    }
    AreaTotal->setText(FormatoNumero::Formatar(ProprietarioL::CalcularArea(n, m, p), QStringLiteral("#,##0.000")));
    // The estimated value shows only while production control is active; otherwise the box is
    // emptied so no earlier value stays.
    if (Mod_Data::ControloProducaoActivo())
        TotValor->setText(FormatoNumero::Formatar(ProprietarioL::ValorEstimado(n, m, p), QStringLiteral("#,##0.00")));
    else
        TotValor->clear();
}

void fProprietarioL::ActivarNivel(int nivel)
{
    // For each level: the label text and whether the holding, pens and book buttons are enabled.
    // Owner card, animals and report are always enabled within 0 to 3.
    struct Nivel {
        const char* rotulo;
        bool exploracoes, parques, livro;
    };
    static const Nivel niveis[] = {
        {"Geral ", false, false, false},
        {"Proprietário ", true, false, false},
        {"Exploração ", true, true, true},
        {"Parque ", true, true, false},
    };
    // A level outside 0 to 3 leaves the label and the buttons as they were, but access rights are
    // still applied.
    if (nivel >= 0 && nivel <= 3) {
        const Nivel& n = niveis[nivel];
        lNivel->setText(QString::fromUtf8(n.rotulo));
        bProprietarios->setEnabled(true);
        bExploracoes->setEnabled(n.exploracoes);
        bParques->setEnabled(n.parques);
        bLivro->setEnabled(n.livro);
        bAnimais->setEnabled(true);
        bRelatorio->setEnabled(true);
    }
    // Runs last because AplicarAcessos only ever disables; the enabling above would undo it if it
    // ran first.
    AplicarAcessos();
}

void fProprietarioL::AplicarAcessos()
{
    // Without the Proprietarios right the four card buttons are disabled; the print button is
    // never touched here.
    if (!CommandLevels::AcessoComando(QStringLiteral("Proprietarios"), Arranque::NomeUtilizador)) {
        for (QPushButton* b : {bProprietarios, bExploracoes, bParques, bLivro})
            b->setEnabled(false);
    }
    if (!CommandLevels::AcessoComando(QStringLiteral("Animais"), Arranque::NomeUtilizador))
        bAnimais->setEnabled(false);
}

int fProprietarioL::procurar(const QString& chave, const QString& texto, int desde, int ate) const
{
    // The column is found by its key name, and matching is on the whole cell, case-insensitive.
    // The range is inclusive and clamped to rows 1 through Rows() - 1; the result is -1 when
    // nothing matches.
    const int coluna = grelha_->ColIndex(chave);
    for (int r = std::max(desde, 1); r <= ate && r < grelha_->Rows(); ++r) {
        if (grelha_->TextMatrix(r, coluna).compare(texto, Qt::CaseInsensitive) == 0)
            return r;
    }
    return -1;
}

int fProprietarioL::fimDoRamo(int linha) const
{
    // The node's last child row. A node whose result is not positive ends at itself, so the search
    // range is just that row.
    const int ultimo = grelha_->GetNodeRow(linha, FlexGrid::UltimoFilho);
    return ultimo > 0 ? ultimo : linha;
}

// The holding is looked for among the owner's rows only, and the pen among
// the holding's: a holding deleted in its card must not land on another
// owner's holding of the same mark.
void fProprietarioL::ProcurarNo(qint32 nProp, const QString& sExplora, qint32 nParque)
{
    const int fim = grelha_->Rows() - 1;
    const int r1 = procurar(QStringLiteral("nProp"), QString::number(nProp), 1, fim);
    // If the owner is gone, for example deleted in its card, no row is current and the root is
    // unfolded.
    if (r1 < 0) {
        limparLinhaActual();
        grelha_->setIsCollapsed(1, FlexGrid::Expandido);
        return;
    }
    // An empty sExplora matches the owner row itself, whose mark cell is empty. The pen search for
    // 0 then matches that same row, so owner keys select the owner again.
    const int r2 = procurar(QStringLiteral("sExplora"), sExplora, r1, fimDoRamo(r1));
    if (r2 < 0) {
        grelha_->setIsCollapsed(r1, FlexGrid::Expandido);
        seleccionarLinha(r1);
        return;
    }
    // A holding's keys stop here on the holding row, because its own pen cell matches 0.
    const int r3 = procurar(QStringLiteral("nParque"), QString::number(nParque), r2, fimDoRamo(r2));
    // If no pen matches, this call selects nothing.
    if (r3 < 0)
        return;
    grelha_->setIsCollapsed(r2, FlexGrid::Expandido);
    seleccionarLinha(r3);
}

void fProprietarioL::AlternarNo()
{
    const int linha = linhaActual();
    if (linha <= 0)
        return;
    // Fold states other than Recolhido and Expandido are left as they are; the view is synced with
    // the row either way.
    const int estado = grelha_->IsCollapsed(linha);
    if (estado == FlexGrid::Recolhido)
        grelha_->setIsCollapsed(linha, FlexGrid::Expandido);
    else if (estado == FlexGrid::Expandido)
        grelha_->setIsCollapsed(linha, FlexGrid::Recolhido);
    mostrarNaVista(linha);
}

void fProprietarioL::abrirEReencontrar(const std::function<void(const ProprietarioL::No&)>& abrir)
{
    // The keys are read before the card opens, because CarregarArvore then replaces the rows they
    // came from.
    const ProprietarioL::No no = chaves(linhaActual());
    abrir(no);
    // Only the rebuild and the search are guarded here; the card's own errors are not caught at
    // this level.
    try {
        CarregarArvore();
        ProcurarNo(no.nProp, no.sExplora, no.nParque);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void fProprietarioL::clicarParques()
{
    abrirEReencontrar([this](const ProprietarioL::No& no) {
        // A pen key of 0 (a holding, owner or root node) opens the holding's pen list; a pen node
        // opens that pen's card, not in new mode.
        if (no.nParque == 0) {
            clsFicParques abridor;
            abridor.Proprietario = no.nProp;
            abridor.Exploracao = no.sExplora;
            abridor.BuscaParque = 0;
            abridor.Executar(this);
            return;
        }
        clsFicParquesF abridor;
        abridor.ModoNovo = false;
        abridor.BuscaParque = no.nParque;
        abridor.Proprietario = no.nProp;
        abridor.Exploracao = no.sExplora;
        abridor.Executar(this);
    });
}

void fProprietarioL::ImprimirRelatorioEfectivos(qint32 nProp, const QString& sExplora, qint32 nParque,
                                                prn::Printer& impressora)
{
    // The report prints the panel's texts as they stand, so they belong to the node last shown.
    // The order must match TextosPainel's fields.
    const RelatorioEfectivos::TextosPainel textos{
        TotMachosL->text(),  TotMachosC->text(),  TotMachosM->text(),  TotMachos->text(),
        TotFemeasL->text(),  TotFemeasC->text(),  TotFemeasM->text(),  TotFemeas->text(),
        TotAnimaisL->text(), TotAnimaisC->text(), TotAnimaisM->text(), TotAnimais->text(),
        TotValor->text(),    AreaTotal->text()};
    RelatorioEfectivos::ImprimirRelatorioEfectivos(nProp, sExplora, nParque, textos, impressora);
}

void fProprietarioL::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show selects a row; later shows keep the user's position.
    if (!primeiraActivacao_)
        return;
    primeiraActivacao_ = false;
    // Rows() > 1 means the root exists at row 1. It becomes current and fills the panel with the
    // Geral figures.
    if (grelha_->Rows() > 1) {
        limparLinhaActual();
        seleccionarLinha(1);
    }
}

bool fProprietarioL::event(QEvent* event)
{
    // The size limiter sets its limits again by itself at each activation.
    if (event->type() == QEvent::WindowActivate)
        update();
    return QDialog::event(event);
}

void fProprietarioL::done(int resultado)
{
    // The placement is saved on every close path, since Sair goes through reject and therefore
    // through done.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
