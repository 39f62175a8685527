/*
 * Runs the pen transfer window. The animals of the chosen owner, holding and pen are read through
 * TransferenciaParques into the left grid, which is grelha0_ shown by Grelha0. A move copies an
 * ear tag into the right grid, grelha1_ shown by Grelha1, with the pen from Parque1 and the date
 * from DtEntradaParque, and removes the left row; a move back re-reads the animal. proprietario_
 * and exploracao_ hold the location of the last load, and the pen list, risk checks, restores and
 * the save all use them rather than the combos. A draggable frame between the grids sets their
 * widths, and its position is kept in the settings.
 */
#include "herd/parks/fTransfParque.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/combo/ModeloCodigos.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "data/lookups/Mod_Data_Consanguinidade.h"
#include "data/lookups/Relogio.h"
#include "documents/guias253/ModeloGrelhaGuia253.h"
#include "herd/ErroGravacao.h"
#include "herd/parks/GrelhaParques.h"
#include "herd/parks/TransferenciaParques.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "masters/pens/clsFicParques.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/SeletorData.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using ui::named;

namespace {

// Width of the splitter frame in pixels; the right grid starts this far past its left edge, and
// its buttons are 8 pixels narrower.
constexpr int larguraBarra = 36;
// How close, in window pixels, a drag may bring the splitter's centre to either side of the
// window.
constexpr int margemCursor = 50;
// Settings section and key for the splitter position, written by LargarBarra as its left times 15
// and read back divided by 15 in the constructor.
const QString seccaoBarra = QStringLiteral("Tamanhos");
const QString chaveBarra = QStringLiteral("pBarraTransPq");

// Grids changed row by row show the result in one go.
class SemRedesenho {
public:
    // Redraw goes off on construction and back on in the destructor, however the scope is left.
    explicit SemRedesenho(std::initializer_list<FlexGrid*> grelhas) : grelhas_(grelhas)
    {
        for (FlexGrid* g : grelhas_)
            g->setRedraw(false);
    }
    ~SemRedesenho()
    {
        for (FlexGrid* g : grelhas_)
            g->setRedraw(true);
    }
    // Not copyable, so no copy can turn redraw back on a second time.
    SemRedesenho(const SemRedesenho&) = delete;
    SemRedesenho& operator=(const SemRedesenho&) = delete;

private:
    std::vector<FlexGrid*> grelhas_;
};

// Sets the column count to the definition's length. Each pair's first text becomes the header in
// row 0, read as UTF-8 for the accented names. Its second becomes the column key that ColIndex
// looks up.
void colunas(FlexGrid* g, const QList<std::pair<const char*, const char*>>& definicao)
{
    g->setCols(static_cast<int>(definicao.size()));
    for (int c = 0; c < definicao.size(); ++c) {
        g->setTextMatrix(0, c, QString::fromUtf8(definicao[c].first));
        g->setColKey(c, QString::fromLatin1(definicao[c].second));
    }
    g->setFixedAlignment(grid::AlinhaCentro);
}

// Attaches the model to its view; both grids sort by a click on a header and let columns be
// dragged.
void prepararVista(GrelhaFlex* vista, FlexGrid* g)
{
    vista->setModel(g);
    vista->verticalHeader()->hide();
    vista->setOrdenarPeloCabecalho(true);
    vista->setColunasMoveis(true);
}

// Adds a sunken label that shares the status bar's width; its object name is how
// ActualizarContadores and the progress bar find it later.
QLabel* painel(QStatusBar* barra, const char* chave, const QString& texto)
{
    auto* p = named<QLabel>(barra, chave, texto);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    barra->addWidget(p, 1);
    return p;
}

// Replaces the combo's rows with the query's result; a db::Error from the query passes to the
// caller.
void encherCombo(ComboBase* combo, const QString& sql, const QVariantList& valores)
{
    combo->setmRecordSet(ModeloCodigos::daConsulta(Arranque::DBase().connection(), sql, valores));
}

}  // namespace

fTransfParque::fTransfParque(QWidget* parent) : QDialog(parent)
{
    setObjectName("fTransfParque");
    setWindowTitle("Transferências entre Parques");

    Frame1 = named<QGroupBox>(this, "Frame1", "Localização Actual:");
    Proprietario = named<ComboNum>(Frame1, "Proprietario");
    Proprietario->setmCampoNumero("Numero");
    Proprietario->setmCampoLista("Nome");
    Exploracao = named<ComboText>(Frame1, "Exploracao");
    Exploracao->setmCampoCodigo("Exploracao");
    Exploracao->setmCampoLista("Designacao");
    Parque = named<ComboNum>(Frame1, "Parque");
    Parque->setmCampoNumero("Numero");
    Parque->setmCampoLista("Designacao");
    bProprietarios = named<QToolButton>(Frame1, "bProprietarios");
    bExploracoes = named<QToolButton>(Frame1, "bExploracoes");
    bParques = named<QToolButton>(Frame1, "bParques");
    for (QToolButton* b : {bProprietarios, bExploracoes, bParques})
        b->setText("...");
    chkActivos = named<QCheckBox>(Frame1, "chkActivos", "Mostrar todos os animais (activos e inactivos)");
    auto* local = new QGridLayout(Frame1);
    local->addWidget(new QLabel("Proprietário:", Frame1), 0, 0);
    local->addWidget(Proprietario, 0, 1);
    local->addWidget(bProprietarios, 0, 2);
    local->addWidget(new QLabel("Exploração:", Frame1), 1, 0);
    local->addWidget(Exploracao, 1, 1);
    local->addWidget(bExploracoes, 1, 2);
    local->addWidget(new QLabel("Parque:", Frame1), 2, 0);
    local->addWidget(Parque, 2, 1);
    local->addWidget(bParques, 2, 2);
    local->addWidget(chkActivos, 3, 1);
    local->setColumnStretch(1, 1);

    montarGrelhas();

    Parque1 = named<ComboNum>(this, "Parque1");
    Parque1->setmCampoNumero("Numero");
    Parque1->setmCampoLista("Designacao");
    DtEntradaParque = ui::SeletorData(this, "DtEntradaParque");
    Label8 = named<QLabel>(this, "Label8");
    bGravar = named<QPushButton>(this, "bGravar", "&Gravar");
    bSair = named<QPushButton>(this, "bSair", "&Sair");
    auto* destino = new QGridLayout;
    destino->addWidget(new QLabel("Passar Animais para o Parque:", this), 0, 0);
    destino->addWidget(Parque1, 0, 1);
    destino->addWidget(new QLabel("Data de Entrada no Parque:", this), 1, 0);
    destino->addWidget(DtEntradaParque, 1, 1, Qt::AlignLeft);
    destino->addWidget(Label8, 2, 0, 1, 2);
    destino->setColumnStretch(1, 1);
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(bGravar);
    botoes->addWidget(bSair);
    auto* baixo = new QHBoxLayout;
    baixo->addLayout(destino, 1);
    baixo->addLayout(botoes);

    Estado = named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    // Two equal panels: registos counts the left grid's rows and transferidos the right grid's.
    painel(Estado, "registos", "Registos: 0");
    painel(Estado, "transferidos", "Transferidos: 0");
    // Stays hidden until a load has rows; CarregarAnimais lays it over the registos panel while
    // the left grid fills.
    Fita = named<QProgressBar>(this, "Fita");
    Fita->setRange(0, 100);
    Fita->hide();

    auto* tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(6, 6, 6, 0);
    tudo->addWidget(Frame1);
    tudo->addWidget(area, 1);
    tudo->addLayout(baixo);
    tudo->addWidget(Estado);

    // Opening, in its order.
    resize(760, 520);
    // The area has no real size yet, so the splitter position set below is only clamped by
    // DisporGrelhas when the area is first resized.
    LugarJanela::Restaurar(this);
    LugarJanela::GravarAoFechar(this);
    const int guardada = LerSetting(seccaoBarra, chaveBarra, QString()).toInt();
    // A missing value, or one of 0 or less, puts the splitter at 300; a stored 6000 gives 6000 /
    // 15 = 400.
    pBarra->move(guardada > 0 ? guardada / 15 : 300, 0);
    DtEntradaParque->setDate(Relogio::Hoje());
    // Runs while proprietario_ is 0 and exploracao_ is empty, so Grelha1 starts with the pen list
    // of that empty location.
    formatarGrelhas();
    ProprietarioExploracao::CarregarProprietarios(Proprietario);
    Label8->setText(Mod_Data::GeracoesConsanguinidade() > 0 ? "Verificação de Consanguinidade (Activada)"
                                                             : "Verificação de Consanguinidade (Desactivada)");
    ligar();
    ui::LimitarTamanho(this, 8850, 4560, ui::LimiteMaximo::Ecra);
}

fTransfParque::~fTransfParque() = default;

// Creates the grid area, both models and views, and the splitter with its four move buttons;
// DisporGrelhas positions them when the area's resize reaches eventFilter.
void fTransfParque::montarGrelhas()
{
    area = named<QWidget>(this, "area");
    area->installEventFilter(this);
    grelha0_ = new FlexGrid(this);
    grelha1_ = new FlexGrid(this);
    named<QLabel>(area, "lExistentes", "Animais Existentes:")->move(0, 0);
    lTransferidos = named<QLabel>(area, "lTransferidos", "Animais Transferidos:");
    Grelha0 = named<GrelhaFlex>(area, "Grelha0");
    prepararVista(Grelha0, grelha0_);
    Grelha0->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grelha1 = named<GrelhaParques>(area, "Grelha1");
    prepararVista(Grelha1, grelha1_);
    // Only the right grid is editable, and BeforeEdit in ligar narrows that to its Parque column.
    Grelha1->setEditavel(true);
    Grelha1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grelha1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pBarra = named<QFrame>(area, "pBarra");
    pBarra->setFrameShape(QFrame::StyledPanel);
    pBarra->setAutoFillBackground(true);
    pBarra->setCursor(Qt::SplitHCursor);
    // The splitter's mouse events go to eventFilter, which drives the drag.
    pBarra->installEventFilter(this);
    Passa0 = named<QPushButton>(pBarra, "Passa0", "<");
    PassaSel0 = named<QPushButton>(pBarra, "PassaSel0", "<<");
    PassaSel1 = named<QPushButton>(pBarra, "PassaSel1", ">>");
    Passa1 = named<QPushButton>(pBarra, "Passa1", ">");
    for (QPushButton* b : {Passa0, PassaSel0, PassaSel1, Passa1}) {
        b->setFixedSize(larguraBarra - 8, 24);
        // The buttons take the arrow cursor, so the split cursor shows only on the splitter's bare
        // frame.
        b->setCursor(Qt::ArrowCursor);
    }
}

// Resets both grids to their header row, which drops every loaded row and every pending transfer.
// Then it lays out the columns and gives Grelha1 the pens of proprietario_ and exploracao_;
// ListaDeParques may throw a db::Error.
void fTransfParque::formatarGrelhas()
{
    grelha0_->setRows(1);
    colunas(grelha0_, {{"Auricular", "Auricular"},
                       {"Num.Casa", "NumCasa"},
                       {"Dt.Nascimento", "DtNascimento"},
                       {"Sexo", "Sexo"},
                       {"Raça", "Raca"},
                       {"Parque", "Parque"},
                       {"Situação", "Situacao"},
                       {"nParque", "nParque"}});
    grelha0_->setColDataType(grelha0_->ColIndex("DtNascimento"), grid::TipoData);
    // nParque keeps each row's pen number but is never shown.
    grelha0_->setColHidden(grelha0_->ColIndex("nParque"), true);
    grelha1_->setRows(1);
    colunas(grelha1_, {{"Auricular", "Auricular"}, {"Dt.Entrada", "DtEntrada"}, {"Parque", "Parque"}});
    grelha1_->setColDataType(grelha1_->ColIndex("DtEntrada"), grid::TipoData);
    grelha1_->setEditable(true);
    Grelha1->setParques(TransferenciaParques::ListaDeParques(proprietario_, exploracao_));
}

// An owner change or a different pen reloads the left grid, and a holding change also refills both
// pen combos. Double clicks, edits and the buttons run the moves.
void fTransfParque::ligar()
{
    const ProprietarioExploracao::Opcoes opcoes{.recarregarAposFicha = true};
    auto* par = new ProprietarioExploracao(this, Proprietario, Exploracao, bProprietarios, bExploracoes, opcoes);
    connect(par, &ProprietarioExploracao::ProprietarioMudou, this, [this](qint32) { recarregar(); });
    connect(Exploracao, &ComboText::mCodigoAlterou, this, [this](QString& novo, QString& ultimo, const QVariant&) {
        // Codes are compared without case, so a change of case alone reloads nothing.
        if (novo.compare(ultimo, Qt::CaseInsensitive) != 0)
            holdingChanged(novo);
    });
    connect(Parque, &ComboNum::mValorAlterou, this, [this](qint32& novo, qint32& ultimo, const QVariant&) {
        if (novo != ultimo)
            recarregar();
    });
    // Opens the pens file for the current location and, once it returns, refills only Parque from
    // the database; Parque1 keeps the list it had.
    connect(bParques, &QToolButton::clicked, this, [this] {
        clsFicParques ficha;
        ficha.Proprietario = Proprietario->mValorNumero();
        ficha.Exploracao = Exploracao->mValorCodigo();
        ficha.BuscaParque = Parque->mValorNumero();
        ficha.Executar(this);
        try {
            encherCombo(Parque, "SELECT Numero, Designacao FROM Parques WHERE Proprietario = ? AND Exploracao = ? "
                                "ORDER BY Designacao",
                        {Proprietario->mValorNumero(), Exploracao->mValorCodigo()});
            Parque->setmValorNumero(Parque->mValorNumero());
        } catch (const db::Error& erro) {
            ErroGravacao::Mostrar(erro);
        }
    });
    connect(Grelha0, &GrelhaFlex::DblClick, this, [this](int row, int) {
        // Row 0 is the header; double clicks on it are ignored.
        if (row >= grelha0_->FixedRows())
            Passar();
    });
    connect(Grelha1, &GrelhaFlex::DblClick, this, [this](int row, int col) {
        // A double click on the Parque column belongs to editing the pen, so only the other
        // columns move the animal back.
        if (row >= grelha1_->FixedRows() && col != grelha1_->ColIndex("Parque"))
            Repor();
    });
    connect(Grelha1, &GrelhaFlex::BeforeEdit, this, [this](int, int col, bool& cancelar) {
        // Every column except Parque is cancelled here, so only the pen can be edited.
        cancelar = col != grelha1_->ColIndex("Parque");
    });
    connect(Grelha1, &GrelhaFlex::AfterEdit, this, [this](int row, int col) {
        // The risk is checked again against the pen just picked, which replaces or clears the old
        // picture.
        if (col == grelha1_->ColIndex("Parque"))
            verificarRisco(row, Grelha1->Parque(row));
    });
    connect(Passa1, &QPushButton::clicked, this, &fTransfParque::Passar);
    connect(Passa0, &QPushButton::clicked, this, &fTransfParque::Repor);
    connect(PassaSel1, &QPushButton::clicked, this, &fTransfParque::PassarSeleccionados);
    connect(PassaSel0, &QPushButton::clicked, this, &fTransfParque::ReporSeleccionados);
    connect(bGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(bSair, &QPushButton::clicked, this, &QDialog::close);
}

// A new holding (or none) offers its own pens; the rows shown belong to the
// old one, so the list is read again for the location now shown.
void fTransfParque::holdingChanged(const QString& exploracao)
{
    exploracao_ = exploracao;
    proprietario_ = Proprietario->mValorNumero();
    preencherParques();
    recarregar();
}

// Sets each combo to pen 0 before replacing its rows, so neither keeps a number from the old
// holding. A db::Error is shown and ends the loop, so a failure on Parque leaves Parque1
// untouched.
void fTransfParque::preencherParques()
{
    try {
        for (ComboNum* c : {Parque, Parque1}) {
            c->setmValorNumero(0);
            encherCombo(c, "SELECT Numero, Designacao FROM Parques WHERE Proprietario = ? AND Exploracao = ? "
                           "ORDER BY Designacao",
                        {Proprietario->mValorNumero(), Exploracao->mValorCodigo()});
        }
    } catch (const db::Error& erro) {
        ErroGravacao::Mostrar(erro);
    }
}

// Reloads the left grid for what the three combos show now.
void fTransfParque::recarregar()
{
    CarregarAnimais(Proprietario->mValorNumero(), Exploracao->mValorCodigo(), Parque->mValorNumero());
}

void fTransfParque::CarregarAnimais(qint32 proprietario, const QString& exploracao, qint32 parque)
{
    CursorOcupado cursor(true);
    // The location is stored before formatarGrelhas, so Grelha1 gets the new holding's pens, and
    // later restores and saves use it.
    proprietario_ = proprietario;
    exploracao_ = exploracao;
    std::vector<TransferenciaParques::AnimalParque> animais;
    try {
        formatarGrelhas();
        animais = TransferenciaParques::CarregarAnimais(proprietario, exploracao, parque, chkActivos->isChecked());
    } catch (const db::Error& erro) {
        ActualizarContadores();
        ErroGravacao::Mostrar(erro);
        return;
    }
    QLabel* registos = Estado->findChild<QLabel*>("registos");
    // The progress bar covers the registos panel only when there is something to add.
    if (!animais.empty()) {
        Fita->setValue(0);
        Mod_Geral::ColocarNoPainel(Fita, Estado, registos, QFrame::Sunken, true);
    }
    grelha0_->setRedraw(false);
    QElapsedTimer relogio;
    relogio.start();
    for (std::size_t i = 0; i < animais.size(); ++i) {
        const auto& a = animais[i];
        grelha0_->AddItem({a.auricular, a.numCasa, a.dtNascimento, a.sexo, a.raca, a.parque, a.situacao, a.nParque});
        // The bar is repainted at most every 100 ms. With 250 animals, the row at i = 124 sets
        // (124 + 1) * 100 / 250 = 50 percent.
        if (relogio.elapsed() >= 100) {
            Fita->setValue(static_cast<int>((i + 1) * 100 / animais.size()));
            Fita->repaint();
            relogio.restart();
        }
    }
    // Gives the panel back and resets the bar, even when it was never shown.
    Mod_Geral::ColocarNoPainel(Fita, Estado, registos, QFrame::Sunken, false);
    Fita->setValue(0);
    // With one pen chosen every row shares it, so the Parque column is hidden; Situacao shows only
    // when inactive animals are listed too.
    grelha0_->setColHidden(grelha0_->ColIndex("Parque"), parque > 0);
    grelha0_->setColHidden(grelha0_->ColIndex("Situacao"), !chkActivos->isChecked());
    grelha0_->AutoSize(0, grelha0_->Cols() - 1, 100);
    grelha0_->setRedraw(true);
    ActualizarContadores();
}

// Puts an ear tag back at the end of the left grid, whatever pen the filter shows. The animal is
// re-read for current details, and its situation is left blank.
void fTransfParque::ReporAnimal(const QString& auricular)
{
    const auto a = TransferenciaParques::ReporAnimal(proprietario_, exploracao_, auricular);
    if (a) {
        grelha0_->AddItem({a->auricular, a->numCasa, a->dtNascimento, a->sexo, a->raca, a->parque, QString(), a->nParque});
        return;
    }
    // An animal no longer valid for the location still comes back, with <n/d> in its details and
    // pen number 0.
    const QString nd = QStringLiteral("<n/d>");
    grelha0_->AddItem({auricular, nd, nd, nd, nd, nd, QString(), 0});
}

// Asks RiscoConsanguinidade about the animal in that pen and shows the warning picture on its
// ear-tag cell, or clears it when there is no risk.
void fTransfParque::verificarRisco(int row, qint32 parque)
{
    const int col = grelha1_->ColIndex("Auricular");
    const QString auricular = grelha1_->TextMatrix(row, col);
    // An animal whose sex is F is checked with M; any other value, unknown included, is checked
    // with F.
    const QString sexo = Mod_Data::SexoDoAnimal(auricular) == u"F" ? QStringLiteral("M") : QStringLiteral("F");
    const bool risco = Mod_Data::RiscoConsanguinidade(auricular, proprietario_, exploracao_, parque, sexo, QString(),
                                                      QString(), 0);
    grelha1_->setCellPicture(row, col, risco ? ImagemRiscoGuia253() : QPixmap());
    grelha1_->setCellPictureAlignment(row, col, grid::AlinhaEsquerda);
}

// Adds one left-grid row to the right grid with the pen and entry date chosen now, then checks its
// risk; a blank ear tag adds nothing. The left row is left in place for the caller to remove.
void fTransfParque::TransferirAnimal(int row)
{
    const QString auricular = grelha0_->TextMatrix(row, grelha0_->ColIndex("Auricular"));
    if (!auricular.trimmed().isEmpty()) {
        const qint32 parque = Parque1->mValorNumero();
        grelha1_->AddItem({auricular, DtEntradaParque->date()});
        // The new row is always the last one, so its number is Rows() - 1.
        const int nova = grelha1_->Rows() - 1;
        Grelha1->setParque(nova, parque);
        verificarRisco(nova, parque);
    }
}

// Moves the current left row; a current row outside the data rows, as in an empty grid, does
// nothing.
void fTransfParque::Passar()
{
    const int row = Grelha0->Row();
    if (row < grelha0_->FixedRows() || row >= grelha0_->Rows())
        return;
    TransferirAnimal(row);
    removerLinhas(grelha0_, {row}, Grelha0);
    ActualizarContadores();
}

// Moves the current right row back by re-reading its animal, then drops it from the right grid.
void fTransfParque::Repor()
{
    const int row = Grelha1->Row();
    if (row < grelha1_->FixedRows() || row >= grelha1_->Rows())
        return;
    ReporAnimal(grelha1_->TextMatrix(row, grelha1_->ColIndex("Auricular")));
    removerLinhas(grelha1_, {row}, Grelha1);
    ActualizarContadores();
}

void fTransfParque::PassarSeleccionados()
{
    CursorOcupado cursor(true);
    const QList<int> linhas = linhasSeleccionadas(Grelha0);
    {
        SemRedesenho pausa({grelha0_, grelha1_});
        // Every row is transferred, in ascending order, before any is removed. That way each row
        // number still points at its animal, and the right grid receives them in the left grid's
        // order.
        for (int row : linhas)
            TransferirAnimal(row);
        removerLinhas(grelha0_, linhas, nullptr);
    }
    // Once redraw is back on, the current cell goes to the first removed row's number, or to the
    // last row when that is past the end.
    if (!linhas.isEmpty() && grelha0_->Rows() > grelha0_->FixedRows())
        Grelha0->setCurrentCell(std::min(linhas.front(), grelha0_->Rows() - 1), 0);
    ActualizarContadores();
}

void fTransfParque::ReporSeleccionados()
{
    CursorOcupado cursor(true);
    const QList<int> linhas = linhasSeleccionadas(Grelha1);
    {
        SemRedesenho pausa({grelha0_, grelha1_});
        for (int row : linhas) {
            const QString auricular = grelha1_->TextMatrix(row, grelha1_->ColIndex("Auricular"));
            // A blank ear tag is not restored, but its row is still removed below.
            if (!auricular.trimmed().isEmpty())
                ReporAnimal(auricular);
        }
        removerLinhas(grelha1_, linhas, nullptr);
    }
    if (!linhas.isEmpty() && grelha1_->Rows() > grelha1_->FixedRows())
        Grelha1->setCurrentCell(std::min(linhas.front(), grelha1_->Rows() - 1), 0);
    ActualizarContadores();
}

// selectedIndexes has one entry per selected cell, so a row with three selected cells appears
// three times; sorting and unique leave each row once, in ascending order.
QList<int> fTransfParque::linhasSeleccionadas(const GrelhaFlex* grelha)
{
    QList<int> linhas;
    for (const QModelIndex& i : grelha->selectionModel()->selectedIndexes())
        linhas << i.row() + grelha->linhaFixas();
    std::sort(linhas.begin(), linhas.end());
    linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
    return linhas;
}

// Last to first, so the numbers still to go stay right; the current row
// keeps its number, or goes to the last row.
void fTransfParque::removerLinhas(FlexGrid* grelha, QList<int> linhas, GrelhaFlex* vista)
{
    if (linhas.isEmpty())
        return;
    // actual is the first entry as passed, which is the lowest because callers pass ascending
    // lists. Removing 3 and 5 from rows 0 to 7 deletes 5, then 3, and row 3, now the old row 4,
    // becomes current.
    const int actual = linhas.front();
    std::sort(linhas.begin(), linhas.end(), std::greater<>());
    for (int row : linhas)
        grelha->RemoveItem(row);
    // A null view leaves the current cell alone.
    if (vista && grelha->Rows() > grelha->FixedRows())
        vista->setCurrentCell(std::min(actual, grelha->Rows() - 1), 0);
}

// Counts data rows only; each grid's header row is left out.
void fTransfParque::ActualizarContadores()
{
    Estado->findChild<QLabel*>("registos")->setText("Registos: " +
                                                     QString::number(grelha0_->Rows() - grelha0_->FixedRows()));
    Estado->findChild<QLabel*>("transferidos")->setText(
        "Transferidos: " + QString::number(grelha1_->Rows() - grelha1_->FixedRows()));
}

// Sends every right-grid row, with its Grelha1 pen and its entry date as a QDate, to
// GravarTransferencias for the location of the last load. The rows stay in the grid after a save,
// and the written count is not used. A db::Error is shown and returns false.
bool fTransfParque::Gravar()
{
    std::vector<TransferenciaParques::Transferencia> linhas;
    for (int row = grelha1_->FixedRows(); row < grelha1_->Rows(); ++row)
        linhas.push_back({grelha1_->TextMatrix(row, grelha1_->ColIndex("Auricular")), Grelha1->Parque(row),
                          grelha1_->Valor(row, grelha1_->ColIndex("DtEntrada")).toDate()});
    try {
        CursorOcupado cursor(true);
        TransferenciaParques::GravarTransferencias(proprietario_, exploracao_, linhas);
        return true;
    } catch (const db::Error& erro) {
        ErroGravacao::Mostrar(erro);
        return false;
    }
}

// Leaves 18 pixels at the top for the two labels and keeps the splitter inside the area; the left
// grid ends at the splitter and the right grid starts at its right edge.
void fTransfParque::DisporGrelhas()
{
    const int topo = 18;
    const int altura = std::max(0, area->height() - topo);
    // In an area 700 wide, a splitter at 800 is pulled back to 700 - 36 = 664; an area narrower
    // than 36 gives 0.
    const int esquerda = std::clamp(pBarra->x(), 0, std::max(0, area->width() - larguraBarra));
    Grelha0->setGeometry(0, topo, esquerda, altura);
    pBarra->setGeometry(esquerda, topo, larguraBarra, altura);
    Grelha1->setGeometry(esquerda + larguraBarra, topo, std::max(0, area->width() - esquerda - larguraBarra), altura);
    lTransferidos->move(Grelha1->x(), 0);
    // Buttons 28 wide sit 4 pixels in from each side. With a height of 24, > and >> are 2 pixels
    // apart, and a 10-pixel gap separates them from < and <<.
    const int meio = (larguraBarra - Passa1->width()) / 2;
    const int y = altura / 2 - 2 * Passa1->height();
    Passa1->move(meio, y);
    PassaSel1->move(meio, y + Passa1->height() + 2);
    Passa0->move(meio, y + 2 * Passa1->height() + 12);
    PassaSel0->move(meio, y + 3 * Passa1->height() + 14);
}

// Clamps the cursor's x, in window coordinates, to between 50 and width - 50, then puts the
// splitter's left half its width before it so the cursor stays on its centre. A window narrower
// than 100 holds it at 50.
void fTransfParque::MoverBarra(int esquerdaCursor)
{
    const QPoint naJanela = area->mapTo(this, QPoint(esquerdaCursor, 0));
    const int x = std::clamp(naJanela.x(), margemCursor, std::max(margemCursor, width() - margemCursor));
    pBarra->move(area->mapFrom(this, QPoint(x, 0)).x() - larguraBarra / 2, pBarra->y());
    DisporGrelhas();
}

// Ends a drag: it restores the colour the press darkened, lays out again and saves the left times
// 15, so 300 is stored as 4500.
void fTransfParque::LargarBarra()
{
    pBarra->setBackgroundRole(QPalette::Button);
    DisporGrelhas();
    GravarSetting(seccaoBarra, chaveBarra, QString::number(pBarra->x() * 15));
}

// Acts only on the area's resizes and the splitter's mouse events, and still passes each event to
// QDialog::eventFilter, so none is consumed here.
bool fTransfParque::eventFilter(QObject* objecto, QEvent* event)
{
    if (objecto == area && event->type() == QEvent::Resize) {
        DisporGrelhas();
    } else if (objecto == pBarra) {
        // The cast is used only in the three mouse cases below.
        auto* rato = static_cast<QMouseEvent*>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (rato->button() == Qt::LeftButton) {
                // Raising keeps the splitter above the grids it overlaps during the drag; the dark
                // background marks the drag until LargarBarra.
                pBarra->raise();
                pBarra->setBackgroundRole(QPalette::Dark);
            }
            break;
        case QEvent::MouseMove:
            if (rato->buttons() & Qt::LeftButton)
                MoverBarra(pBarra->mapTo(area, rato->position().toPoint()).x());
            break;
        case QEvent::MouseButtonRelease:
            if (rato->button() == Qt::LeftButton)
                LargarBarra();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objecto, event);
}

// A resize moves the registos panel, so while a load shows the progress bar, the bar is laid over
// the panel again.
void fTransfParque::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (Fita->isVisible())
        Mod_Geral::ColocarNoPainel(Fita, Estado, Estado->findChild<QLabel*>("registos"), QFrame::Sunken, true);
}

