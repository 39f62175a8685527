/*
 * Dialog that loads an annex book into an editable grid and saves the typed years back. The first
 * show queues primeiraActivacao, which applies the options and loads the rows through
 * LinhasAnexo::Ler. While rows come in, carregando_ blocks closing. Grid edits pass through
 * antesDeEditar (which cell may change), textoInicial (the editor's first text) and validarEdicao
 * (the accepted text). AfterEdit then flags the cell in its cell data. GravarAnexo turns the rows
 * and those flags into GravacaoAnexo lines, and clears the flags once the save succeeds. Several
 * features find their columns by key, because turning paging on inserts a page column at position
 * 0: year colouring, editing, saving and page printing.
 */
#include "book/annex/fLivroAnexo.h"

#include "book/annex/GravacaoAnexo.h"
#include "book/annex/GrelhaAnexo.h"
#include "book/printing/LinhasAnexo.h"
#include "book/printing/clsLivroExistencias.h"
#include "book/window/GrelhaBusca.h"
#include "book/window/ImagensLivro.h"
#include "book/window/fLivro1Busca.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/PrintableGrid.h"
#include "controls/printouts/Mod_Impressora.h"
#include "core/Numeros.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "platform/print/Printer.h"
#include "ui/CorGuardada.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "data/lookups/Relogio.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

#include <cmath>

using ui::named;
using ui::placed;

namespace {

// Key of the page column that PaginarGrelha adds; coluna() returning a negative index for it means
// paging is off.
const QString chavePagina = QStringLiteral("Pagina");
const QString tituloGravacao = QStringLiteral("Gravação de Livro Anexo");
// While loading, events are pumped every 50 rows. Within those pumps the bar and percentage update
// at most every 100 ms, and the grid repaints at most every 500 ms.
constexpr int linhasPorYield = 50;
constexpr int msPorPintura = 500;
constexpr int msPorProgresso = 100;
constexpr int primeiraAnual = 6;  // the first annex column while paging is off

// Key, top heading row text and bottom heading row text of a grid column.
struct ColunaAnexo {
    const char* chave;
    const char* cima;
    const char* baixo;
};

// These six descriptive columns come first, at indices 0 to 5, which FormatarGrelha's widths and
// alignments address by number.
const ColunaAnexo colunasDescritivas[] = {
    {"Sequencia", "Sequência Numérica", "Sequência Numérica"},
    {"Auricular", "Nº de Identificação do Bovino", "Nº de Identificação do Bovino"},
    {"DtNascimento", "Data de Nascimento", "Data de Nascimento"},
    {"Sexo", "Sexo", "Sexo"},
    {"Raca", "Raça", "Raça"},
    {"AuricularMae", "Nº de Identificação da Mãe", "Nº de Identificação da Mãe"},
};

// Hidden together by the "Mostrar Dados do Animal" box; Sequencia always stays visible.
const char* const colunasDoAnimal[] = {"Auricular", "DtNascimento", "Sexo", "Raca", "AuricularMae"};

// History lines: the buttons' shadow, a system colour that follows the
// palette.
QColor corHistorico()
{
    // This colour is also the history mark: linhaHistorico and antesDeEditar compare a cell's fore
    // colour with it.
    return CorGuardada::DoSistema(0x10).cor();
}

const QColor azulPagina(0, 0, 255);
const QColor cianoAnual(0, 255, 255);
const QColor cinzentoAnual(0xE0, 0xE0, 0xE0);

// The year columns' backgrounds, by annex field: the male premiums, the
// cows, the allowances.
struct FaixaAnual {
    int primeiro;
    int ultimo;
    QColor fundo;
};
// Offsets from the first year column: 0–1, 2–11 and 12–21. These match FormatarGrelha's heading
// thresholds i < 2 and i < 12.
const FaixaAnual faixasAnuais[] = {{0, 1, cianoAnual}, {2, 11, cinzentoAnual}, {12, 21, cianoAnual}};

// Rounds the leading number to 32 bits, giving 0 when the text yields no value.
qint32 numeroDoTexto(const QString& texto)
{
    return Numeros::ArredondarLong(Numeros::LerNumero(texto)).value_or(0);
}

}  // namespace

// FormatarGrelha runs here so the empty grid already has its headings. The data waits for the
// first show.
fLivroAnexo::fLivroAnexo(QWidget* parent) : QDialog(parent)
{
    setObjectName("fLivroAnexo");
    setWindowTitle(QStringLiteral("Livro Anexo"));
    setWindowFlags((windowFlags() | Qt::WindowCloseButtonHint) & ~Qt::WindowContextHelpButtonHint
                   & ~Qt::WindowMinMaxButtonsHint);
    construir();
    // Design size in twips. LugarJanela::Restaurar may then replace it with the saved placement.
    resize(Twips::px(9180), Twips::px(5475));
    LugarJanela::Restaurar(this);
    FormatarGrelha();
    pImpressora->setText(Mod_Impressora::DescricaoImpressora(true, true, false, false));
}

fLivroAnexo::~fLivroAnexo() = default;

void fLivroAnexo::construir()
{
    construirCabecalho();
    Grelha = placed<GrelhaAnexo>(this, "Grelha", Twips::rect(135, 1185, 8910, 3000));
    flex_ = new FlexGrid(Grelha);
    Grelha->setModel(flex_);
    Grelha->setEditavel(true);
    // The grid asks this dialog for each editor's first text.
    Grelha->textoInicial = [this](int row, int col) { return textoInicial(row, col); };
    // The viewport's mouse moves drive the cell tooltips through eventFilter and DicaCelula.
    Grelha->viewport()->installEventFilter(this);
    Grelha->setMouseTracking(true);
    // BeforeEdit can veto an edit; ValidateEdit can rewrite the typed text or reject it.
    connect(Grelha, &GrelhaFlex::BeforeEdit, this, &fLivroAnexo::antesDeEditar);
    connect(Grelha, &GrelhaFlex::ValidateEdit, this, &fLivroAnexo::validarEdicao);
    connect(Grelha, &GrelhaFlex::AfterEdit, this, [this](int row, int col) {
        // The cell data true marks this year as typed. GravarAnexo copies it into editados, so
        // only typed years overwrite the stored value.
        flex_->setCellData(row, col, true);
        DadosAlterados = true;
    });

    auto botao = [this](const char* nome, const char* texto) {
        auto* b = named<QPushButton>(this, nome, QString::fromUtf8(texto));
        b->resize(Twips::px(1500), Twips::px(330));
        b->setAutoDefault(false);
        return b;
    };
    auto caixa = [this](const char* nome, const char* texto, int largura) {
        auto* c = named<QCheckBox>(this, nome, QString::fromUtf8(texto));
        // At least the design width, and room for the caption in this font.
        c->resize(std::max(Twips::px(largura), c->sizeHint().width()), Twips::px(195) + 6);
        return c;
    };
    bImprimePagina = botao("bImprimePagina", "Imprimir Página");
    bImprimePagina->setEnabled(false);
    bProcurar = botao("bProcurar", "Procurar Valor");
    bGravar = botao("bGravar", "&Gravar Dados");
    bSair = botao("bSair", "&Sair");
    cPaginar = caixa("cPaginar", "Paginar Grelha", 1680);
    cMostrar = caixa("cMostrar", "Mostrar Dados do Animal", 2490);
    cMostrar->setChecked(true);
    cAnoActual = caixa("cAnoActual", "Usar Ano de preenchimento", 2355);
    cAnoActual->setChecked(true);
    // Placeholder text that primeiraActivacao replaces with the current year.
    AnoActual = named<QLineEdit>(this, "AnoActual", QStringLiteral("2001"));
    AnoActual->resize(Twips::px(660), Twips::px(285));
    // Filtered so that focusing the box selects its text.
    AnoActual->installEventFilter(this);

    Estado = named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    pRegistos = Mod_Geral::PainelEstado(Estado, "registos", QStringLiteral("Registos: 0"));
    pRegistos->setMinimumWidth(Twips::px(1440));
    pImpressora = Mod_Geral::PainelEstado(Estado, "impressora", QStringLiteral("Impressora: Nenhuma"));
    pImpressora->setMinimumWidth(Twips::px(1440));
    pConfImpressora = Mod_Geral::PainelEstado(Estado, "confimpressora", QStringLiteral(" Conf.Impressora "));
    pConfImpressora->setMinimumWidth(Twips::px(1440));
    pConfImpressora->setFrameShadow(QFrame::Raised);
    pConfImpressora->setAlignment(Qt::AlignCenter);
    pConfImpressora->setCursor(Qt::PointingHandCursor);
    // The filter makes this status panel behave like a button.
    pConfImpressora->installEventFilter(this);
    Estado->addWidget(pRegistos);
    Estado->addWidget(pImpressora, 1);
    Estado->addWidget(pConfImpressora);
    Fita = named<QProgressBar>(this, "Fita");
    Fita->setTextVisible(false);
    // Shown only during a load or a save, placed into the status bar by mostrarFita.
    Fita->hide();

    // Closing reaches done, which may ask to save or refuse to close.
    connect(bSair, &QPushButton::clicked, this, &QDialog::close);
    connect(bGravar, &QPushButton::clicked, this, &fLivroAnexo::gravarClicado);
    connect(bProcurar, &QPushButton::clicked, this, &fLivroAnexo::procurar);
    connect(bImprimePagina, &QPushButton::clicked, this, &fLivroAnexo::imprimirPagina);
    connect(cPaginar, &QCheckBox::clicked, this, &fLivroAnexo::paginarClicado);
    connect(cMostrar, &QCheckBox::clicked, this, &fLivroAnexo::mostrarClicado);
    connect(cAnoActual, &QCheckBox::clicked, this, &fLivroAnexo::anoActualClicado);
}

// The header is a grey frame of read-only, frameless, unfocusable boxes whose text uses the
// palette's highlight colour.
void fLivroAnexo::construirCabecalho()
{
    Picture2 = placed<QFrame>(this, "Picture2", Twips::rect(135, 135, 7320, 1005));
    Picture2->setAutoFillBackground(true);
    QPalette fundo = Picture2->palette();
    fundo.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    Picture2->setPalette(fundo);
    auto caixa = [this](const char* nome, int x, int y, int largura) {
        auto* c = placed<QLineEdit>(Picture2, nome, Twips::rect(x, y, largura, 255));
        c->setReadOnly(true);
        c->setFrame(false);
        c->setFocusPolicy(Qt::NoFocus);
        QPalette p = c->palette();
        p.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
        p.setColor(QPalette::Text, p.color(QPalette::Highlight));
        c->setPalette(p);
        return c;
    };
    auto rotulo = [this](const char* texto, int x, int y) {
        auto* l = new QLabel(QString::fromUtf8(texto), Picture2);
        l->move(Twips::px(x), Twips::px(y));
    };
    // The boxes start after the widest label of their row: the labels'
    // font is wider here than the form's.
    rotulo("Proprietário:", 90, 135);
    PropNumero = caixa("PropNumero", 1950, 135, 870);
    PropNumero->setAlignment(Qt::AlignRight);
    PropNome = caixa("PropNome", 2865, 135, 3270);
    PropContribuinte = caixa("PropContribuinte", 6180, 135, 1050);
    rotulo("Exploração:", 90, 375);
    ExpMarca = caixa("ExpMarca", 1950, 375, 1200);
    ExpDesignacao = caixa("ExpDesignacao", 3195, 375, 1500);
    ExpLocProducao = caixa("ExpLocProducao", 4740, 375, 2490);
    rotulo("Livro de Existências:", 90, 615);
    LivroNumero = caixa("LivroNumero", 1950, 615, 960);
    rotulo("Livro Anexo:", 3000, 615);
    LivroAnexo = caixa("LivroAnexo", 4080, 615, 1050);
    rotulo("Abertura:", 5220, 615);
    DtAbertura = caixa("DtAbertura", 6030, 615, 1200);
}

// Must be filled before the first show, since LerLivroAnexo and GravarAnexo take the owner and
// holding from PropNumero and ExpMarca.
void fLivroAnexo::PreencherCabecalho(const JanelasDoLivro::CabecalhoLivro& c)
{
    const std::pair<QLineEdit*, QString> caixas[] = {
        {PropNumero, c.PropNumero},   {PropNome, c.PropNome},       {PropContribuinte, c.PropContribuinte},
        {ExpMarca, c.ExpMarca},       {ExpDesignacao, c.ExpDesignacao}, {ExpLocProducao, c.ExpLocProducao},
        {LivroNumero, c.LivroNumero}, {LivroAnexo, c.LivroAnexo},   {DtAbertura, c.DtAbertura}};
    for (const auto& [caixa, texto] : caixas) {
        caixa->setText(texto);
        caixa->setCursorPosition(0);  // a long text shows its start
    }
}

// History mode comes from the window title, so the caller chooses it through the title.
bool fLivroAnexo::Historico() const
{
    return windowTitle().contains(QStringLiteral("(com Histórico)"));
}

int fLivroAnexo::coluna(const QString& chave) const
{
    return flex_->ColIndex(chave);
}

bool fLivroAnexo::linhaHistorico(int row) const
{
    // Auricular's fore colour is set at load for history rows only, so it identifies them.
    return flex_->CellForeColor(row, coluna(QStringLiteral("Auricular"))) == corHistorico();
}

// --- life of the window ----------------------------------------------------------

bool fLivroAnexo::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        LimitarTamanho();
    return QDialog::event(e);
}

void fLivroAnexo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A later show, or a show while a load is running, does not reload.
    if (!PrimeiraVez || carregando_)
        return;
    // Set before the queued call, so done already refuses to close in between.
    carregando_ = true;
    // Once shown, so that the window paints while it loads.
    QMetaObject::invokeMethod(this, &fLivroAnexo::primeiraActivacao, Qt::QueuedConnection);
}

void fLivroAnexo::primeiraActivacao()
{
    // Paints the window once before the busy load begins.
    repaint();
    {
        CursorOcupado ocupado;
        // Four digits padded with zeros: year 987 would read "0987".
        AnoActual->setText(QStringLiteral("%1").arg(Relogio::Hoje().year(), 4, 10, QChar(u'0')));
        // Applies the current box states to the year box and the animal columns before the rows
        // arrive.
        anoActualClicado();
        mostrarClicado();
        FormatarGrelha();
        LerLivroAnexo();
    }
    // Starts on the first data row, column 1, only when something was loaded.
    if (flex_->Rows() > LinhasFixas)
        Grelha->setCurrentCell(LinhasFixas, 1);
    PrimeiraVez = false;
}

void fLivroAnexo::LimitarTamanho()
{
    ui::LimitarTamanho(this, 7245, 4320);
}

void fLivroAnexo::done(int resultado)
{
    // Rows still coming in: the close waits for the user to try again.
    if (carregando_)
        return;
    // Yes saves and closes only if the save succeeded. No closes without saving. Cancel keeps the
    // window open.
    if (DadosAlterados) {
        const msg::Answer r = msg::MsgBox(
            QStringLiteral("Os dados foram alterados...\r\n\r\nPretende efectuar a sua gravação?"),
            msg::YesNoCancel | msg::Question | msg::DefaultButton1, QStringLiteral("Alteração de Dados"));
        if (r == msg::Answer::Cancel || (r == msg::Answer::Yes && !GravarAnexo()))
            return;
    }
    // The placement is stored only on a real close.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

void fLivroAnexo::ActivarBotoes(bool activar)
{
    bSair->setEnabled(activar);
    bGravar->setEnabled(activar);
}

// --- the grid ----------------------------------------------------------------------

void fLivroAnexo::FormatarGrelha()
{
    // Drops every data row as well as rebuilding headings, which is why LerLivroAnexo calls it
    // before adding rows.
    flex_->setRedraw(false);
    flex_->setFixedRows(LinhasFixas);
    flex_->setRows(LinhasFixas);
    flex_->setCols(NumeroColunas);
    // Columns are numbered in call order: 0 to 5 descriptive, then one per annex field from 6.
    int c = 0;
    auto cabecalho = [&](const QString& chave, const QString& cima, const QString& baixo) {
        flex_->setColKey(c, chave);
        flex_->setTextMatrix(0, c, cima);
        flex_->setTextMatrix(1, c, baixo);
        flex_->setColHidden(c, false);
        flex_->setColAlignment(c, grid::AlinhaGeral);
        flex_->setColDataType(c, 0);
        ++c;
    };
    for (const ColunaAnexo& d : colunasDescritivas)
        cabecalho(QString::fromLatin1(d.chave), QString::fromUtf8(d.cima), QString::fromUtf8(d.baixo));
    const QStringList& campos = LinhasAnexo::Campos();
    for (int i = 0; i < campos.size(); ++i) {
        // The heading groups follow faixasAnuais and antesDeEditar's sex rule: the first two
        // fields are male premiums, the next ten are cows, the rest are allowances.
        const QString cima = i < 2 ? QStringLiteral("Prémios de Bovinos Machos")
                             : i < 12 ? QStringLiteral("Prémios de Vacas Aleitantes")
                                      : QStringLiteral("Indemnizações Compensatórias");
        const QString baixo = i == 0 ? QStringLiteral("1ª Classe") : i == 1 ? QStringLiteral("2ª Classe") : QStringLiteral("Ano");
        cabecalho(campos[i], cima, baixo);
    }
    flex_->setHeadingRowHeight(0, 500);
    // Each annex column keeps its own "Ano" under the group's heading.
    flex_->setMergeRow(1, false);
    // Each width is the sample text's width plus a margin of 100, rounded.
    auto largura = [this](const char* texto) { return int(std::lround(flex_->LarguraTexto(QString::fromUtf8(texto)) + 100)); };
    flex_->setColWidth(0, largura("Sequência"));
    flex_->setColWidth(1, largura("MM123456789000"));
    flex_->setColWidth(2, largura("00-00-00000"));
    flex_->setColWidth(3, largura("Sexo"));
    flex_->setColWidth(4, largura("CRUZADO DE CARNE"));
    flex_->setColWidth(5, largura("MM123456789000"));
    for (int i = primeiraAnual; i < NumeroColunas; ++i)
        flex_->setColWidth(i, largura("2ª Classe"));
    flex_->setFixedAlignment(grid::AlinhaCentro);
    flex_->setWordWrap(true);
    flex_->setColAlignment(2, grid::AlinhaCentro);
    flex_->setColAlignment(3, grid::AlinhaCentro);
    flex_->setColAlignment(5, grid::AlinhaEsquerda);
    // Clears every heading fore colour; PaginarGrelha later colours only the page heading.
    flex_->setHeadingForeColors([](int, int) { return QColor(); });
    Grelha->setFrozenCols(1);
    ColorirColunas();
    flex_->setRedraw(true);
}

void fLivroAnexo::ColorirColunas()
{
    // Colours every data row's year cells.
    colorirAnos(LinhasFixas, flex_->Rows() - 1);
}

void fLivroAnexo::colorirAnos(int row1, int row2)
{
    // Located by key so the colouring lands right whether or not the page column sits at position
    // 0.
    const int primeira = coluna(LinhasAnexo::Campos().front());
    for (const FaixaAnual& f : faixasAnuais)
        flex_->setCellsBackColor(row1, primeira + f.primeiro, row2, primeira + f.ultimo, f.fundo);
}

void fLivroAnexo::mostrarFita(bool mostrar)
{
    // The bar takes the row below the grid that these boxes occupy, so they hide while it shows.
    for (QWidget* w : std::initializer_list<QWidget*>{cMostrar, cPaginar, cAnoActual, AnoActual})
        w->setVisible(!mostrar);
    Mod_Geral::ColocarNoPainel(Fita, Estado, pImpressora, QFrame::Sunken, mostrar);
}

void fLivroAnexo::LerLivroAnexo()
{
    const QString exploracao = ExpMarca->text();
    const qint32 proprietario = numeroDoTexto(PropNumero->text());
    // processEvents in the loop lets user input in during the load, and this flag keeps done from
    // closing meanwhile.
    carregando_ = true;
    FormatarGrelha();
    ActivarBotoes(false);
    std::vector<LinhasAnexo::Linha> linhas;
    try {
        // On error the message shows, linhas stays empty and the window ends with "Registos: 0".
        linhas = LinhasAnexo::Ler(proprietario, exploracao, Historico());
    } catch (const db::Error& e) {
        msg::MsgBox(QStringLiteral("Ocorreu o erro: %1\r\n%2").arg(e.number()).arg(e.description()),
                    msg::OKOnly | msg::Exclamation, QStringLiteral("Livro Anexo"));
    }
    const int n = int(linhas.size());
    if (n > 0) {
        flex_->setRedraw(false);
        Fita->setRange(0, n);
        Fita->setValue(0);
        mostrarFita(true);
        const QPixmap eliminada = ImagensLivro::LinhaEliminada();
        const QColor historico = corHistorico();
        int contador = 0;
        QElapsedTimer mostradas;
        mostradas.start();
        QElapsedTimer progresso;  // started at the first showing
        QVariantList valores;
        valores.reserve(NumeroColunas);
        for (int i = 0; i < n; ++i) {
            const LinhasAnexo::Linha& l = linhas[std::size_t(i)];
            valores.clear();
            // The value order must follow the column order: Sequencia, the five animal columns,
            // then one value per year.
            valores << QString::number(l.linha) << l.auricular << l.nascimento << l.sexo << l.raca << l.auricularMae;
            for (qint32 ano : l.anos)
                valores << LinhasAnexo::Ano(ano);
            flex_->AddItem(valores);
            const int row = flex_->Rows() - 1;
            // Colouring the whole row sets the mark linhaHistorico and antesDeEditar read later.
            if (l.historico)
                flex_->setCellsForeColor(row, 0, row, flex_->Cols() - 1, historico);
            if (l.eliminada) {
                // Column 0 carries the deleted-line picture instead of a strikethrough.
                flex_->setCellsFontStrikethru(row, 1, row, flex_->Cols() - 1, true);
                flex_->setCellPicture(row, 0, eliminada);
                flex_->setCellPictureAlignment(row, 0, 1);
            }
            // Each new row gets the year backgrounds, since FormatarGrelha coloured only the rows
            // present then.
            colorirAnos(row, row);
            // With 1000 rows, events are pumped 20 times.
            if (++contador == linhasPorYield) {
                // The progress as it stands when the window can show it, a
                // few times a second: each showing paints the status bar.
                if (!progresso.isValid() || progresso.elapsed() >= msPorProgresso) {
                    Fita->setValue(i + 1);
                    // The percentage counts the rows before this one: i = 49 of n = 200 shows 24.5
                    // with three decimals in the user's locale.
                    pRegistos->setText(QStringLiteral("A ler: ") + QLocale().toString(100.0 * i / n, 'f', 3) + u'%');
                    progresso.start();
                }
                // The rows shown now and then only: each showing lays the
                // whole grid out again.
                if (mostradas.elapsed() >= msPorPintura) {
                    // Switching redraw on and straight off paints the rows added so far without
                    // leaving redraw on.
                    flex_->setRedraw(true);
                    flex_->setRedraw(false);
                    mostradas.restart();
                }
                QApplication::processEvents();
                contador = 0;
            }
        }
        flex_->setRedraw(true);
        mostrarFita(false);
    }
    // The count includes history and deleted rows.
    pRegistos->setText(QStringLiteral("Registos: %1").arg(n));
    Fita->setValue(0);
    Fita->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{cMostrar, cPaginar, cAnoActual, AnoActual})
        w->show();
    ActivarBotoes(true);
    // Clearing the flag lets done close the window again.
    carregando_ = false;
    QApplication::processEvents();
}

// Off: the page column is moved last and then cut off by shrinking the column count. On: the
// column is created at the end when missing, then moved to 0.
void fLivroAnexo::PaginarGrelha(bool paginar)
{
    int cPagina = coluna(chavePagina);
    if (!paginar) {
        if (cPagina < 0)
            return;
        flex_->setColPosition(cPagina, flex_->Cols() - 1);
        flex_->setCols(flex_->Cols() - 1);
        Grelha->setFrozenCols(1);
        return;
    }
    // Pages are numbered by row position: with n = 10, rows 1–10 are page 1 and rows 11–20 are
    // page 2. An n of 0 or less leaves every row on page 1.
    const int n = clsLivroExistencias::AnimaisPorPagina();
    if (cPagina < 0) {
        cPagina = flex_->Cols();
        flex_->setCols(cPagina + 1);
        flex_->setColKey(cPagina, chavePagina);
        flex_->setTextMatrix(0, cPagina, QStringLiteral("Pág"));
        flex_->setTextMatrix(1, cPagina, QStringLiteral("Pág"));
    }
    flex_->setColPosition(cPagina, 0);
    flex_->setHeadingForeColors([this](int, int c) { return flex_->ColKey(c) == chavePagina ? azulPagina : QColor(); });
    // The page column and Sequencia both stay frozen.
    Grelha->setFrozenCols(2);
    flex_->setColWidth(0, 150);
    int pagina = 1;
    int conta = 0;
    for (int r = LinhasFixas; r < flex_->Rows(); ++r) {
        flex_->setTextMatrix(r, 0, QString::number(pagina));
        if (++conta == n) {
            conta = 0;
            ++pagina;
        }
    }
    flex_->setCellsForeColor(LinhasFixas, 0, flex_->Rows() - 1, 0, azulPagina);
    flex_->AutoSize(0, 0);
}

// --- commands ----------------------------------------------------------------------

void fLivroAnexo::paginarClicado()
{
    CursorOcupado ocupado;
    PaginarGrelha(cPaginar->isChecked());
    // Page printing needs the page column, so it follows the box.
    bImprimePagina->setEnabled(cPaginar->isChecked());
}

void fLivroAnexo::mostrarClicado()
{
    const bool mostrar = cMostrar->isChecked();
    for (const char* chave : colunasDoAnimal)
        flex_->setColHidden(coluna(QString::fromLatin1(chave)), !mostrar);
    // Searching is offered only while the animal columns show.
    bProcurar->setEnabled(mostrar);
}

void fLivroAnexo::anoActualClicado()
{
    const bool ligado = cAnoActual->isChecked();
    AnoActual->setEnabled(ligado);
    if (ligado) {
        // The colours change only when the box is turned on.
        QPalette p = AnoActual->palette();
        p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
        p.setColor(QPalette::Text, QColor(255, 255, 0));
        AnoActual->setPalette(p);
    }
}

void fLivroAnexo::imprimirPagina()
{
    // The page runs from the first row showing the current row's page number to the row before the
    // first row of the next page. The Sequencia values at those two ends bound the printout.
    const int cPagina = coluna(chavePagina);
    const int cSequencia = coluna(QStringLiteral("Sequencia"));
    const int row = Grelha->Row();
    if (cPagina < 0 || row < LinhasFixas)
        return;
    const QString pagina = flex_->TextMatrix(row, cPagina);
    // Page "3" gives "4". On the last page nothing matches, so proxima stays at the row count and
    // the range ends at the last row.
    const QString seguinte = QString::number(numeroDoTexto(pagina) + 1);
    int primeira = -1;
    for (int r = LinhasFixas; r < flex_->Rows() && primeira < 0; ++r)
        if (flex_->TextMatrix(r, cPagina) == pagina)
            primeira = r;
    if (primeira < 0)
        return;
    int proxima = flex_->Rows();
    for (int r = primeira; r < flex_->Rows(); ++r)
        if (flex_->TextMatrix(r, cPagina) == seguinte) {
            proxima = r;
            break;
        }
    const qint32 nPrimeiro = numeroDoTexto(flex_->TextMatrix(primeira, cSequencia));
    const qint32 nUltimo = numeroDoTexto(flex_->TextMatrix(proxima - 1, cSequencia));
    // Printing is skipped silently when either end has no positive sequence number.
    if (nPrimeiro <= 0 || nUltimo <= 0)
        return;
    clsLivroExistencias livro;
    livro.Proprietario = numeroDoTexto(PropNumero->text());
    livro.Exploracao = ExpMarca->text();
    livro.Historico = Historico();
    try {
        livro.ImprimirPaginaAnexo(int(numeroDoTexto(pagina)), nPrimeiro, nUltimo);
    } catch (const db::Error& e) {
        msg::MsgBox(QStringLiteral("Ocorreu o erro: %1\r\n%2").arg(e.number()).arg(e.description()),
                    msg::OKOnly | msg::Exclamation, QStringLiteral("Imprimir Página"));
    }
}

void fLivroAnexo::procurar()
{
    const int row = Grelha->Row();
    const int col = Grelha->Col();
    // A search needs a data cell outside the frozen columns; anything else beeps.
    if (row < LinhasFixas || col < Grelha->FrozenCols()) {
        msg::Beep();
        return;
    }
    BuscaGrelhaFlex grelha(Grelha);
    fLivro1Busca busca(this);
    busca.cGrelha = &grelha;
    busca.nColuna = col;
    // The column's name is taken from the lower heading row.
    busca.sColuna = flex_->TextMatrix(LinhasFixas - 1, col);
    busca.LinhaStart = LinhasFixas;
    busca.exec();
}

// --- editing and saving ------------------------------------------------------------

void fLivroAnexo::antesDeEditar(int row, int col, bool& cancelar)
{
    const int primeira = coluna(LinhasAnexo::Campos().front());
    const int i = col - primeira;
    // Editing is allowed only in non-history data rows inside the year columns.
    if (row < LinhasFixas || flex_->CellForeColor(row, col) == corHistorico() || primeira < 0 || i < 0
        || i >= LinhasAnexo::NumeroAnos) {
        cancelar = true;
        return;
    }
    // The first two years need sex M, the rest F, compared in upper case: a cow's "f" in the fifth
    // year column passes.
    const QString exigido = i < 2 ? QStringLiteral("M") : QStringLiteral("F");
    cancelar = flex_->TextMatrix(row, coluna(QStringLiteral("Sexo"))).toUpper() != exigido;
}

QString fLivroAnexo::textoInicial(int row, int col) const
{
    // When the option is on and the cell reads as 0 (empty included), the editor opens on the year
    // box's text. The null return otherwise leaves the cell's own text.
    if (cAnoActual->isChecked() && Numeros::LerNumero(flex_->TextMatrix(row, col)) == 0)
        return AnoActual->text();
    return QString();
}

void fLivroAnexo::validarEdicao(int, int, QString& texto, bool& cancelar)
{
    // A 0 or unreadable year empties the cell; any other value must lie between 1900 and 9999, so
    // "1899" is rejected.
    const double ano = Numeros::LerNumero(texto);
    if (ano == 0)
        texto.clear();
    else if (ano < 1900 || ano > 9999)
        cancelar = true;
}

void fLivroAnexo::gravarClicado()
{
    // The result of GravarAnexo is not needed here: a failure has already been reported.
    if (msg::MsgBox(QStringLiteral("Confirma a gravação dos dados?"), msg::YesNo | msg::Question | msg::DefaultButton1,
                    tituloGravacao)
        == msg::Answer::Yes)
        GravarAnexo();
}

bool fLivroAnexo::GravarAnexo()
{
    const qint32 proprietario = numeroDoTexto(PropNumero->text());
    const QString exploracao = ExpMarca->text();
    const int cSequencia = coluna(QStringLiteral("Sequencia"));
    const int primeira = coluna(LinhasAnexo::Campos().front());
    std::vector<GravacaoAnexo::Linha> linhas;
    // History rows are collected too; Gravar skips them but counts them in the progress.
    for (int r = LinhasFixas; r < flex_->Rows(); ++r) {
        GravacaoAnexo::Linha l;
        l.linha = numeroDoTexto(flex_->TextMatrix(r, cSequencia));
        l.historico = linhaHistorico(r);
        for (int i = 0; i < LinhasAnexo::NumeroAnos; ++i) {
            l.anos[std::size_t(i)] = flex_->TextMatrix(r, primeira + i);
            // True only for cells edited since the last successful save.
            l.editados[std::size_t(i)] = flex_->CellData(r, primeira + i).toBool();
        }
        linhas.push_back(std::move(l));
    }
    Fita->setRange(0, int(linhas.size()));
    Fita->setValue(0);
    mostrarFita(true);
    bool gravado = true;
    try {
        // Gravar reports each line done, which moves the bar.
        GravacaoAnexo::Gravar(Arranque::DBase().connection(), proprietario, exploracao, linhas, Relogio::Hoje(),
                              [this](int feitas) { Fita->setValue(feitas); });
    } catch (const db::Error& e) {
        gravado = false;
        msg::MsgBox(QStringLiteral("Ocorreu o erro: %1\r\n%2").arg(e.number()).arg(e.description()),
                    msg::OKOnly | msg::Exclamation, tituloGravacao);
    }
    mostrarFita(false);
    Fita->setValue(0);
    if (!gravado)
        return false;
    // Saved: what the user typed is stored now, and a later save leaves
    // those years to whoever changes them next.
    for (int r = LinhasFixas; r < flex_->Rows(); ++r)
        for (int i = 0; i < LinhasAnexo::NumeroAnos; ++i)
            flex_->setCellData(r, primeira + i, QVariant());
    DadosAlterados = false;
    return true;
}

void fLivroAnexo::DicaCelula(int row, int col)
{
    // The tooltip is left untouched for heading rows, the first data row, column 0 and positions
    // outside the grid.
    if (row < LinhasFixas + 1 || col < 1 || row >= flex_->Rows() || col >= flex_->Cols())
        return;
    const QString texto = flex_->TextMatrix(row, col);
    // The text shows as a tooltip only when it is wider than its column; otherwise the tooltip is
    // cleared.
    Grelha->setToolTip(flex_->LarguraTexto(texto) > flex_->ColWidth(col) ? texto : QString());
}

// --- mouse, layout -------------------------------------------------------------

bool fLivroAnexo::eventFilter(QObject* objecto, QEvent* e)
{
    if (objecto == pConfImpressora && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // The panel looks pressed while the printer setup is open, and the event is consumed.
        pConfImpressora->setFrameShadow(QFrame::Sunken);
        QApplication::processEvents();
        Mod_Impressora::ConfigurarImpressora(this, Mod_Impressora::PD_PRINTSETUP);
        pImpressora->setText(Mod_Impressora::DescricaoImpressora(true, true, false, false));
        pConfImpressora->setFrameShadow(QFrame::Raised);
        return true;
    }
    if (objecto == AnoActual && e->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(AnoActual, &QLineEdit::selectAll, Qt::QueuedConnection);
    if (objecto == Grelha->viewport() && e->type() == QEvent::MouseMove) {
        const QModelIndex i = Grelha->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        if (i.isValid())
            DicaCelula(i.row() + LinhasFixas, i.column());
    }
    return QDialog::eventFilter(objecto, e);
}

void fLivroAnexo::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    dispor();
}

void fLivroAnexo::dispor()
{
    // Layout runs from the status bar upward. The grid keeps 1000 twips below it for the check
    // boxes and buttons, which are placed from the grid's bottom edge.
    const int W = width();
    const int H = height() - Estado->sizeHint().height();
    Estado->setGeometry(0, H, W, Estado->sizeHint().height());
    const int m = Twips::px(135);
    const int topo = Picture2->y() + Picture2->height() + Twips::px(45);
    Grelha->setGeometry(m, topo, std::max(0, W - 2 * m), std::max(0, height() - topo - Twips::px(1000)));
    const int fundo = Grelha->y() + Grelha->height();
    bSair->move(W - m - bSair->width(), fundo + Twips::px(265));
    bGravar->move(bSair->x() - Twips::px(35) - bGravar->width(), bSair->y());
    Fita->setGeometry(m, fundo + Twips::px(25), Grelha->width(), Fita->height());
    bImprimePagina->move(m, bGravar->y());
    bProcurar->move(bImprimePagina->x() + bImprimePagina->width() + Twips::px(35), bImprimePagina->y());
    cPaginar->move(m, fundo + Twips::px(25));
    cMostrar->move(cPaginar->x() + cPaginar->width() + Twips::px(25), cPaginar->y());
    cAnoActual->move(cMostrar->x() + cMostrar->width() + Twips::px(25), cMostrar->y());
    AnoActual->move(cAnoActual->x() + cAnoActual->width() + Twips::px(15),
                    cAnoActual->y() + cAnoActual->height() / 2 - AnoActual->height() / 2);
    // Raised so they stay above the widgets laid over the same row.
    AnoActual->raise();
    bGravar->raise();
    // A resize during a load or save puts the bar back into its panel.
    if (Fita->isVisible())
        Mod_Geral::ColocarNoPainel(Fita, Estado, pImpressora, QFrame::Sunken, true);
}
