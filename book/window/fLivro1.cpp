/*
 * A dialog that shows one owner's register book: a read-only header, the grid driven through
 * GrelhaLivro, the buttons and a status bar. On first show it fills the header and loads the
 * lines, repainting and letting events in now and then so that Sair, relabelled Cancelar, can stop
 * the load. carregando_ blocks a second load and holds back closing until the load ends. The
 * current cell drives the heading highlight and the deletion-reason strip. Most commands read the
 * owner and holding back from the header, and synchronisation changes come back through
 * MarcaAlterada into the grid's cells.
 */
#include "book/window/fLivro1.h"

#include "book/upkeep/fEditarTexto.h"
#include "book/window/GrelhaBusca.h"
#include "book/window/GrelhaLivro.h"
#include "book/window/ImagensLivro.h"
#include "book/window/JanelasDoLivro.h"
#include "book/window/LinhasLivro.h"
#include "book/window/ListagemMarcacoes.h"
#include "book/window/fLivro1Alt1.h"
#include "book/window/fLivro1Busca.h"
#include "book/window/fLivro1Cores.h"
#include "book/window/fLivro1Sinc.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "controls/printouts/Mod_Impressora.h"
#include "core/DateText.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "masters/animals/JanelasAnimal.h"
#include "masters/animals/clsFicAnimais.h"
#include "masters/owners/JanelasDaExploracao.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "platform/print/Printer.h"
#include "ui/CaixaTextoLimitada.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "ui/VezDosEventos.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolTip>

using ui::named;
using ui::placed;

namespace {

// How often a load shows its lines and lets the user's clicks ("Cancelar") in.
constexpr int msPorPintura = 500;
constexpr int msPorEventos = 25;

QString erroTexto(const db::Error& e)
{
    return "Ocorreu o Erro: " + QString::number(e.number()) + "\r\n" + e.description();
}

// Shows the database error in a modal warning box.
void mostrarErro(const db::Error& e)
{
    msg::MsgBox(erroTexto(e), msg::OKOnly | msg::Exclamation, QStringLiteral("E R R O"));
}

}  // namespace

fLivro1::fLivro1(QWidget* parent) : QDialog(parent)
{
    setObjectName("fLivro1");
    setWindowTitle(QStringLiteral("Livro de Registo de Existências e Deslocações de Bovinos"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    construir();
    // The default size in twips, set before LugarJanela::Restaurar applies any saved placement.
    resize(Twips::px(8850), Twips::px(5880));
    LugarJanela::Restaurar(this);
    LinhaAnulada->setPalette(palette());
    LerCores();
    pImpressora->setText(Mod_Impressora::DescricaoImpressora(true, true, true, false));
    // FormatarGrelha needs cores_, which is why LerCores comes first.
    grelha_->FormatarGrelha(cores_);
}

fLivro1::~fLivro1() = default;

void fLivro1::construir()
{
    construirCabecalho();
    Grelha = placed<GrelhaFlex>(this, "Grelha", Twips::rect(135, 1185, 8580, 3240));
    // GrelhaLivro wraps the GrelhaFlex widget and is owned by this dialog through the unique_ptr.
    grelha_ = std::make_unique<GrelhaLivro>(Grelha);
    // The viewport filter feeds the cell tooltips handled in eventFilter.
    Grelha->viewport()->installEventFilter(this);
    connect(Grelha, &GrelhaFlex::RowColChange, this, &fLivro1::ReagirCelulaActual);
    connect(Grelha, &GrelhaFlex::MouseDown, this, [this](int botao, const QPoint&) { menuGrelha(botao); });
    // Editing is cancelled in every column except Marcacao, so only the marking box can be changed
    // in the grid.
    connect(Grelha, &GrelhaFlex::BeforeEdit, this, [this](int, int col, bool& cancelar) {
        cancelar = col != grelha_->Coluna(LinhasLivro::Marcacao);
    });

    auto botao = [this](const char* nome, const char* texto) {
        auto* b = named<QPushButton>(this, nome, QString::fromUtf8(texto));
        b->resize(Twips::px(1635), Twips::px(330));
        // With autoDefault off, a focused button does not become the dialog's default, so Enter
        // does not press it.
        b->setAutoDefault(false);
        return b;
    };
    auto caixa = [this](const char* nome, const char* texto, int largura) {
        auto* c = named<QCheckBox>(this, nome, QString::fromUtf8(texto));
        c->resize(Twips::px(largura), Twips::px(195));
        return c;
    };
    bSair = botao("bSair", "&Sair");
    bAnexo = botao("bAnexo", "Livro Anexo");
    bImprimirPag = botao("bImprimirPag", "Imprimir Página");
    // bImprimirPag is enabled later by paginarClicado, and bListaMarcas by capturaClicada.
    bImprimirPag->setEnabled(false);
    bImprimir = botao("bImprimir", "Imprimir Livro");
    bProcurar = botao("bProcurar", "Procurar Valor");
    bSincronizar = botao("bSincronizar", "Sincronizar");
    bAlteracoes = botao("bAlteracoes", "Alterações ...");
    bListaMarcas = botao("bListaMarcas", "Listar Marcações");
    bListaMarcas->setEnabled(false);
    cCaptura = named<QCheckBox>(this, "cCaptura", QStringLiteral("Marcação"));
    cCaptura->resize(Twips::px(1635), Twips::px(330));
    cPaginar = caixa("cPaginar", "Paginar Grelha", 1680);
    cHistorico = caixa("cHistorico", "Mostrar Histórico", 1680);
    cControlados = caixa("cControlados", "Mostrar Controlados", 1860);
    // cControlados stays hidden but still anchors the position of pEditTexto and LinhaAnulada in
    // dispor.
    cControlados->hide();

    pCores = named<QLabel>(this, "pCores");
    pCores->resize(Twips::px(135), Twips::px(315));
    pCores->setAutoFillBackground(true);
    pCores->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pCores->setCursor(Qt::PointingHandCursor);
    pCores->setToolTip(QStringLiteral("Definição de Cores"));
    // Clicks on pCores, pEditTexto and pConfImpressora arrive through eventFilter.
    pCores->installEventFilter(this);
    pEditTexto = named<QLabel>(this, "pEditTexto");
    pEditTexto->resize(Twips::px(150), Twips::px(180));
    pEditTexto->setPixmap(QApplication::style()->standardPixmap(QStyle::SP_FileDialogDetailedView).scaled(10, 12));
    pEditTexto->setCursor(Qt::PointingHandCursor);
    pEditTexto->installEventFilter(this);
    // pEditTexto and LinhaAnulada are shown only for deleted lines, by ReagirCelulaActual.
    pEditTexto->hide();
    LinhaAnulada = named<QLineEdit>(this, "LinhaAnulada", QStringLiteral("..."));
    LinhaAnulada->setReadOnly(true);
    LinhaAnulada->setAlignment(Qt::AlignRight);
    LinhaAnulada->setFrame(false);
    LinhaAnulada->hide();
    lMouse = named<QLabel>(this, "lMouse", QStringLiteral("Click com a tecla direita do mouse p/ menu"));
    lMouse->adjustSize();

    Estado = named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    pRegistos = Mod_Geral::PainelEstado(Estado, "registos", QStringLiteral("Registos: 0"));
    pRegistos->setMinimumWidth(Twips::px(2000));
    pImpressora = Mod_Geral::PainelEstado(Estado, "impressora", QStringLiteral("Impressora: Nenhuma"));
    pMarcacoes = Mod_Geral::PainelEstado(Estado, "marcacoes", QStringLiteral("Marcações: 0"));
    pConfImpressora = Mod_Geral::PainelEstado(Estado, "confimpressora", QStringLiteral(" Conf.Impressora "));
    pConfImpressora->setFrameShadow(QFrame::Raised);
    pConfImpressora->setAlignment(Qt::AlignCenter);
    pConfImpressora->setCursor(Qt::PointingHandCursor);
    pConfImpressora->installEventFilter(this);
    for (QLabel* p : {pImpressora, pMarcacoes, pConfImpressora})
        p->setMinimumWidth(Twips::px(1440));
    Estado->addWidget(pRegistos);
    // pImpressora takes the spare width. During a load the progress bar Fita is placed over this
    // panel.
    Estado->addWidget(pImpressora, 1);
    Estado->addWidget(pMarcacoes);
    Estado->addWidget(pConfImpressora);
    // The marking counter appears only in marking mode.
    pMarcacoes->hide();
    Fita = named<QProgressBar>(this, "Fita");
    Fita->setTextVisible(false);
    Fita->hide();
    construirMenu();

    connect(bSair, &QPushButton::clicked, this, &fLivro1::sairClicado);
    connect(cHistorico, &QCheckBox::clicked, this, &fLivro1::historicoClicado);
    connect(cPaginar, &QCheckBox::clicked, this, &fLivro1::paginarClicado);
    connect(cCaptura, &QCheckBox::clicked, this, &fLivro1::capturaClicada);
    connect(bImprimirPag, &QPushButton::clicked, this, &fLivro1::imprimirPagina);
    connect(bImprimir, &QPushButton::clicked, this, [this] {
        // The book is printed for the owner and holding read from the header boxes.
        JanelasDaExploracao::ImprimirLivro(proprietarioDoCabecalho(), ExpMarca->text());
    });
    connect(bAnexo, &QPushButton::clicked, this, &fLivro1::abrirAnexo);
    connect(bProcurar, &QPushButton::clicked, this, &fLivro1::procurar);
    connect(bAlteracoes, &QPushButton::clicked, this, &fLivro1::alteracoes);
    connect(bSincronizar, &QPushButton::clicked, this, &fLivro1::sincronizar);
    connect(bListaMarcas, &QPushButton::clicked, this, &fLivro1::listarMarcas);
}

void fLivro1::construirCabecalho()
{
    Picture1 = placed<QFrame>(this, "Picture1", Twips::rect(135, 135, 6855, 1005));
    const QColor fundo(0xE0, 0xE0, 0xE0);
    // Header boxes are read-only, take no focus, have a grey background and show their text in the
    // highlight colour.
    auto caixa = [&](const char* nome, int x, int y, int largura) {
        auto* c = placed<QLineEdit>(Picture1, nome, Twips::rect(x, y, largura, 285));
        c->setReadOnly(true);
        c->setFocusPolicy(Qt::NoFocus);
        QPalette p = c->palette();
        p.setColor(QPalette::Base, fundo);
        p.setColor(QPalette::Text, p.color(QPalette::Highlight));
        c->setPalette(p);
        return c;
    };
    auto rotulo = [&](const char* texto, int x, int y) {
        auto* l = new QLabel(QString::fromUtf8(texto), Picture1);
        // Labels sit 30 twips lower than their row so that they line up with the boxes.
        l->move(Twips::px(x), Twips::px(y + 30));
    };
    rotulo("Proprietário:", 0, 15);
    PropNumero = caixa("PropNumero", 1950, 15, 750);
    PropNome = caixa("PropNome", 2730, 15, 2700);
    PropContribuinte = caixa("PropContribuinte", 5460, 15, 1380);
    rotulo("Exploração:", 0, 345);
    ExpMarca = caixa("ExpMarca", 1950, 345, 1200);
    ExpDesignacao = caixa("ExpDesignacao", 3180, 345, 2250);
    ExpLocProducao = caixa("ExpLocProducao", 5460, 345, 1380);
    rotulo("Livro de Existências:", 0, 675);
    LivroNumero = caixa("LivroNumero", 1950, 675, 900);
    rotulo("Livro Anexo:", 2910, 675);
    LivroAnexo = caixa("LivroAnexo", 4080, 675, 720);
    rotulo("Abertura:", 4860, 675);
    DtAbertura = caixa("DtAbertura", 5700, 675, 1140);
}

void fLivro1::construirMenu()
{
    mnu = new QMenu(this);
    mnu->setObjectName("mnu");
    auto item = [this](const char* nome, const char* texto) {
        QAction* a = mnu->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromLatin1(nome));
        return a;
    };
    mnu_FichaAnimal = item("mnu_FichaAnimal", "Ficha do Animal");
    mnu_Arvore = item("mnu_Arvore", "Árvore Genealógica");
    mnu_Descendencia = item("mnu_Descendencia", "Descendência");
    mnu->addSeparator()->setObjectName("mnu_Sep1");
    mnu_GuiaEntrada = item("mnu_GuiaEntrada", "Guia de Entrada");
    mnu_GuiaSaida = item("mnu_GuiaSaida", "Guia de Saída");
    connect(mnu_FichaAnimal, &QAction::triggered, this, [this] {
        // Each menu action works on the current row's ear tag, which is empty on heading rows, and
        // then does nothing.
        const QString auricular = auricularActual();
        if (auricular.isEmpty())
            return;
        clsFicAnimais ficha;
        ficha.AnimaisValidos = false;
        ficha.BuscaAuricular = auricular;
        ficha.Metodo = 0;
        ficha.ModoNovo = false;
        ficha.Executar(false, this);
    });
    connect(mnu_Arvore, &QAction::triggered, this, [this] {
        const QString auricular = auricularActual();
        if (!auricular.isEmpty())
            JanelasAnimal::AbrirArvore(auricular, this);
    });
    connect(mnu_Descendencia, &QAction::triggered, this, [this] {
        const QString auricular = auricularActual();
        if (!auricular.isEmpty())
            JanelasAnimal::ListarDescendencia(auricular, this);
    });
    // false opens the entry guide of the current line, true the exit guide.
    connect(mnu_GuiaEntrada, &QAction::triggered, this, [this] { documento(false); });
    connect(mnu_GuiaSaida, &QAction::triggered, this, [this] { documento(true); });
}

// --- life of the window ----------------------------------------------------------

bool fLivro1::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        LimitarTamanho();
    return QDialog::event(e);
}

void fLivro1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only the first show starts the load; later shows, such as after a minimise, do not reload.
    if (!bPrimeiraVez)
        return;
    bPrimeiraVez = false;
    // Once shown, so that "Cancelar" reaches the load.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Queued, so this runs after showEvent has returned and the window is on screen. The
            // repaint draws it before the blocking load starts.
            repaint();
            PreencherCabecalho();
            CarregarLivro(false);
        },
        Qt::QueuedConnection);
}

void fLivro1::LimitarTamanho()
{
    ui::LimitarTamanho(this, 9000, 4905);
}

void fLivro1::done(int resultado)
{
    // A close during a load waits for the load to stop.
    if (carregando_) {
        // Closing during a load only asks the load to stop. CarregarLivro calls done again once
        // carregando_ is false, and that call saves the placement and closes.
        bCancelarCarga = true;
        fecharAposCarga_ = true;
        return;
    }
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

void fLivro1::sairClicado()
{
    // During a load bSair reads "Cancelar", and a click then only sets the cancel flag.
    if (bSair->text().compare(QLatin1String("Cancelar"), Qt::CaseInsensitive) == 0) {
        bCancelarCarga = true;
        return;
    }
    close();
}

void fLivro1::PreencherCabecalho()
{
    // The header is filled from nProprietario and sExploracao. Later commands read the owner back
    // from PropNumero, so the header must be filled before they run.
    PropNumero->setText(QString::number(nProprietario));
    PropNome->setText(Mod_Data::NomeDoProprietario(nProprietario));
    PropContribuinte->setText(Mod_Data::ContribuinteDoProprietario(nProprietario));
    ExpMarca->setText(sExploracao);
    ExpDesignacao->setText(Mod_Data::DesignacaoDaExploracao(nProprietario, sExploracao));
    ExpLocProducao->setText(Mod_Data::LocProducaoDaExploracao(nProprietario, sExploracao));
    LivroNumero->setText(Mod_Data::LivroNumeroDaExploracao(nProprietario, sExploracao));
    LivroAnexo->setText(Mod_Data::LivroAnexoDaExploracao(nProprietario, sExploracao));
    const QDate abertura = Mod_Data::DtAberturaLivro(nProprietario, sExploracao);
    // An invalid opening date leaves the box empty.
    DtAbertura->setText(abertura.isValid() ? DateText::shortDate(abertura) : QString());
}

void fLivro1::ActivarBotoes(bool bActivar)
{
    // bImprimirPag and bListaMarcas are not in this list; their state follows the paginating and
    // marking boxes. cPaginar and cHistorico stay enabled, and their handlers undo a click made
    // during a load.
    for (QWidget* w : std::initializer_list<QWidget*>{bSair, bAnexo, bSincronizar, bProcurar, bImprimir, bAlteracoes,
                                                      cCaptura})
        w->setEnabled(bActivar);
}

void fLivro1::LerCores()
{
    cores_ = CoresLivro::Ler();
}

qint32 fLivro1::proprietarioDoCabecalho() const
{
    return LinhasLivro::Inteiro(PropNumero->text());
}

// --- the load ----------------------------------------------------------------------

void fLivro1::CarregarLivro(bool bHistorico)
{
    // processEvents inside the load could start another load; this guard ignores it.
    if (carregando_)
        return;
    carregando_ = true;
    CursorOcupado ocupado;
    FlexGrid* flex = grelha_->flex();
    grelha_->FormatarGrelha(cores_);
    ActivarBotoes(false);
    Grelha->repaint();
    int total = 0;
    try {
        LinhasLivro::Leitura leitura(nProprietario, sExploracao, bHistorico);
        // Line number to changed field names, passed with each line so the grid can mark those
        // cells.
        const auto alterados = LinhasLivro::CamposAlterados(nProprietario, sExploracao);
        const int colunaDesaparecidos = Mod_Data::ColunaDesaparecidos();
        total = leitura.Total();
        // An empty book skips the progress bar and the Cancelar mode entirely.
        if (total > 0) {
            Fita->setRange(0, total);
            Fita->setValue(0);
            Mod_Geral::ColocarNoPainel(Fita, Estado, pImpressora, QFrame::Sunken, true);
            // Redraw stays off while rows are added and is switched on only for the periodic
            // repaints.
            flex->setRedraw(false);
            bSair->setText(QStringLiteral("Cancelar"));
            // bSair is re-enabled after ActivarBotoes(false) so that it can act as Cancelar.
            bSair->setEnabled(true);
            QApplication::processEvents();
            QElapsedTimer pintura;
            pintura.start();
            VezDosEventos eventos(msPorEventos);
            int lidas = 0;
            LinhasLivro::LinhaLivro linha;
            // A cancelled load keeps the lines read so far.
            while (!bCancelarCarga && leitura.Proxima(linha)) {
                const auto a = alterados.find(linha.Linha);
                grelha_->AdicionarLinha(linha, colunaDesaparecidos, a == alterados.end() ? QStringList() : a->second,
                                        cores_);
                ++lidas;
                // The lines shown and the progress now and then, not per line:
                // each showing lays the whole grid out again.
                if (pintura.elapsed() >= msPorPintura) {
                    Fita->setValue(lidas);
                    flex->setRedraw(true);
                    Grelha->repaint();
                    flex->setRedraw(false);
                    pintura.restart();
                }
                if (eventos.Agora(lidas))
                    QApplication::processEvents();
            }
        }
    } catch (const db::Error& e) {
        // Redraw is restored before the message box so the grid paints behind it.
        flex->setRedraw(true);
        mostrarErro(e);
    }
    flex->setRedraw(true);
    Mod_Geral::ColocarNoPainel(Fita, Estado, pImpressora, QFrame::Sunken, false);
    bSair->setText(QStringLiteral("&Sair"));
    const int n = grelha_->LinhasDados();
    // When a load is cancelled after 120 of 500 lines, the panel reads "Registos: 120 de 500".
    pRegistos->setText(n == total ? QStringLiteral("Registos: %1").arg(n)
                                  : QStringLiteral("Registos: %1 de %2").arg(n).arg(total));
    // The marking mode stays as the box says.
    grelha_->Marcacao(cCaptura->isChecked());
    ActivarBotoes(true);
    // The flags are cleared before ReagirCelulaActual, which does nothing while carregando_ is
    // set.
    bCancelarCarga = false;
    carregando_ = false;
    carregado_ = true;
    if (n > 0) {
        Grelha->setCurrentCell(GrelhaLivro::LinhasFixas, GrelhaLivro::ColunasFixas);
        ReagirCelulaActual();
    }
    // Completes a close that done held back during the load.
    if (fecharAposCarga_)
        done(QDialog::Rejected);
}

void fLivro1::historicoClicado()
{
    if (carregando_) {
        // During a load the click is reverted, so the box keeps matching the lines actually
        // loaded.
        cHistorico->setChecked(!cHistorico->isChecked());
        return;
    }
    if (cPaginar->isChecked()) {
        // Paging is switched off before a reload, through paginarClicado, which also disables
        // bImprimirPag.
        cPaginar->setChecked(false);
        paginarClicado();
    }
    CarregarLivro(cHistorico->isChecked());
}

void fLivro1::paginarClicado()
{
    if (carregando_) {
        cPaginar->setChecked(!cPaginar->isChecked());
        return;
    }
    CursorOcupado ocupado;
    grelha_->PaginarGrelha(cPaginar->isChecked(), JanelasDoLivro::AnimaisPorPagina);
    bImprimirPag->setEnabled(cPaginar->isChecked());
}

// --- the current line ------------------------------------------------------------

void fLivro1::ReagirCelulaActual()
{
    // Skipped while redraw is off or a load runs, when RowColChange fires for rows being added.
    if (!grelha_->flex()->Redraw() || carregando_)
        return;
    // The current column's heading in blue, as far up as its lowest caption goes.
    FlexGrid* flex = grelha_->flex();
    const int col = Grelha->Col();
    const QString baixo = flex->TextMatrix(GrelhaLivro::LinhasFixas - 1, col);
    // Walks up the heading rows while they repeat the lowest caption, so a caption shared by
    // several heading rows turns blue together with the rest of the column's heading.
    int topo = GrelhaLivro::LinhasFixas - 1;
    while (col >= 0 && topo > 0 && flex->TextMatrix(topo - 1, col) == baixo)
        --topo;
    flex->setHeadingForeColors([&](int r, int c) { return c == col && r >= topo ? QColor(Qt::blue) : QColor(Qt::black); });
    const int row = Grelha->Row();
    // A deleted line shows its deletion reason, read from the database, next to the edit icon.
    if (row >= GrelhaLivro::LinhasFixas && grelha_->Eliminada(row)) {
        try {
            const qint32 linha = LinhasLivro::Inteiro(grelha_->flex()->TextMatrix(row, grelha_->Coluna(LinhasLivro::Linha)));
            LinhaAnulada->setText(LinhasLivro::MotivoEliminacaoDaLinha(proprietarioDoCabecalho(), ExpMarca->text(), linha));
        } catch (const db::Error& e) {
            mostrarErro(e);
        }
        LinhaAnulada->show();
        pEditTexto->show();
    } else {
        LinhaAnulada->clear();
        LinhaAnulada->hide();
        pEditTexto->hide();
    }
}

QString fLivro1::auricularActual() const
{
    const int row = Grelha->Row();
    // Heading rows have no ear tag.
    if (row < GrelhaLivro::LinhasFixas)
        return {};
    return grelha_->flex()->TextMatrix(row, grelha_->Coluna(LinhasLivro::Auricular));
}

void fLivro1::menuGrelha(int botao)
{
    // Only the right button opens the menu. The exit-guide entry is enabled only when the line has
    // an exit document.
    if (botao != Qt::RightButton)
        return;
    const int row = Grelha->Row();
    const QString saida = row >= GrelhaLivro::LinhasFixas
                              ? grelha_->flex()->TextMatrix(row, grelha_->Coluna(LinhasLivro::SaiDocumento)).trimmed()
                              : QString();
    mnu_GuiaSaida->setEnabled(!saida.isEmpty());
    mnu->popup(QCursor::pos());
}

void fLivro1::documento(bool saida)
{
    const int row = Grelha->Row();
    if (row < GrelhaLivro::LinhasFixas)
        return;
    try {
        const qint32 linha = LinhasLivro::Inteiro(grelha_->flex()->TextMatrix(row, grelha_->Coluna(LinhasLivro::Linha)));
        const LinhasLivro::Documento d =
            LinhasLivro::DocumentoDaLinha(proprietarioDoCabecalho(), ExpMarca->text(), linha, saida);
        // Only guides have an editor; a line opened without a document has none.
        if (!d.numero.isEmpty() && (d.tipo == 253 || d.tipo == 255 || d.tipo == 376))
            JanelasAnimal::EditarGuia(d.tipo, d.numero, this);
    } catch (const db::Error& e) {
        mostrarErro(e);
    }
}

void fLivro1::MarcaAlterada(qint32 proprietario, const QString& exploracao, qint32 linha, const QString& campo,
                            const QString& valor, const QString& auricular)
{
    // Changes for another book are ignored. The holding is compared trimmed and
    // case-insensitively.
    if (proprietario != proprietarioDoCabecalho() || exploracao.trimmed().toUpper() != ExpMarca->text().trimmed().toUpper())
        return;
    FlexGrid* flex = grelha_->flex();
    const int cLinha = grelha_->Coluna(LinhasLivro::Linha);
    const QString numero = QString::number(linha);
    int row = -1;
    // Finds the first data row whose Linha text equals the line number.
    for (int r = GrelhaLivro::LinhasFixas; r < flex->Rows() && row < 0; ++r) {
        if (flex->TextMatrix(r, cLinha) == numero)
            row = r;
    }
    // The ear tag must also match, case-insensitively, before the cell is changed.
    if (row < 0
        || flex->TextMatrix(row, grelha_->Coluna(LinhasLivro::Auricular)).toUpper() != auricular.toUpper())
        return;
    // The column is looked up by the Livros field name. An unknown name changes nothing.
    const int col = flex->ColIndex(campo);
    if (col < 0)
        return;
    flex->setTextMatrix(row, col, valor);
    // The cell and its row are marked as changed.
    grelha_->MarcarCelula(row, col);
    grelha_->MarcarLinha(row);
}

// --- commands ----------------------------------------------------------------------

void fLivro1::capturaClicada()
{
    const bool ligada = cCaptura->isChecked();
    grelha_->Marcacao(ligada);
    // The marking mode, the listing button and the counter panel switch together.
    bListaMarcas->setEnabled(ligada);
    pMarcacoes->setVisible(ligada);
}

void fLivro1::imprimirPagina()
{
    // An empty grid only beeps.
    if (grelha_->LinhasDados() == 0) {
        msg::Beep();
        return;
    }
    // Yes prints the page with the list of changed and deleted lines, No prints it without, and
    // Cancel stops.
    const msg::Answer r = msg::MsgBox(QStringLiteral("Pretende a emissão da listagem de\r\nRegistos Alterados e/ou Eliminados?"),
                                      msg::YesNoCancel | msg::Question, QStringLiteral("Página do Livro"));
    if (r == msg::Answer::Cancel)
        return;
    const LinhasLivro::IntervaloPagina p = LinhasLivro::PaginaDaLinha(*grelha_->flex(), Grelha->Row());
    // A page bound that is not positive means the page was not found, and nothing is printed.
    if (p.primeira <= 0 || p.ultima <= 0)
        return;
    JanelasDoLivro::PaginaLivro pagina;
    pagina.Proprietario = proprietarioDoCabecalho();
    pagina.Exploracao = ExpMarca->text();
    pagina.Historico = cHistorico->isChecked();
    pagina.Alteracoes = r == msg::Answer::Yes;
    pagina.Pagina = p.pagina;
    pagina.Primeira = p.primeira;
    pagina.Ultima = p.ultima;
    JanelasDoLivro::ImprimirPaginaLivro(pagina, this);
}

void fLivro1::abrirAnexo()
{
    // The annex opens with the header values exactly as they are displayed.
    JanelasDoLivro::CabecalhoLivro c{PropNumero->text(),    PropNome->text(),      PropContribuinte->text(),
                                     ExpMarca->text(),      ExpDesignacao->text(), ExpLocProducao->text(),
                                     LivroNumero->text(),   LivroAnexo->text(),    DtAbertura->text()};
    const bool historico = cHistorico->isChecked();
    JanelasDoLivro::AbrirLivroAnexo
        .comLegenda(historico ? QStringLiteral("Livro Anexo (com Histórico)") : QStringLiteral("Livro Anexo"))(
            c, historico, this);
}

void fLivro1::procurar()
{
    const int row = Grelha->Row();
    const int col = Grelha->Col();
    // Searching needs a data cell; heading rows and fixed columns only beep.
    if (row < GrelhaLivro::LinhasFixas || col < GrelhaLivro::ColunasFixas) {
        msg::Beep();
        return;
    }
    BuscaGrelhaFlex grelha(Grelha);
    fLivro1Busca busca(this);
    busca.cGrelha = &grelha;
    busca.nColuna = col;
    // The column's lowest caption names the column in the search dialog.
    busca.sColuna = grelha_->flex()->TextMatrix(GrelhaLivro::LinhasFixas - 1, col);
    busca.LinhaStart = GrelhaLivro::LinhasFixas;
    busca.exec();
}

void fLivro1::alteracoes()
{
    fLivro1Alt1 dialogo(this);
    dialogo.Proprietario = proprietarioDoCabecalho();
    dialogo.Exploracao = ExpMarca->text();
    dialogo.Livro = LivroNumero->text();
    const int row = Grelha->Row();
    // On a heading row the dialog is given line "0".
    const qint32 linha = row >= GrelhaLivro::LinhasFixas
                             ? LinhasLivro::Inteiro(grelha_->flex()->TextMatrix(row, grelha_->Coluna(LinhasLivro::Linha)))
                             : 0;
    dialogo.LinhaLivro = QString::number(linha);
    dialogo.exec();
}

void fLivro1::sincronizar()
{
    fLivro1Sinc dialogo(this);
    dialogo.Proprietario = proprietarioDoCabecalho();
    dialogo.Exploracao = ExpMarca->text();
    // Changes made in the synchronisation dialog reach the grid while it is still open.
    connect(&dialogo, &fLivro1Sinc::MarcaAlterada, this, &fLivro1::MarcaAlterada);
    dialogo.exec();
}

void fLivro1::escolherCores()
{
    {
        // The inner scope closes the colour dialog before the new colours are read.
        fLivro1Cores dialogo(this);
        dialogo.exec();
    }
    QApplication::processEvents();
    LerCores();
    grelha_->AplicarCores(cores_);
}

void fLivro1::editarMotivo()
{
    fEditarTexto dialogo(this);
    dialogo.Texto->setPlainText(LinhaAnulada->text());
    // The reason is limited to 255 characters.
    dialogo.Texto->setMaxLength(255);
    QString motivo;
    bool confirmado = false;
    // confirmado is set only by the Confirmado signal; closing the dialog any other way saves
    // nothing.
    connect(&dialogo, &fEditarTexto::Confirmado, this, [&](const QString& t) {
        motivo = t;
        confirmado = true;
    });
    dialogo.exec();
    if (!confirmado)
        return;
    const int row = Grelha->Row();
    // This is the current row, the only row for which pEditTexto is shown, as a deleted line.
    const qint32 linha = LinhasLivro::Inteiro(grelha_->flex()->TextMatrix(row, grelha_->Coluna(LinhasLivro::Linha)));
    try {
        LinhasLivro::GravarMotivoEliminacao(proprietarioDoCabecalho(), ExpMarca->text(), linha, motivo);
    } catch (const db::Error& e) {
        // Told once the save has been rolled back.
        mostrarErro(e);
    }
    // Re-reads the reason from the database, whether the save succeeded or failed.
    ReagirCelulaActual();
}

void fLivro1::listarMarcas()
{
    if (msg::MsgBox(QStringLiteral("Confirma a listagem das linhas marcadas?"), msg::YesNo | msg::Question,
                    QStringLiteral("Listagem de Marcações"))
        != msg::Answer::Yes)
        return;
    try {
        CursorOcupado ocupado;
        // The holding is passed trimmed. A false result, meaning no printer, is not acted on here.
        ListagemMarcacoes::ListarMarcacoes(*grelha_->flex(), proprietarioDoCabecalho(), ExpMarca->text().trimmed(),
                                           prn::currentPrinter());
    } catch (const db::Error& e) {
        mostrarErro(e);
    } catch (const prn::Error& e) {
        msg::MsgBox(e.description(), msg::OKOnly | msg::Exclamation, QStringLiteral("E R R O"));
    }
}

// --- mouse, layout -------------------------------------------------------------

bool fLivro1::eventFilter(QObject* objecto, QEvent* e)
{
    // A left-button release on any of the three clickable labels is handled here and consumed.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (objecto == pCores) {
            escolherCores();
            return true;
        }
        if (objecto == pEditTexto) {
            editarMotivo();
            return true;
        }
        if (objecto == pConfImpressora) {
            // The panel looks pressed while the printer setup is open, and processEvents lets it
            // repaint first. The printer description is refreshed afterwards.
            pConfImpressora->setFrameShadow(QFrame::Sunken);
            QApplication::processEvents();
            Mod_Impressora::ConfigurarImpressora(this, Mod_Impressora::PD_PRINTSETUP);
            pImpressora->setText(Mod_Impressora::DescricaoImpressora(true, true, true, false));
            pConfImpressora->setFrameShadow(QFrame::Raised);
            return true;
        }
    }
    // The whole text of a cell too narrow for it.
    if (objecto == Grelha->viewport() && e->type() == QEvent::ToolTip) {
        const auto* ajuda = static_cast<QHelpEvent*>(e);
        const QModelIndex i = Grelha->indexAt(ajuda->pos());
        if (!i.isValid())
            return false;
        const QString texto = i.data().toString();
        // The text width plus 100 is compared with the column's pixel width times Twips::porPixel.
        // A tooltip shows only when the text would not fit.
        const bool estreita = grelha_->flex()->LarguraTexto(texto) + 100 > Grelha->columnWidth(i.column()) * Twips::porPixel;
        if (estreita)
            QToolTip::showText(ajuda->globalPos(), texto, Grelha);
        else
            QToolTip::hideText();
        // The tooltip event is consumed whether or not a tooltip is shown.
        return true;
    }
    return QDialog::eventFilter(objecto, e);
}

void fLivro1::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    dispor();
}

// Each control placed from the inner size and those placed before it.
void fLivro1::dispor()
{
    const int W = width();
    // H is the height left above the status bar.
    const int H = height() - Estado->sizeHint().height();
    const int m = Twips::px(135);
    const int g = Twips::px(45);
    Estado->setGeometry(0, H, W, Estado->sizeHint().height());
    const int topo = Picture1->y() + Picture1->height() + Twips::px(45);
    // The grid spans the width between the margins and leaves 1450 twips below it for the
    // controls. Sizes are clamped at 0 in a small window.
    Grelha->setGeometry(m, topo, std::max(0, W - 2 * m), std::max(0, height() - topo - Twips::px(1450)));
    const QRect gr = Grelha->geometry();
    // The colour swatch sits just right of the grid, flush with its bottom.
    pCores->move(m + gr.width(), gr.bottom() + 1 - pCores->height());
    cPaginar->move(m, gr.bottom() + 1 + Twips::px(20));
    cHistorico->move(cPaginar->x() + cPaginar->width(), cPaginar->y());
    // The buttons are laid out from bSair at the bottom right, and the others from their
    // neighbours in two rows.
    bSair->move(W - bSair->width() - m, H - bSair->height() - Twips::px(150));
    bAnexo->move(bSair->x(), bSair->y() - bAnexo->height() - g);
    bImprimirPag->move(m, bAnexo->y());
    bImprimir->move(m, bSair->y());
    bProcurar->move(bImprimirPag->x() + bImprimirPag->width() + g, bImprimirPag->y());
    bSincronizar->move(bProcurar->x(), bSair->y());
    cCaptura->move(bProcurar->x() + bProcurar->width() + g, bProcurar->y());
    bListaMarcas->move(cCaptura->x(), bSincronizar->y());
    bAlteracoes->move(cCaptura->x() + cCaptura->width() + g, cCaptura->y());
    cControlados->move(cHistorico->x() + cHistorico->width() + Twips::px(20), cHistorico->y());
    pEditTexto->move(m + gr.width() - pEditTexto->width(), cControlados->y());
    const int esquerda = cControlados->x() + cControlados->width() + Twips::px(100);
    // LinhaAnulada fills the space between the hidden cControlados and the edit icon.
    LinhaAnulada->setGeometry(esquerda, cControlados->y(), std::max(0, W - esquerda - m - pEditTexto->width()),
                              cControlados->height());
    // The right-click hint is right-aligned just above the grid.
    lMouse->move(W - m - lMouse->width(), gr.y() - lMouse->height());
}
