/*
 * Builds a tabbed browser from a list of Separador definitions: one tab, frame, grid, count panel
 * and hidden filter builder per definition. These are kept in seps_ in tab order, so every per-tab
 * accessor takes the same index. Subclasses construct the window and then call Abrir, which loads
 * each grid without a condition. Carregar swaps in a freshly loaded model. Filtrar and
 * AplicarFiltro record a condition and reload; Consultar opens the current row's document and
 * reloads the grid after it.
 */
#include "documents/consulta/JanelaConsultaGuias.h"

#include "controls/printouts/Mod_Impressora.h"
#include "controls/printouts/clsImprimirFlexGrid.h"
#include "core/ProgramState.h"
#include "documents/consulta/ModeloGuias.h"
#include "documents/editarguia/clsEditarGuia.h"
#include "filter/Crivador.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/print/Printer.h"
#include "ui/CursorOcupado.h"
#include "ui/ImagensBarra.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <optional>

using ui::named;

namespace {

// Keeps the image's name in the "imagem" property beside the icon, so the filter button's image
// can be switched later and the property still matches it.
QAction* botaoBarra(QToolBar* barra, const char* nome, const QString& legenda, const QString& dica,
                    const char* imagem)
{
    QAction* a = barra->addAction(ui::ImagemBarra(imagem), legenda);
    a->setObjectName(nome);
    a->setToolTip(dica);
    a->setProperty("imagem", QString(imagem));
    return a;
}

}  // namespace

// The table name goes straight into the statement text. Numero is written as an integer, so a row
// with 12 and "Nome" gives "12|Nome"; rows come sorted by name.
QStringList ListaNumeroNome(const QString& tabela)
{
    QStringList lista;
    db::Statement st(Arranque::DBase().connection(), "SELECT Numero, Nome FROM " + tabela + " ORDER BY Nome");
    while (st.step())
        lista << QString::number(st.value(0).toLongLong()) + "|" + st.value(1).toString();
    return lista;
}

JanelaConsultaGuias::JanelaConsultaGuias(const char* nome, const QString& legenda, std::vector<Separador> separadores,
                                         QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QString::fromLatin1(nome));
    setWindowTitle(legenda);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    criarBarra();
    layout->addWidget(Barra);
    Tb = named<QTabBar>(this, "Tb");
    auto* corpo = new QVBoxLayout;
    // Margins of 120 twips, converted to pixels, on the left, right and bottom only; the tab bar
    // sits directly under the toolbar.
    corpo->setContentsMargins(Twips::px(120), 0, Twips::px(120), Twips::px(120));
    corpo->setSpacing(0);
    corpo->addWidget(Tb);
    layout->addLayout(corpo, 1);
    Estado = named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    // Each definition is moved into its Estado_ in the same order as the tabs are added, so a
    // tab's index is also its index in seps_.
    for (std::size_t i = 0; i < separadores.size(); ++i) {
        Estado_ s;
        s.def = std::move(separadores[i]);
        Tb->addTab(s.def.legenda);
        s.frame = named<QFrame>(this, QStringLiteral("Fr(%1)").arg(i).toLatin1().constData());
        auto* f = new QVBoxLayout(s.frame);
        f->setContentsMargins(0, Twips::px(30), 0, 0);
        s.grelha = named<QTableView>(s.frame, s.def.grelha);
        s.grelha->setSelectionBehavior(QAbstractItemView::SelectRows);
        s.grelha->setSelectionMode(QAbstractItemView::SingleSelection);
        s.grelha->setEditTriggers(QAbstractItemView::NoEditTriggers);
        s.grelha->verticalHeader()->hide();
        s.grelha->verticalHeader()->setDefaultSectionSize(s.grelha->fontMetrics().height() + 4);
        s.grelha->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
        f->addWidget(s.grelha);
        corpo->addWidget(s.frame, 1);
        // Shows the panel text followed by 0 until the first load writes the real count.
        s.painel = new QLabel(s.def.textoPainel + "0", Estado);
        s.painel->setObjectName(QString::fromLatin1(s.def.chavePainel));
        s.painel->setFrameShape(QFrame::Panel);
        s.painel->setFrameShadow(QFrame::Sunken);
        Estado->addWidget(s.painel);
        s.crivador = named<Crivex1::Crivador>(this, s.def.crivador);
        s.crivador->hide();
        const int indice = static_cast<int>(i);
        // Only a double click on a valid cell opens a document, and Consultar reads the grid's
        // current row.
        connect(s.grelha, &QTableView::doubleClicked, this, [this, indice](const QModelIndex& index) {
            if (index.isValid())
                Consultar(indice);
        });
        seps_.push_back(std::move(s));
    }
    painelImpressora = named<QLabel>(Estado, "impressora");
    painelImpressora->setFrameShape(QFrame::Panel);
    painelImpressora->setFrameShadow(QFrame::Sunken);
    // Stretch factor 1 gives the printer panel the status bar's spare width, while the count
    // panels keep their natural size.
    Estado->addWidget(painelImpressora, 1);
    Fita = named<QProgressBar>(Estado, "Fita");
    Fita->setRange(0, 100);
    Fita->hide();
    layout->addWidget(Estado);
    connect(Tb, &QTabBar::currentChanged, this, &JanelaConsultaGuias::MudouSeparador);
    resize(Twips::px(9600), Twips::px(6000));
}

JanelaConsultaGuias::~JanelaConsultaGuias() = default;

void JanelaConsultaGuias::criarBarra()
{
    Barra = named<QToolBar>(this, "Barra");
    Barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bConsultar = botaoBarra(Barra, "bConsultar", "Consultar", "Consultar Fichas", "abrir");
    bListagem = botaoBarra(Barra, "bListagem", "Listagem", "Listagem de Registos", "imprimir");
    bConfPrn = botaoBarra(Barra, "bConfPrn", "Impressora", "Configuração da Impressora", "confimpressora");
    bFiltrar = botaoBarra(Barra, "bFiltrar", "Filtrar", "Filtrar Registos", "filtroa");
    bSair = botaoBarra(Barra, "bSair", "Sair", QString(), "sair");
    connect(bConsultar, &QAction::triggered, this, [this] { Consultar(separadorActual()); });
    connect(bListagem, &QAction::triggered, this, &JanelaConsultaGuias::EmitirListagem);
    // The panel is rewritten after the printer dialog, since the chosen printer may have changed.
    connect(bConfPrn, &QAction::triggered, this, [this] {
        Mod_Impressora::ConfigurarImpressora(this, Mod_Impressora::PD_PRINTSETUP);
        mostrarImpressora();
    });
    connect(bFiltrar, &QAction::triggered, this, [this] { Filtrar(separadorActual()); });
    connect(bSair, &QAction::triggered, this, &QDialog::reject);
}

// Restores the window's placement and shows the printer, loads every tab with no condition, and
// then shows the selected page and its filter image.
void JanelaConsultaGuias::Abrir()
{
    LugarJanela::Restaurar(this);
    mostrarImpressora();
    for (int i = 0; i < separadores(); ++i)
        Carregar(i, {});
    MudouSeparador();
}

QTableView* JanelaConsultaGuias::grelha(int s) const { return seps_.at(s).grelha; }
ModeloGuias* JanelaConsultaGuias::modelo(int s) const { return seps_.at(s).modelo; }
QLabel* JanelaConsultaGuias::painel(int s) const { return seps_.at(s).painel; }
Crivex1::Crivador* JanelaConsultaGuias::crivador(int s) const { return seps_.at(s).crivador; }
bool JanelaConsultaGuias::filtroActivo(int s) const { return seps_.at(s).activo; }
QString JanelaConsultaGuias::condicao(int s) const { return seps_.at(s).condicao; }

// Clamped to 0, so a tab bar with no current tab (index -1) still gives the first tab.
int JanelaConsultaGuias::separadorActual() const
{
    return std::max(0, Tb->currentIndex());
}

void JanelaConsultaGuias::mostrarImpressora()
{
    painelImpressora->setText(Mod_Impressora::DescricaoImpressora(true, true, true, false));
}

void JanelaConsultaGuias::MudouSeparador()
{
    QList<QWidget*> paginas;
    for (const Estado_& s : seps_)
        paginas << s.frame;
    Mod_Geral::MostrarSeparador(paginas, separadorActual());
    mostrarImagemFiltro();
}

void JanelaConsultaGuias::mostrarImagemFiltro()
{
    // "filtroa1" marks a tab whose filter is active; the property is updated along with the icon
    // so the two always match.
    const QString imagem = filtroActivo(separadorActual()) ? "filtroa1" : "filtroa";
    bFiltrar->setProperty("imagem", imagem);
    bFiltrar->setIcon(ui::ImagemBarra(imagem));
}

void JanelaConsultaGuias::Carregar(int separador, const QString& condicao)
{
    Estado_& s = seps_.at(separador);
    // The new model is built and loaded before the old one is touched, so a failing query leaves
    // the grid and its count as they were.
    auto* modelo = s.def.criarModelo(this);
    std::optional<db::Error> erro;
    {
        // The busy cursor ends with this block, before any error box is shown.
        CursorOcupado ocupado;
        try {
            modelo->Carregar(condicao);
        } catch (const db::Error& e) {
            erro = e;
        }
    }
    if (erro) {
        // A condition the engine refuses: said, and the grid as it was.
        delete modelo;
        TabelaCodigos::MostrarErro(*erro);
        return;
    }
    ModeloGuias* anterior = s.modelo;
    s.modelo = modelo;
    // The grid is pointed at the new model before the old one is deleted, so it never holds a
    // freed model.
    s.grelha->setModel(modelo);
    delete anterior;
    s.painel->setText(s.def.textoPainel + QString::number(modelo->NumRegistos()));
    // A header click sorts; a load shows the documents by number again.
    s.grelha->setSortingEnabled(false);
    s.grelha->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    s.grelha->horizontalHeader()->setSortIndicatorShown(true);
    s.grelha->horizontalHeader()->setSectionsClickable(true);
    // The handler's context is the model, so deleting the model on the next load removes this
    // connection as well. A click on the column that is already sorted ascending sorts it
    // descending; any other click sorts ascending. For example, two clicks on column 2 give
    // ascending, then descending.
    connect(s.grelha->horizontalHeader(), &QHeaderView::sectionClicked, modelo, [modelo, g = s.grelha](int col) {
        QHeaderView* h = g->horizontalHeader();
        const Qt::SortOrder ordem = h->sortIndicatorSection() == col && h->sortIndicatorOrder() == Qt::AscendingOrder
                                        ? Qt::DescendingOrder
                                        : Qt::AscendingOrder;
        h->setSortIndicator(col, ordem);
        CursorOcupado ocupado;
        modelo->sort(col, ordem);
    });
    ajustarLarguras(separador);
    mostrarImagemFiltro();
}

// The widths from the header and the first ten documents only, however
// many there are; a column is only ever widened.
void JanelaConsultaGuias::ajustarLarguras(int separador)
{
    const Estado_& s = seps_.at(separador);
    const QFontMetrics metricas(font());
    const int margem = Twips::px(100);
    // text() treats row 0 as the header, so r runs from 0 to linhas inclusive: with 3 documents
    // that is the header and rows 1 to 3.
    const int linhas = std::min(10, s.modelo->NumRegistos());
    for (int c = 0; c < s.modelo->columns(); ++c) {
        int largura = s.grelha->columnWidth(c);
        for (int r = 0; r <= linhas; ++r) {
            const QString texto = s.modelo->text(r, c);
            largura = std::max(largura, metricas.horizontalAdvance(texto) + margem);
        }
        s.grelha->setColumnWidth(c, largura);
        // The same width is also kept on the model in twips, where columnWidthTwips reports it
        // instead of its default.
        s.modelo->setLarguraTwips(c, largura * Twips::porPixel);
    }
}

void JanelaConsultaGuias::Filtrar(int separador)
{
    Estado_& s = seps_.at(separador);
    Crivex1::FilterFields campos;
    try {
        // Reading the field list may query the database; if that fails the error is shown and the
        // filter dialog is not run.
        campos = s.def.campos();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
        return;
    }
    s.crivador->setArrayValores(campos);
    s.crivador->setOperadorJuncao(Crivex1::fltJuncao_E);
    s.crivador->setTipoFiltro(Crivex1::fltTipoFiltro);
    s.crivador->Executar();
    AplicarFiltro(separador, s.crivador->Accao(), s.crivador->Filtro());
}

void JanelaConsultaGuias::AplicarFiltro(int separador, Crivex1::modAccao accao, const QString& filtro)
{
    Estado_& s = seps_.at(separador);
    switch (accao) {
    case Crivex1::FltFiltro:
        s.activo = true;
        s.condicao = filtro;
        break;
    case Crivex1::FltLimpo:
        s.activo = false;
        s.condicao.clear();
        break;
    // Any other action, such as a cancel, keeps the previous filter and does not reload the grid.
    default:
        return;
    }
    Carregar(separador, s.condicao);
}

void JanelaConsultaGuias::Consultar(int separador)
{
    Estado_& s = seps_.at(separador);
    const QModelIndex actual = s.grelha->currentIndex();
    // Does nothing without a loaded model or without a current row inside the count.
    if (!s.modelo || !actual.isValid() || actual.row() >= s.modelo->NumRegistos())
        return;
    clsEditarGuia guia;
    guia.TipoGuia = s.def.tipoGuia;
    guia.NumeroGuia = s.modelo->numero(actual.row());
    guia.Editar(this);
    // The grid is read again once the editor returns, keeping the tab's condition while its filter
    // is active.
    Carregar(separador, s.activo ? s.condicao : QString());
}

void JanelaConsultaGuias::EmitirListagem()
{
    const Estado_& s = seps_.at(separadorActual());
    clsImprimirFlexGrid cLista;
    cLista.setGrelha(s.modelo);
    cLista.setOrdenacao(QString());
    cLista.setObs1(QString());
    cLista.setTitulo(s.def.tituloListagem);
    // On each progress report the bar is placed in the status bar and set to the percentage,
    // truncated to a whole number. After Executar returns, the bar is taken out again.
    connect(&cLista, &clsImprimirFlexGrid::Percentagem, this, [this](double percentagem) {
        Mod_Geral::ColocarNoPainel(Fita, Estado, painelImpressora, QFrame::Sunken, true);
        Fita->setValue(static_cast<int>(percentagem));
    });
    cLista.Executar(prn::currentPrinter().Orientation(), false);
    Mod_Geral::ColocarNoPainel(Fita, Estado, painelImpressora, QFrame::Sunken, false);
}

void JanelaConsultaGuias::done(int resultado)
{
    // The window's placement is saved on every close that goes through done, including Sair's
    // reject.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
