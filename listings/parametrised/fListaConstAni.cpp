/*
 * Edits a parametrised animal listing in two linked grids. The upper grid holds the fields read
 * from the CamposListas table. The lower grid holds one column per chosen field, ear-tag extract
 * or formula, with its header, limits, sum and show boxes, plus hidden rows for the field key,
 * formula and primary flag. Ticking a catalogue row adds or removes its column, and moving in
 * either grid moves the other to the matching field; aMudar_ stops the two row/column handlers
 * from echoing each other. Definicao reads the form back into a definition that Emitir runs and
 * Gravar saves, CarregarListagem rebuilds the form from a saved one, and the font, size and line
 * settings live only as label text.
 */
#include "listings/parametrised/fListaConstAni.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "core/ProgramState.h"
#include "listings/parametrised/EmissaoListagem.h"
#include "listings/parametrised/LimitesColuna.h"
#include "listings/parametrised/ListagensGuardadas.h"
#include "listings/parametrised/fListaConstAni1.h"
#include "listings/parametrised/fListaConstAniF.h"
#include "listings/parametrised/fListaConstAniL.h"
#include "listings/parametrised/fListaConstAniT.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"
#include "platform/print/Printer.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "data/lookups/Relogio.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

using ui::named;

namespace {

// While the window itself adds or removes columns, the current column it
// moves takes no catalogue row along.
class ColunasPelaJanela {
public:
    // Saves the flag's current value and raises it. The destructor restores the saved value rather
    // than clearing it, so a guard used inside IniciarDefinicao, which already holds the flag up,
    // leaves it up.
    explicit ColunasPelaJanela(bool& aMudar) : aMudar_(aMudar), antes_(aMudar) { aMudar_ = true; }
    ~ColunasPelaJanela() { aMudar_ = antes_; }
    ColunasPelaJanela(const ColunasPelaJanela&) = delete;
    ColunasPelaJanela& operator=(const ColunasPelaJanela&) = delete;

private:
    bool& aMudar_;
    const bool antes_;
};

// Title for this window's message boxes.
const QString titulo = QStringLiteral("Listagem Parametrizada");

// Catalogue columns, by key.
enum { CSeleccao, CDesignacao, CCampo, CTipo, CBase, CPrimario, CFixo, NCatalogo };

// Checked and unchecked boxes get a symbol; any other state, such as a cell without a box, shows
// blank.
QString marcaCaixa(int estado)
{
    return estado == ListaParam::Marcada ? QStringLiteral("☑") : estado == ListaParam::Desmarcada ? QStringLiteral("☐")
                                                                                                  : QString();
}

// fixo wins over escolhido: a fixed field always shows the key mark, whatever escolhido says.
QString marcaEscolha(int escolhido, bool fixo)
{
    return fixo ? QStringLiteral("☑🔑") : escolhido ? QStringLiteral("☑") : QStringLiteral("☐");
}

}  // namespace

// Keeps a pointer to the current printer for the result window.
fListaConstAni::fListaConstAni(QWidget* parent)
    : QDialog(parent), impressora_(&prn::currentPrinter())
{
    setObjectName(QStringLiteral("fListaConstAni"));
    setWindowTitle(QStringLiteral("Listagem Parametrizada de Animais"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    catalogo_ = new FlexGrid(this);
    Grelha = named<GrelhaFlex>(this, "Grelha");
    Grelha->setModel(catalogo_);
    Grelha->setEditavel(false);
    Grelha->setOrdenarPeloCabecalho(false);

    colunas_ = new FlexGrid(this);
    Grelha1 = named<GrelhaFlex>(this, "Grelha1");
    Grelha1->setModel(colunas_);
    Grelha1->setEditavel(true);
    Grelha1->setOrdenarPeloCabecalho(false);
    Grelha1->setColunasMoveis(true);
    // The labels column stays in view while the field columns scroll, and only the field columns
    // can be moved.
    Grelha1->setFrozenCols(1);

    Frame1 = named<QGroupBox>(this, "Frame1", QStringLiteral("Campos Especiais:"));
    tEspecial = named<QLineEdit>(Frame1, "tEspecial", QStringLiteral("4"));
    tEspecial->setAlignment(Qt::AlignRight);
    tEspecial->setMaximumWidth(40);
    bEspecial = named<QPushButton>(Frame1, "bEspecial", QStringLiteral("Adicionar"));
    auto* especial = new QHBoxLayout(Frame1);
    especial->addWidget(new QLabel(QStringLiteral("Últimos"), Frame1));
    especial->addWidget(tEspecial);
    especial->addWidget(named<QLabel>(Frame1, "cEspecial", QStringLiteral("caracteres da Marca Auricular")), 1);
    especial->addWidget(bEspecial);

    NomeLista = named<QLineEdit>(this, "NomeLista", QStringLiteral("Listagem Parametrizada de Animais"));
    lNumLista = named<QLabel>(this, "lNumLista", QStringLiteral("0"));
    bLerListagem = named<QPushButton>(this, "bLerListagem", QStringLiteral("&Ler Listagem"));
    lFontName = named<QLabel>(this, "lFontName", QStringLiteral("Arial"));
    lFontSize = named<QLabel>(this, "lFontSize", QStringLiteral("9"));
    lLinhas = named<QLabel>(this, "lLinhas", QStringLiteral("Sim"));
    bEliminarColuna = named<QPushButton>(this, "bEliminarColuna", QStringLiteral("Eliminar Coluna"));
    bNovaFormula = named<QPushButton>(this, "bNovaFormula", QStringLiteral("Nova Fórmula"));
    bEditarFormula = named<QPushButton>(this, "bEditarFormula", QStringLiteral("Editar Fórmula"));
    // Stays disabled until a formula column becomes current.
    bEditarFormula->setEnabled(false);
    bTipoLetra = named<QPushButton>(this, "bTipoLetra", QStringLiteral("Parametros"));
    bGravarListagem = named<QPushButton>(this, "bGravarListagem", QStringLiteral("Gravar Listagem"));
    bEmitirListagem = named<QPushButton>(this, "bEmitirListagem", QStringLiteral("&Emitir Listagem"));
    QFont negrito = bEmitirListagem->font();
    negrito.setBold(true);
    bEmitirListagem->setFont(negrito);
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    Estado = named<QStatusBar>(this, "Estado");
    campos = named<QLabel>(Estado, "campos", QStringLiteral("Campos: 0"));
    formulas = named<QLabel>(Estado, "formulas", QStringLiteral("Fórmulas: 0"));
    Estado->addWidget(campos);
    Estado->addWidget(formulas);
    Estado->setSizeGripEnabled(false);

    auto* direita = new QGridLayout;
    direita->addWidget(Frame1, 0, 0, 1, 3);
    direita->addWidget(named<QLabel>(this, "lNomeLista", QStringLiteral("Nome da Listagem:")), 1, 0);
    direita->addWidget(lNumLista, 1, 1, Qt::AlignRight);
    direita->addWidget(bLerListagem, 1, 2);
    direita->addWidget(NomeLista, 2, 0, 1, 3);
    direita->addWidget(named<QLabel>(this, "Label1", QStringLiteral("Tipo de Letra:")), 3, 0);
    direita->addWidget(lFontName, 3, 1);
    direita->addWidget(named<QLabel>(this, "Label3", QStringLiteral("Tamanho da Letra: ")), 4, 0);
    direita->addWidget(lFontSize, 4, 1);
    direita->addWidget(named<QLabel>(this, "Label4", QStringLiteral("Linhas Verticais:")), 5, 0);
    direita->addWidget(lLinhas, 5, 1);
    direita->setRowStretch(6, 1);
    direita->addWidget(bEliminarColuna, 7, 0);
    direita->addWidget(bTipoLetra, 7, 2);
    direita->addWidget(bNovaFormula, 8, 0);
    direita->addWidget(bGravarListagem, 8, 2);
    direita->addWidget(bEditarFormula, 9, 0);
    direita->addWidget(bEmitirListagem, 9, 2);
    auto* cima = new QHBoxLayout;
    cima->addWidget(Grelha, 1);
    cima->addLayout(direita, 1);
    auto* fundo = new QHBoxLayout;
    fundo->addStretch(1);
    fundo->addWidget(bSair);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(cima, 3);
    tudo->addWidget(Grelha1, 2);
    tudo->addLayout(fundo);
    tudo->addWidget(Estado);

    // A double-click on the header row does nothing; on a data row it toggles the row like the
    // space key.
    connect(Grelha, &GrelhaFlex::DblClick, this, [this](int row, int) {
        if (row >= catalogo_->FixedRows())
            Escolher();
    });
    connect(Grelha, &GrelhaFlex::KeyPress, this, [this](int tecla) {
        if (tecla == Qt::Key_Space)
            Escolher();
    });
    connect(Grelha, &GrelhaFlex::RowColChange, this, &fListaConstAni::CatalogoMudou);
    connect(Grelha1, &GrelhaFlex::RowColChange, this, &fListaConstAni::ColunaMudou);
    connect(Grelha1, &GrelhaFlex::BeforeEdit, this, &fListaConstAni::AntesDeEditar);
    connect(Grelha1, &GrelhaFlex::ValidateEdit, this, &fListaConstAni::ValidarCelula);
    connect(Grelha1, &GrelhaFlex::BeforeMoveColumn, this, [](int col, int posicao, bool& cancelar) {
        cancelar = col == 0 || posicao == 0;  // the labels stay first
    });
    // Double-clicking a column header opens the in-place header editor.
    connect(Grelha1->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int logica) {
        EditarCabecalho(logica);
    });
    connect(bEspecial, &QPushButton::clicked, this, &fListaConstAni::Especial);
    connect(bEliminarColuna, &QPushButton::clicked, this, &fListaConstAni::EliminarColuna);
    connect(bEmitirListagem, &QPushButton::clicked, this, &fListaConstAni::Emitir);
    connect(bGravarListagem, &QPushButton::clicked, this, &fListaConstAni::Gravar);
    connect(bLerListagem, &QPushButton::clicked, this, &fListaConstAni::Ler);
    connect(bNovaFormula, &QPushButton::clicked, this, &fListaConstAni::NovaFormula);
    connect(bEditarFormula, &QPushButton::clicked, this, &fListaConstAni::EditarFormula);
    connect(bTipoLetra, &QPushButton::clicked, this, [this] { EditarParametros(this); });
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);

    // The integer divisions give 682 by 456, set before the saved placement is restored.
    resize(10230 / 15, 6840 / 15);
    LugarJanela::Restaurar(this);
    // Fills both grids with the catalogue and the fixed fields' columns.
    IniciarDefinicao();
}

void fListaConstAni::showEvent(QShowEvent* event)
{
    ui::LimitarTamanho(this, 9495, 6720);
    QDialog::showEvent(event);
}

void fListaConstAni::done(int resultado)
{
    // Both accept and reject end here, so leaving through Sair also saves the placement.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

// --- the definition ----------------------------------------------------------

void fListaConstAni::PrepararCatalogo()
{
    FlexGrid& g = *catalogo_;
    // Clearing to zero rows and columns first drops any earlier data before the header and keys
    // are set again.
    g.setRows(0);
    g.setCols(0);
    g.setFixedRows(1);
    g.setCols(NCatalogo);
    const char* legendas[] = {"Sel", "Campo", "sCampo", "Tipo", "BD", "Primario", "Fixo"};
    const char* chaves[] = {"Seleccao", "Designacao", "sCampo", "Tipo", "Base", "Primario", "Fixo"};
    for (int c = 0; c < NCatalogo; ++c) {
        g.setTextMatrix(0, c, QString::fromUtf8(legendas[c]));
        g.setColKey(c, QString::fromLatin1(chaves[c]));
        // Only the mark and designation columns are seen; the others hold data read by column key.
        g.setColHidden(c, c >= CCampo);
        g.setColAlignment(c, c == CSeleccao ? grid::AlinhaCentro : grid::AlinhaEsquerda);
    }
    // Leaves only the header row, ready for AddItem.
    g.setRows(1);
}

void fListaConstAni::PrepararColunas()
{
    FlexGrid& g = *colunas_;
    g.setRows(0);
    g.setCols(0);
    g.setFixedRows(1);
    g.setCols(1);
    g.setRows(NLinhas);
    const char* rotulos[] = {"Cabeçalho:", "Lim.Inferior:", "Lim.Superior:", "Somatório:", "Mostrar Coluna:",
                             "sCampo",     "sFormula",      "nPrimario"};
    for (int r = 0; r < NLinhas; ++r)
        g.setTextMatrix(r, 0, QString::fromUtf8(rotulos[r]));
    for (int r = LCampo; r < NLinhas; ++r)
        g.setRowHidden(r, true);
    g.AutoSize(0, 0);
}

void fListaConstAni::IniciarDefinicao()
{
    // The flag stays raised for the whole rebuild, so clearing and refilling the grids moves no
    // selection in the other grid.
    aMudar_ = true;
    PrepararCatalogo();
    FlexGrid& g = *catalogo_;
    try {
        const db::Database& globais = Arranque::DBGlobais();
        db::Statement st(globais.connection(),
                         "SELECT descricao, Campo, Tipo, base, Primario, fixo FROM " + globais.qualify("CamposListas")
                             + " WHERE Listagem = 'Animais' ORDER BY Ordem");
        while (st.step()) {
            // Fixed fields come preselected, with the key mark and data 1; the other rows start
            // unticked.
            const bool fixo = st.value(5).toInt() == 1;
            g.AddItem({marcaEscolha(fixo, fixo), st.value(0), st.value(1), st.value(2), st.value(3),
                       st.value(4).toInt(), st.value(5).toInt()});
            g.setCellData(g.Rows() - 1, CSeleccao, fixo ? 1 : 0);
        }
    } catch (const db::Error& e) {
        // On a database error the rows read so far stay and the window goes on.
        msg::MsgBox(QStringLiteral("Ocorreu o Erro: ") + QString::number(e.number()) + QStringLiteral("\r\n")
                        + e.description(),
                    msg::OKOnly | msg::Exclamation, titulo);
    }
    g.AutoSize(0, NCatalogo - 1);
    PrepararColunas();
    // At this point only fixed fields are ticked, so each of them gets a column, in catalogue
    // order.
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (g.CellData(r, CSeleccao).toInt() == 1)
            AdicionarColunaCampo(r);
    aMudar_ = false;
    ContarColunas();
}

// Appends one column at the right and makes its lower-limit cell current; callers raise aMudar_
// around this so the move does not pull the catalogue along.
int fListaConstAni::NovaColuna()
{
    FlexGrid& g = *colunas_;
    g.setCols(g.Cols() + 1);
    const int c = g.Cols() - 1;
    Grelha1->setCurrentCell(LInferior, c);
    return c;
}

// The state goes into the cell's data, which Caixa reads back, and its symbol into the text;
// setting one box centres the whole column.
void fListaConstAni::setCaixa(int col, int row, int estado)
{
    colunas_->setCellData(row, col, estado);
    colunas_->setTextMatrix(row, col, marcaCaixa(estado));
    colunas_->setColAlignment(col, grid::AlinhaCentro);
}

int fListaConstAni::Caixa(int col, int row) const
{
    return colunas_->CellData(row, col).toInt();
}

// Writes every row of the column from c, keys the column by its field name, then fits its width.
void fListaConstAni::PosColuna(int col, const ListaParam::Coluna& c)
{
    FlexGrid& g = *colunas_;
    g.setTextMatrix(LCabecalho, col, c.cabecalho);
    g.setTextMatrix(LInferior, col, c.limInferior);
    g.setTextMatrix(LSuperior, col, c.limSuperior);
    setCaixa(col, LSomatorio, c.somatorio);
    setCaixa(col, LMostrar, c.imprimir);
    g.setTextMatrix(LCampo, col, c.campo);
    g.setTextMatrix(LFormula, col, c.formula);
    g.setTextMatrix(LPrimario, col, c.primario);
    g.setColKey(col, c.campo);
    g.AutoSize(col, col);
}

void fListaConstAni::AdicionarColunaCampo(int row)
{
    const FlexGrid& cat = *catalogo_;
    // A catalogue field column takes its limits and sum box from the defaults for its type.
    const ListaParam::LimitesPadrao padrao = ListaParam::LimitesDoTipo(cat.TextMatrix(row, CTipo));
    ListaParam::Coluna c;
    c.cabecalho = cat.TextMatrix(row, CDesignacao);
    c.campo = cat.TextMatrix(row, CCampo);
    c.limInferior = padrao.inferior;
    c.limSuperior = padrao.superior;
    // A type whose default has no sum gets no box at all, so AntesDeEditar will never let it be
    // toggled.
    c.somatorio = padrao.somatorio ? ListaParam::Marcada : ListaParam::SemCaixa;
    c.primario = cat.TextMatrix(row, CPrimario);
    {
        const ColunasPelaJanela propria(aMudar_);
        PosColuna(NovaColuna(), c);
    }
    ContarColunas();
    EditarFormulaSegue();
}

void fListaConstAni::RemoverColuna(int col)
{
    FlexGrid& g = *colunas_;
    // Column 0 and any index out of range, including the -1 that ColunaDoCampo gives for a missing
    // field, are ignored.
    if (col <= 0 || col >= g.Cols())
        return;
    {
        const ColunasPelaJanela propria(aMudar_);
        // Moving the column to the end and then shrinking the count drops it while keeping the
        // others in order.
        g.setColPosition(col, g.Cols() - 1);
        g.setCols(g.Cols() - 1);
    }
    ContarColunas();
    EditarFormulaSegue();
}

void fListaConstAni::RemoverColunaCampo(int row)
{
    RemoverColuna(ColunaDoCampo(catalogo_->TextMatrix(row, CCampo)));
}

void fListaConstAni::ContarColunas()
{
    // Campos counts every column except the labels, formulas and ear-tag extracts included;
    // Fórmulas counts only the columns EFormula accepts.
    int n = 0;
    for (int c = 1; c < colunas_->Cols(); ++c)
        n += ListaParam::EFormula(colunas_->TextMatrix(LCampo, c)) ? 1 : 0;
    campos->setText(QStringLiteral("Campos: ") + QString::number(colunas_->Cols() - 1));
    formulas->setText(QStringLiteral("Fórmulas: ") + QString::number(n));
}

// Case-insensitive; returns -1 when no catalogue row matches.
int fListaConstAni::LinhaDoCampo(const QString& campo) const
{
    for (int r = catalogo_->FixedRows(); r < catalogo_->Rows(); ++r)
        if (catalogo_->TextMatrix(r, CCampo).compare(campo, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

// Case-insensitive search over the field columns, skipping the labels; returns -1 when none
// matches.
int fListaConstAni::ColunaDoCampo(const QString& campo) const
{
    for (int c = 1; c < colunas_->Cols(); ++c)
        if (colunas_->TextMatrix(LCampo, c).compare(campo, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QString fListaConstAni::TipoDoCampo(const QString& campo) const
{
    // Fields absent from the catalogue, such as formulas and extracts, give an empty type.
    const int r = LinhaDoCampo(campo);
    return r < 0 ? QString() : catalogo_->TextMatrix(r, CTipo);
}

// A field counts as used when a _Formula_ column's formula holds it in braces, matched with case:
// Peso is used by "{Peso}*2|1".
bool fListaConstAni::CampoUsadoEmFormula(const QString& campo) const
{
    for (int c = 1; c < colunas_->Cols(); ++c)
        if (colunas_->TextMatrix(LCampo, c).startsWith(QStringLiteral("_Formula_"))
            && colunas_->TextMatrix(LFormula, c).contains(u'{' + campo + u'}'))
            return true;
    return false;
}

// Takes the highest number among the _Especial_ columns, or 0 when there are none, and the next
// extract gets one more: with _Especial_1 and _Especial_3 present, a new one is _Especial_4.
int fListaConstAni::MaiorNumeroEspecial() const
{
    int n = 0;
    for (int c = 1; c < colunas_->Cols(); ++c)
        if (colunas_->TextMatrix(LCampo, c).startsWith(QStringLiteral("_Especial_")))
            n = std::max(n, ListaParam::NumeroDe(colunas_->TextMatrix(LCampo, c)));
    return n;
}

// Same rule for _Formula_ columns; numbers below the highest are not reused.
int fListaConstAni::MaiorNumeroFormula() const
{
    int n = 0;
    for (int c = 1; c < colunas_->Cols(); ++c)
        if (colunas_->TextMatrix(LCampo, c).startsWith(QStringLiteral("_Formula_")))
            n = std::max(n, ListaParam::NumeroDe(colunas_->TextMatrix(LCampo, c)));
    return n;
}

// Reads the form into a definition: the name and print settings come from the labels, with the
// size parsed in the current locale, and one Coluna comes from each grid column after the labels,
// in column index order.
ListaParam::Definicao fListaConstAni::Definicao() const
{
    ListaParam::Definicao d;
    d.nome = NomeLista->text();
    d.letra = lFontName->text();
    d.tamanho = QLocale().toDouble(lFontSize->text());
    d.linhas = lLinhas->text() == QStringLiteral("Sim");
    for (int c = 1; c < colunas_->Cols(); ++c) {
        ListaParam::Coluna col;
        col.cabecalho = colunas_->TextMatrix(LCabecalho, c);
        col.limInferior = colunas_->TextMatrix(LInferior, c);
        col.limSuperior = colunas_->TextMatrix(LSuperior, c);
        col.somatorio = Caixa(c, LSomatorio);
        col.imprimir = Caixa(c, LMostrar);
        col.campo = colunas_->TextMatrix(LCampo, c);
        col.formula = colunas_->TextMatrix(LFormula, c);
        col.primario = colunas_->TextMatrix(LPrimario, c);
        d.colunas << col;
    }
    return d;
}

// --- the user's moves --------------------------------------------------------

void fListaConstAni::Escolher()
{
    FlexGrid& g = *catalogo_;
    const int r = Grelha->Row();
    // Header rows, rows out of range and fixed fields cannot be toggled.
    if (r < g.FixedRows() || r >= g.Rows() || g.TextMatrix(r, CFixo).toInt() == 1)
        return;
    // An unticked row is ticked and gets its column.
    if (g.CellData(r, CSeleccao).toInt() == 0) {
        g.setCellData(r, CSeleccao, 1);
        g.setTextMatrix(r, CSeleccao, marcaEscolha(1, false));
        AdicionarColunaCampo(r);
        return;
    }
    // A ticked row is unticked only when no formula uses its field; otherwise only the warning
    // shows.
    if (CampoUsadoEmFormula(g.TextMatrix(r, CCampo))) {
        AvisoFormula(g.TextMatrix(r, CDesignacao));
        return;
    }
    g.setCellData(r, CSeleccao, 0);
    g.setTextMatrix(r, CSeleccao, marcaEscolha(0, false));
    RemoverColunaCampo(r);
}

void fListaConstAni::AvisoFormula(const QString& nome)
{
    msg::MsgBox(QStringLiteral("O campo <") + nome + QStringLiteral("> está a ser usado numa fórmula...\r\n\r\n")
                    + QStringLiteral("Deve, antes de eliminar o campo, eliminá-lo das fórmulas!..."),
                msg::OKOnly | msg::Exclamation, QStringLiteral("Eliminar Campo"));
}

void fListaConstAni::EliminarColuna()
{
    const int c = Grelha1->Col();
    if (c < 0 || c >= colunas_->Cols())
        return;
    // The labels column cannot be removed.
    if (c == 0) {
        msg::Beep();
        return;
    }
    const QString campo = colunas_->TextMatrix(LCampo, c).trimmed();
    // A column without a field name is refused with a beep.
    if (campo.isEmpty()) {
        msg::Beep();
        ContarColunas();
        return;
    }
    if (CampoUsadoEmFormula(campo)) {
        AvisoFormula(colunas_->TextMatrix(LCabecalho, c));
        return;
    }
    // For a catalogue field, fixed fields refuse with a beep and other fields get their row
    // unticked; extracts and formulas are removed without touching the catalogue.
    if (!ListaParam::EEspecial(campo) && !ListaParam::EFormula(campo)) {
        const int r = LinhaDoCampo(campo);
        if (r <= catalogo_->FixedRows()) {
            ContarColunas();
            return;
        }
        if (catalogo_->TextMatrix(r, CFixo).toInt() == 1) {
            msg::Beep();
            ContarColunas();
            return;
        }
        catalogo_->setCellData(r, CSeleccao, 0);
        catalogo_->setTextMatrix(r, CSeleccao, marcaEscolha(0, false));
    }
    RemoverColuna(c);
}

void fListaConstAni::Especial()
{
    // A count from 1 to what an ear tag can hold; anything else is refused.
    const int n = int(std::nearbyint(ListaParam::ValorNumerico(tEspecial->text())));
    if (n < 1 || n > 255) {
        msg::Beep();
        return;
    }
    ListaParam::Coluna c;
    c.cabecalho = QStringLiteral("Auricular(%1)").arg(n);
    c.limSuperior = QStringLiteral("zzzzzzzzz");
    c.campo = QStringLiteral("_Especial_") + QString::number(MaiorNumeroEspecial() + 1);
    c.formula = QStringLiteral("Right$(Auricular, %1)").arg(n);
    c.primario = QStringLiteral("0");
    {
        const ColunasPelaJanela propria(aMudar_);
        PosColuna(NovaColuna(), c);
    }
    ContarColunas();
    EditarFormulaSegue();
}

void fListaConstAni::CatalogoMudou()
{
    // Moves made by the window itself, and rows that are not ticked, do not move the column grid.
    if (aMudar_)
        return;
    const int r = Grelha->Row();
    if (r < catalogo_->FixedRows() || r >= catalogo_->Rows() || catalogo_->CellData(r, CSeleccao).toInt() != 1)
        return;
    const int c = ColunaDoCampo(catalogo_->TextMatrix(r, CCampo));
    if (c > 0) {
        aMudar_ = true;
        // Keeps the column grid's current row but never the header row 0; the raised flag stops
        // ColunaMudou from moving the catalogue back.
        Grelha1->setCurrentCell(std::max(Grelha1->Row(), 1), c);
        aMudar_ = false;
        // A catalogue field's column is never a formula column, so formula editing is turned off.
        bEditarFormula->setEnabled(false);
    }
}

QString fListaConstAni::CampoActual() const
{
    const int c = Grelha1->Col();
    // Empty when the labels column is current or there is no current column.
    return c > 0 && c < colunas_->Cols() ? colunas_->TextMatrix(LCampo, c) : QString();
}

void fListaConstAni::EditarFormulaSegue()
{
    // Formula editing is offered only while a _Formula_ column is current.
    bEditarFormula->setEnabled(CampoActual().startsWith(QStringLiteral("_Formula_")));
}

void fListaConstAni::ColunaMudou()
{
    // The button follows every column move, including those the window makes itself; only the
    // catalogue sync waits on the flag.
    EditarFormulaSegue();
    if (aMudar_)
        return;
    const QString campo = CampoActual();
    const int r = campo.isEmpty() ? -1 : LinhaDoCampo(campo);
    aMudar_ = true;
    // Row 0 is the catalogue header, so only data rows are selected; extracts, formulas and the
    // labels column have no catalogue row.
    if (r > 0) {
        Grelha->setCurrentCell(r, CDesignacao);
    } else {
        // No current row: the space key then picks nothing.
        Grelha->setCurrentIndex({});
        Grelha->clearSelection();
    }
    aMudar_ = false;
}

void fListaConstAni::AntesDeEditar(int row, int col, bool& cancelar)
{
    // Only the rows LInferior through LMostrar of field columns are edited in the cell; the header
    // is changed from the column header and the hidden rows never.
    if (col <= 0 || row < LInferior || row > LMostrar) {
        cancelar = true;
        return;
    }
    if (row == LSomatorio || row == LMostrar) {
        // A box switches; a cell without one stays as it is.
        cancelar = true;
        const int estado = Caixa(col, row);
        if (estado != ListaParam::SemCaixa)
            setCaixa(col, row, estado == ListaParam::Marcada ? ListaParam::Desmarcada : ListaParam::Marcada);
    }
}

void fListaConstAni::ValidarCelula(int row, int col, QString& texto, bool& cancelar)
{
    // Only the two limit rows are checked, against the column's field type. An accepted text may
    // come back rewritten and then replaces what was typed; a refused one cancels the edit.
    if (row != LInferior && row != LSuperior)
        return;
    const auto aceite = ListaParam::ValidarLimite(TipoDoCampo(colunas_->TextMatrix(LCampo, col)), texto);
    if (aceite)
        texto = *aceite;
    else
        cancelar = true;
}

void fListaConstAni::EditarCabecalho(int col)
{
    // Allows one header editor at a time, and none over the labels column.
    if (col <= 0 || col >= colunas_->Cols() || editorCabecalho)
        return;
    QHeaderView* cabecalho = Grelha1->horizontalHeader();
    // The QLineEdit is laid over the header section itself, sized to that section.
    editorCabecalho = named<QLineEdit>(cabecalho, "editorCabecalho", colunas_->TextMatrix(LCabecalho, col));
    editorCabecalho->setGeometry(cabecalho->sectionViewportPosition(col), 0, cabecalho->sectionSize(col),
                                 cabecalho->height());
    editorCabecalho->selectAll();
    editorCabecalho->show();
    editorCabecalho->setFocus();
    // Enter keeps a header that is not blank; Esc or leaving drops the edit.
    connect(editorCabecalho, &QLineEdit::returnPressed, this, [this, col] {
        // A blank header is not saved, and the editor stays open.
        if (editorCabecalho->text().trimmed().isEmpty())
            return;
        colunas_->setTextMatrix(LCabecalho, col, editorCabecalho->text());
        // Uses deleteLater because the editor is still inside its own signal.
        editorCabecalho->deleteLater();
        editorCabecalho = nullptr;
    });
    connect(editorCabecalho, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also fires on Enter. After a saved Enter the pointer is already null,
        // and with a blank header the editor still has focus, so only losing focus drops the edit.
        if (editorCabecalho && !editorCabecalho->hasFocus()) {
            editorCabecalho->deleteLater();
            editorCabecalho = nullptr;
        }
    });
}

// --- formulas ----------------------------------------------------------------

void fListaConstAni::AdicionarFormula(const QString& formula, const QString& cabecalho, int decimais)
{
    ListaParam::Coluna c;
    // Example: with _Formula_1 and _Formula_2 present, the new field is _Formula_3.
    c.campo = QStringLiteral("_Formula_") + QString::number(MaiorNumeroFormula() + 1);
    int col = 0;
    {
        const ColunasPelaJanela propria(aMudar_);
        col = NovaColuna();
    }
    // The field name is written before AlterarFormula, which reads it back from the grid.
    colunas_->setTextMatrix(LCampo, col, c.campo);
    AlterarFormula(col, formula, cabecalho, decimais);
}

void fListaConstAni::AlterarFormula(int col, const QString& formula, const QString& cabecalho, int decimais)
{
    ListaParam::Coluna c;
    c.campo = colunas_->TextMatrix(LCampo, col);
    c.cabecalho = cabecalho;
    // Every change resets a formula column to limits 0 to 999999999 with ticked sum and show
    // boxes.
    c.limInferior = QStringLiteral("0");
    c.limSuperior = QStringLiteral("999999999");
    c.somatorio = ListaParam::Marcada;
    c.imprimir = ListaParam::Marcada;
    // Formula and decimals are kept in one text: "{Peso}*2" with 2 decimals becomes "{Peso}*2|2".
    c.formula = formula + u'|' + QString::number(decimais);
    PosColuna(col, c);
    ContarColunas();
    EditarFormulaSegue();
}

void fListaConstAni::NovaFormula()
{
    // The formula editor receives the column grid itself and the current column; false marks a new
    // formula.
    fListaConstAniF editor(this, colunas_, Grelha1->Col(), false);
    editor.exec();
}

void fListaConstAni::EditarFormula()
{
    const int c = Grelha1->Col();
    // Opens the editor only when a formula column is current.
    if (c <= 0 || !colunas_->TextMatrix(LCampo, c).startsWith(QStringLiteral("_Formula_")))
        return;
    fListaConstAniF editor(this, colunas_, c, true);
    editor.exec();
}

// --- emission, saving, loading, print parameters ------------------------------

void fListaConstAni::Emitir()
{
    // The busy cursor sits in an optional so it can be removed before any message box.
    std::optional<CursorOcupado> cursor(std::in_place);
    const ListaParam::Definicao d = Definicao();
    // The callback puts the generated SQL text on the clipboard.
    const ListaParam::ResultadoEmissao r =
        ListaParam::Emitir(Arranque::DBase(), Arranque::DBGlobais(), d.colunas, Relogio::Hoje(),
                           [](const QString& sql) { QGuiApplication::clipboard()->setText(sql); });
    cursor.reset();
    if (!r.erro.isEmpty()) {
        msg::MsgBox(r.erro, msg::OKOnly | msg::Exclamation, titulo);
        return;
    }
    // With no error and no emission, there is nothing to show.
    if (!r.emissao)
        return;
    fListaConstAni1 resultado(this, *impressora_);
    resultado.FormOwner = this;
    resultado.sTitulo = NomeLista->text();
    // The result window receives the names of the result and field tables that the emission
    // produced.
    resultado.sTabela = r.emissao->Resultado().Nome();
    resultado.sTblCampos = r.emissao->Campos().Nome();
    resultado.exec();
}

void fListaConstAni::Gravar()
{
    // A number that parses to 0 or less skips the overwrite question.
    qint32 n = qint32(std::nearbyint(ListaParam::ValorNumerico(lNumLista->text())));
    if (n > 0 && ListaParam::ExisteListagem(Arranque::DBase(), n)) {
        const msg::Answer resposta = msg::MsgBox(QStringLiteral("Já existe uma listagem com o Nº ") + QString::number(n)
                                                     + QStringLiteral("\r\n\r\nPretende sobrepôr?"),
                                                 msg::YesNoCancel | msg::Question | msg::DefaultButton2,
                                                 QStringLiteral("Listagem Existe"));
        if (resposta == msg::Answer::Cancel)
            return;
        // Cancel aborts; No passes 0 instead of the existing number, while Yes keeps it. No is the
        // default button.
        if (resposta == msg::Answer::No)
            n = 0;
    }
    // The busy cursor lasts only for the save and ends before any message.
    const ListaParam::Gravacao g = [&] {
        const CursorOcupado cursor;
        return ListaParam::GravarListagem(Arranque::DBase(), Definicao(), n, Arranque::NomeUtilizador);
    }();
    if (!g.erro.isEmpty()) {
        msg::MsgBox(g.erro, msg::OKOnly | msg::Exclamation, QStringLiteral("Gravar Listagem"));
        return;
    }
    // Shows the number that the save returned.
    lNumLista->setText(QString::number(g.numero));
}

void fListaConstAni::CarregarListagem(qint32 numero)
{
    ListaParam::ListagemGuardada l;
    try {
        // Loading comes first, so on an error the form is left as it was.
        l = ListaParam::CarregarListagem(Arranque::DBase(), numero);
    } catch (const db::Error& e) {
        msg::MsgBox(QStringLiteral("Ocorreu o Erro: ") + QString::number(e.number()) + QStringLiteral("\r\n")
                        + e.description(),
                    msg::OKOnly | msg::Exclamation, QStringLiteral("Ler Listagem"));
        return;
    }
    // Resets the form to the catalogue defaults, then applies the saved settings when the listing
    // exists.
    IniciarDefinicao();
    if (l.existe) {
        lNumLista->setText(QString::number(numero));
        NomeLista->setText(l.definicao.nome);
        lFontName->setText(l.definicao.letra);
        lFontSize->setText(ListaParam::NumeroCurto(l.definicao.tamanho));
        lLinhas->setText(l.definicao.linhas ? QStringLiteral("Sim") : QStringLiteral("Não"));
    }
    aMudar_ = true;
    // All columns except the labels are dropped, the fixed fields' defaults included, and are
    // rebuilt in the saved order; the flag raised above replaces the guards.
    colunas_->setCols(1);
    for (const ListaParam::Coluna& c : l.definicao.colunas) {
        PosColuna(NovaColuna(), c);
        if (ListaParam::EEspecial(c.campo) || ListaParam::EFormula(c.campo))
            continue;
        const int r = LinhaDoCampo(c.campo);
        // A field found in the catalogue is ticked again, keeping the key mark when it is fixed.
        if (r > 0) {
            const bool fixo = catalogo_->TextMatrix(r, CFixo).toInt() == 1;
            catalogo_->setCellData(r, CSeleccao, 1);
            catalogo_->setTextMatrix(r, CSeleccao, marcaEscolha(1, fixo));
        }
    }
    if (colunas_->Cols() > 1)
        Grelha1->setCurrentCell(LInferior, 1);
    aMudar_ = false;
    ContarColunas();
    // Runs with the flag down, so the catalogue follows the current column and the formula button
    // is updated.
    ColunaMudou();
}

void fListaConstAni::Ler()
{
    fListaConstAniL lista(this);
    connect(&lista, &fListaConstAniL::CarregarLista, this, [this](qint32 n) {
        // Only a positive number loads a listing.
        if (n > 0)
            CarregarListagem(n);
    });
    lista.exec();
}

void fListaConstAni::EditarParametros(QWidget* pai)
{
    fListaConstAniT dialogo(pai);
    // Fills the dialog from the labels and writes its confirmed values back to them, since
    // Definicao and Gravar read these settings only from the labels.
    dialogo.setLinhasX(lLinhas->text() == QStringLiteral("Sim"));
    dialogo.setTamanhoFonteX(QLocale().toDouble(lFontSize->text()));
    dialogo.setNomeFonteX(lFontName->text());
    connect(&dialogo, &fListaConstAniT::Confirmado, this, [this](const QString& fonte, double tamanho, bool linhas) {
        lFontName->setText(fonte);
        lFontSize->setText(ListaParam::NumeroCurto(tamanho));
        lLinhas->setText(linhas ? QStringLiteral("Sim") : QStringLiteral("Não"));
    });
    dialogo.exec();
}
