/*
 * Batch entry window for occurrences. The user picks an owner and holding, sets defaults for type,
 * date, document and observation, then fills grid rows with ear tags, either typed or brought from
 * the animal picker. Each ear tag passes through validar, which checks it against the owner and
 * holding and copies the defaults into its row. While any row is filled, the owner and holding are
 * locked so those checks stay true. Saving collects the filled rows, refuses any row without a
 * type, asks for confirmation, converts the rows with GravacaoOcorrencias::Ler and writes them as
 * one batch while a status-bar progress bar advances.
 */
#include "herd/occurrences/fOcorrencias.h"

#include "book/upkeep/fEditarTexto.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/combo/ModeloCodigos.h"
#include "controls/grid/FlexGrid.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Situacoes.h"
#include "data/lookups/Relogio.h"
#include "documents/comum/AnimalDaExploracao.h"
#include "documents/picker/clsGuiasSelAnimais.h"
#include "herd/occurrences/GrelhaOcorrencias.h"
#include "masters/owners/DataComVisto.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "masters/reference/fTbOcorrencias.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"
#include "ui/BotaoFicha.h"
#include "ui/CaixaTextoLimitada.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/basFile_Sistema.h"
#include "ui/SeletorData.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using ui::botaoFicha;
using ui::named;

namespace {

// Column keys in grid order, with header texts at the same index in titulos. Column 0 holds the
// current-row arrow and no data.
const QStringList chaves = {"Seleccao", "Auricular", "Ocorrencia", "DtOcorrencia", "Guia", "DtGuia", "Obs"};
const QStringList titulos = {"   ", "Auricular", "Ocorrência", "Dt.Ocorrência", "Documento", "Dt.Documento",
                             "Observações"};

// Button colour marks a locked combo; the normal base colour marks an editable one.
QColor corBloqueio(bool bloqueado)
{
    return QApplication::palette().color(bloqueado ? QPalette::Button : QPalette::Base);
}

}  // namespace

fOcorrencias::fOcorrencias(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fOcorrencias"));
    setWindowTitle(QStringLiteral("Lançamento de Ocorrências"));
    construir();
    // Kept in par_ and given both file buttons, with the lists reloaded after a file is edited.
    par_ = new ProprietarioExploracao(this, Proprietario, Exploracao, bProprietarios, bExploracoes,
                                      {.recarregarAposFicha = true, .dicaComProprietario = true});
    // A list that cannot be read leaves its box empty, the window usable.
    try {
        // The three loads run in order, and one failure skips the ones after it; the error is
        // shown and construction goes on.
        PrepararGrelha();
        CarregarProprietarios();
        CarregarOcorrencias();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    // The default occurrence date is today, and the default document date starts empty.
    DtOcorrencia->setDate(Relogio::Hoje());
    DtGuia->Mostrar(QDate(), Relogio::Hoje());
    // Placed at the size it will open with, its minimum included.
    LimitarTamanho();
    LugarJanela::Restaurar(this);
}

fOcorrencias::~fOcorrencias() = default;

void fOcorrencias::construir()
{
    Proprietario = named<ComboNum>(this, "Proprietario");
    bProprietarios = botaoFicha(this, "bProprietarios", QStringLiteral("Ficheiro de Proprietários"));
    Exploracao = named<ComboText>(this, "Exploracao");
    bExploracoes = botaoFicha(this, "bExploracoes", QStringLiteral("Ficheiro de Explorações"));
    Frame1 = named<QGroupBox>(this, "Frame1", QStringLiteral("Ocorrência a Lançar:"));
    Ocorrencia = named<ComboNum>(Frame1, "Ocorrencia");
    bTbOcorrencias = botaoFicha(Frame1, "bTbOcorrencias", QStringLiteral("Tabela de Ocorrências"));
    DtOcorrencia = ui::SeletorData(Frame1, "DtOcorrencia");
    Guia = named<QLineEdit>(Frame1, "Guia");
    Guia->setMaxLength(10);
    DtGuia = named<DataComVisto>(Frame1, "DtGuia");
    ObsOcorrencia = named<CaixaTextoLimitada>(Frame1, "ObsOcorrencia");
    ObsOcorrencia->setMaxLength(255);
    ObsOcorrencia->setFixedHeight(48);
    // Column layout, editors and type list are set up later, in PrepararGrelha.
    Grelha = named<GrelhaOcorrencias>(this, "Grelha");
    bSelAnimais = named<QPushButton>(this, "bSelAnimais", QStringLiteral("Seleccionar Animais"));
    bLimpar = named<QPushButton>(this, "bLimpar", QStringLiteral("Limpar Todos"));
    bGravar = named<QPushButton>(this, "bGravar", QStringLiteral("&Gravar Ocorrências"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    for (QPushButton* b : {bSelAnimais, bLimpar, bGravar, bSair})
        b->setAutoDefault(false);
    Estado = named<QStatusBar>(this, "Estado");
    // The status bar shows the animal count and, only while saving, the progress bar.
    registos = named<QLabel>(Estado, "registos", QStringLiteral("Animais: 0"));
    Estado->addWidget(registos, 1);
    Fita = named<QProgressBar>(Estado, "Fita");
    Fita->setTextVisible(false);
    Estado->addWidget(Fita, 1);
    Fita->hide();

    auto* cima = new QGridLayout;
    cima->addWidget(new QLabel(QStringLiteral("Proprietário:"), this), 0, 0);
    cima->addWidget(Proprietario, 0, 1);
    cima->addWidget(bProprietarios, 0, 2);
    cima->addWidget(new QLabel(QStringLiteral("Exploração:"), this), 1, 0);
    cima->addWidget(Exploracao, 1, 1);
    cima->addWidget(bExploracoes, 1, 2);
    cima->setColumnStretch(1, 1);

    auto* frame = new QGridLayout(Frame1);
    frame->addWidget(new QLabel(QStringLiteral("Ocorrência:"), Frame1), 0, 0);
    frame->addWidget(Ocorrencia, 0, 1, 1, 3);
    frame->addWidget(bTbOcorrencias, 0, 4);
    frame->addWidget(new QLabel(QStringLiteral("Dt.Ocorrência:"), Frame1), 1, 0);
    frame->addWidget(DtOcorrencia, 1, 1);
    frame->addWidget(new QLabel(QStringLiteral("Documento:"), Frame1), 2, 0);
    frame->addWidget(Guia, 2, 1);
    frame->addWidget(new QLabel(QStringLiteral("de"), Frame1), 2, 2);
    frame->addWidget(DtGuia, 2, 3);
    frame->addWidget(new QLabel(QStringLiteral("Observações:"), Frame1), 3, 0);
    frame->addWidget(ObsOcorrencia, 3, 1, 1, 4);
    frame->setColumnStretch(3, 1);

    auto* botoes = new QVBoxLayout;
    botoes->addWidget(bSelAnimais);
    botoes->addWidget(bLimpar);
    botoes->addStretch(1);
    botoes->addWidget(bGravar);
    botoes->addWidget(bSair);
    auto* meio = new QHBoxLayout;
    auto* grelha = new QVBoxLayout;
    grelha->addWidget(new QLabel(QStringLiteral("Animais:"), this));
    grelha->addWidget(Grelha, 1);
    meio->addLayout(grelha, 1);
    meio->addLayout(botoes);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cima);
    raiz->addWidget(Frame1);
    raiz->addLayout(meio, 1);
    raiz->addWidget(Estado);
    raiz->setContentsMargins(8, 8, 8, 0);

    // Grid editing runs through these four hooks: BeforeEdit can refuse or divert an edit,
    // ValidateEdit checks and reshapes the typed text, AfterEdit recounts, and RowColChange moves
    // the row arrow.
    connect(Grelha, &GrelhaFlex::BeforeEdit, this, &fOcorrencias::antesDeEditar);
    connect(Grelha, &GrelhaFlex::ValidateEdit, this, &fOcorrencias::validar);
    connect(Grelha, &GrelhaFlex::AfterEdit, this, &fOcorrencias::depoisDeEditar);
    connect(Grelha, &GrelhaFlex::RowColChange, this, &fOcorrencias::marcarLinhaActual);
    connect(bSelAnimais, &QPushButton::clicked, this, &fOcorrencias::seleccionarAnimais);
    connect(bLimpar, &QPushButton::clicked, this, &fOcorrencias::limparTodos);
    connect(bGravar, &QPushButton::clicked, this, &fOcorrencias::gravar);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(bTbOcorrencias, &QToolButton::clicked, this, &fOcorrencias::abrirTbOcorrencias);
}

// --- lists and grid ----------------------------------------------------------------

void fOcorrencias::PrepararGrelha()
{
    // Redraw stays off while columns are built. Row 0 is the header, sized to its titles before
    // the data rows exist. The two wide columns are then set from sample texts plus a margin.
    FlexGrid* g = Grelha->grelha();
    g->setRedraw(false);
    g->setRows(1);
    g->setCols(chaves.size());
    for (int c = 0; c < chaves.size(); ++c) {
        g->setColKey(c, chaves[c]);
        g->setTextMatrix(0, c, titulos[c]);
    }
    g->setColDataType(g->ColIndex("DtOcorrencia"), grid::TipoData);
    g->setColDataType(g->ColIndex("DtGuia"), grid::TipoData);
    g->AutoSize(0, g->Cols() - 1);
    g->setColWidth(g->ColIndex("Auricular"), g->LarguraTexto("PT12345678901") + 100);
    g->setColWidth(g->ColIndex("Ocorrencia"), g->LarguraTexto("Queda de Brincozzzzz") + 100);
    // Linhas data rows follow the header, numbered 1 to Linhas. Every loop over the grid uses that
    // range.
    g->setRows(Linhas + 1);
    g->setRedraw(true);
    // The arrow column stays in view while scrolling sideways.
    Grelha->setFrozenCols(1);
    CarregarListaGrelha();
}

// Same query and order as the Ocorrencia combo, so the grid list and the default combo offer the
// same codes. A query error propagates to the caller.
void fOcorrencias::CarregarListaGrelha()
{
    db::Statement st(Arranque::DBase().connection(),
                     "SELECT Codigo, Designacao FROM TbOcorrencias ORDER BY Designacao COLLATE PT");
    GrelhaOcorrencias::Tipos tipos;
    while (st.step())
        tipos.emplace_back(st.value(0).toInt(), st.value(1).toString());
    Grelha->setTipos(std::move(tipos));
}

void fOcorrencias::CarregarProprietarios()
{
    ProprietarioExploracao::CarregarProprietarios(Proprietario);
}

void fOcorrencias::CarregarOcorrencias()
{
    Ocorrencia->setmRecordSet(ModeloCodigos::daConsulta(
        Arranque::DBase().connection(), "SELECT Codigo, Designacao FROM TbOcorrencias ORDER BY Designacao COLLATE PT"));
    Ocorrencia->setmCampoNumero("Codigo");
    Ocorrencia->setmCampoLista("Designacao");
}

void fOcorrencias::CarregarExploracoes(qint32 proprietario)
{
    ProprietarioExploracao::CarregarExploracoes(Exploracao, proprietario);
}

// Counts rows with a non-empty ear tag and shows the count. For example, three tags show "Animais:
// 3". With bloquear set, owner and holding are locked and greyed while at least one animal is
// listed, because each tag was checked against them. With zero animals, they are unlocked again.
int fOcorrencias::ContarAnimaisGrelha(bool bloquear)
{
    int n = 0;
    for (int r = 1; r <= Linhas; ++r) {
        if (!Grelha->texto(r, "Auricular").isEmpty())
            ++n;
    }
    registos->setText("Animais: " + QString::number(n));
    if (bloquear) {
        for (ComboBase* c : {static_cast<ComboBase*>(Proprietario), static_cast<ComboBase*>(Exploracao)}) {
            c->setLocked(n > 0);
            c->setBackColor(corBloqueio(n > 0));
        }
    }
    return n;
}

bool fOcorrencias::AnimalDaExploracao(const QString& auricular, qint32 proprietario, const QString& exploracao,
                                      bool bMensagem)
{
    return AnimalDaExploracao::VerificarAnimal(auricular, proprietario, exploracao, bMensagem);
}

void fOcorrencias::LimitarTamanho()
{
    ui::LimitarTamanho(this, 8850, 5940);
}

// Size limits are applied again at every show, after the constructor's first call.
void fOcorrencias::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    LimitarTamanho();
}

void fOcorrencias::done(int resultado)
{
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

// --- editing -----------------------------------------------------------------------

void fOcorrencias::antesDeEditar(int row, int col, bool& cancelar)
{
    // Every column except the ear tag stays closed until its row has an ear tag, so the tag check
    // and the defaults always come first.
    const QString chave = Grelha->grelha()->ColKey(col);
    if (chave != QLatin1String("Auricular") && Grelha->texto(row, "Auricular").trimmed().isEmpty()) {
        cancelar = true;
        return;
    }
    if (chave == QLatin1String("Obs")) {
        // The observation is edited in its own dialog, not in the cell,
        // opened once the grid is done with its edit.
        cancelar = true;
        QMetaObject::invokeMethod(this, [this, row, col] { editarObs(row, col); }, Qt::QueuedConnection);
    }
}

// The cell is rewritten only when Confirmado is emitted, and directly, without passing through
// validar. The edit box allows the same 255 characters as the grid editor.
void fOcorrencias::editarObs(int row, int col)
{
    fEditarTexto frmT(this);
    frmT.Texto->setMaxLength(255);
    frmT.Texto->setPlainText(Grelha->grelha()->TextMatrix(row, col));
    connect(&frmT, &fEditarTexto::Confirmado, this,
            [this, row, col](const QString& sTexto) { Grelha->grelha()->setTextMatrix(row, col, sTexto); });
    frmT.exec();
}

// Runs for each typed value before it reaches its cell. Setting cancelar refuses the edit, and
// texto is what gets stored. A date left with only mask separators and blanks clears the cell. Any
// other date must parse and is stored in the short format. Columns other than dates and ear tag
// pass unchanged.
void fOcorrencias::validar(int row, int col, QString& texto, bool& cancelar)
{
    const QString chave = Grelha->grelha()->ColKey(col);
    if (chave.startsWith(QLatin1String("Dt"))) {
        QString semSeparador = texto;
        if (semSeparador.replace(basFile::SeparadorData(), QStringLiteral(" ")).trimmed().isEmpty()) {
            texto.clear();
            return;
        }
        const QDate dia = DateText::read(texto.trimmed());
        if (!dia.isValid())
            cancelar = true;
        else
            texto = DateText::shortDate(dia);
    } else if (chave == QLatin1String("Auricular")) {
        cancelar = !validarAuricular(row, texto);
    }
}

// An emptied ear tag clears the whole row and is accepted. A new tag must belong to the chosen
// owner and holding and pass the general animal check; each failed check shows its own message.
// Only after both checks pass are the defaults written into the row.
bool fOcorrencias::validarAuricular(int row, QString& texto)
{
    texto = texto.trimmed();
    if (texto.isEmpty()) {
        limparLinha(row);
        return true;
    }
    if (!AnimalDaExploracao(texto, Proprietario->mValorNumero(), Exploracao->mValorCodigo(), true))
        return false;
    if (!Mod_Data::AnimalValido(texto, true))
        return false;
    aplicarDefeitos(row);
    return true;
}

// The type comes from the default combo. With no default set, it is copied from the row above, so
// tags typed one after another share the first row's type. Row 1 with no default stays without a
// type, and the save then refuses it. Date, document and observation always take the frame's
// current values, empty ones included.
void fOcorrencias::aplicarDefeitos(int row)
{
    if (const qint32 tipo = Ocorrencia->mValorNumero(); tipo != 0)
        Grelha->setCodigo(row, tipo);
    else if (row > 1)
        Grelha->setCodigo(row, Grelha->codigo(row - 1));
    Grelha->setTexto(row, "DtOcorrencia", DateText::shortDate(DtOcorrencia->date()));
    Grelha->setTexto(row, "Guia", Guia->text());
    Grelha->setTexto(row, "DtGuia", DateText::shortDate(DtGuia->Valor()));
    Grelha->setTexto(row, "Obs", ObsOcorrencia->toPlainText().trimmed());
}

// Clears from column 1, sparing the arrow column, then clears the type code, which stays in
// CellData when only the text is cleared.
void fOcorrencias::limparLinha(int row)
{
    for (int c = 1; c < Grelha->grelha()->Cols(); ++c)
        Grelha->grelha()->setTextMatrix(row, c, QString());
    Grelha->setCodigo(row, 0);
}

// Recounting after an ear-tag edit keeps the count and the owner/holding lock current.
void fOcorrencias::depoisDeEditar(int, int col)
{
    if (Grelha->grelha()->ColKey(col) == QLatin1String("Auricular"))
        ContarAnimaisGrelha(true);
}

// Only cells whose state changes are touched: a row gains the arrow when it becomes current and
// loses it otherwise. The pixmap is built on the first call and reused.
void fOcorrencias::marcarLinhaActual()
{
    FlexGrid* g = Grelha->grelha();
    static const QPixmap marca = style()->standardIcon(QStyle::SP_ArrowRight).pixmap(12, 12);
    for (int r = 1; r < g->Rows(); ++r) {
        const bool actual = r == Grelha->Row();
        if (actual != !g->CellPicture(r, 0).isNull()) {
            g->setCellPicture(r, 0, actual ? marca : QPixmap());
            g->setCellPictureAlignment(r, 0, grid::AlinhaCentro);
        }
    }
}

// --- the picker ---------------------------------------------------------------------

void fOcorrencias::seleccionarAnimais()
{
    // The picker needs an owner and a holding, and the grid must have free rows. MaximoMarcas caps
    // the marks at the free count; for example, with Linhas at 50 and 12 rows filled, 38.
    if (Proprietario->mValorNumero() == 0 || Exploracao->mValorCodigo().isEmpty()) {
        msg::Beep();
        return;
    }
    const int cheias = ContarAnimaisGrelha(true);
    if (cheias >= Linhas) {
        msg::Beep();
        return;
    }
    clsGuiasSelAnimais cSel;
    cSel.Proprietario = Proprietario->mValorNumero();
    cSel.Exploracao = Exploracao->mValorCodigo();
    cSel.Parque = 0;
    cSel.MaximoMarcas = Linhas - cheias;
    connect(&cSel, &clsGuiasSelAnimais::MarcouAnimais, this, &fOcorrencias::cSel_MarcouAnimais);
    cSel.Executar(this);
}

// Each marked tag goes to the first empty row, searched again for every tag, because a refused tag
// leaves its row empty for the next one. Marking stops once no empty row is left.
void fOcorrencias::cSel_MarcouAnimais(const QStringList& marcados)
{
    CursorOcupado ocupado;
    const int col = Grelha->coluna("Auricular");
    for (const QString& auricular : marcados) {
        int row = 1;
        while (row <= Linhas && !Grelha->texto(row, "Auricular").isEmpty())
            ++row;
        if (row > Linhas)
            break;
        Grelha->setCurrentCell(row, col);
        // A tag the checks refuse stays out: its row keeps empty.
        QString texto = auricular;
        // Validar runs the same checks as typing, so the picker's tags get the same refusals,
        // messages and defaults.
        Grelha->Validar(row, col, texto);
    }
    ContarAnimaisGrelha(true);
}

// --- save, clear, types ---------------------------------------------------------

QList<GravacaoOcorrencias::Linha> fOcorrencias::LinhasPreenchidas() const
{
    // Collects rows that have an ear tag, in grid order, with texts as shown. Empty rows in
    // between are skipped, so an index here is not a grid row.
    QList<GravacaoOcorrencias::Linha> linhas;
    for (int r = 1; r <= Linhas; ++r) {
        const QString auricular = Grelha->texto(r, "Auricular");
        if (auricular.isEmpty())
            continue;
        linhas.append({auricular, Grelha->codigo(r), Grelha->texto(r, "DtOcorrencia"), Grelha->texto(r, "Guia"),
                       Grelha->texto(r, "DtGuia"), Grelha->texto(r, "Obs")});
    }
    return linhas;
}

void fOcorrencias::gravar()
{
    // The count is taken without changing the locks.
    if (ContarAnimaisGrelha(false) == 0) {
        msg::Beep();
        return;
    }
    GravarOcorrencias();
}

bool fOcorrencias::GravarOcorrencias()
{
    // Owner and holding are both required. Each missing one beeps and takes focus before any row
    // is looked at.
    const qint32 proprietario = Proprietario->mValorNumero();
    const QString exploracao = Exploracao->mValorCodigo();
    if (proprietario == 0) {
        msg::Beep();
        Proprietario->setFocus();
        return false;
    }
    if (exploracao.isEmpty()) {
        msg::Beep();
        Exploracao->setFocus();
        return false;
    }
    const QList<GravacaoOcorrencias::Linha> linhas = LinhasPreenchidas();
    // PrimeiraSemTipo gives a list index, so the grid row is found again by its ear tag and type
    // 0. If a tag is repeated, the first such row with no type gets the cursor.
    if (const int semTipo = GravacaoOcorrencias::PrimeiraSemTipo(linhas); semTipo >= 0) {
        // A type 0 could be neither listed for deletion nor corrected.
        msg::Beep();
        for (int r = 1; r <= Linhas; ++r) {
            if (Grelha->texto(r, "Auricular") == linhas[semTipo].auricular && Grelha->codigo(r) == 0) {
                Grelha->setCurrentCell(r, Grelha->coluna("Ocorrencia"));
                break;
            }
        }
        Grelha->setFocus();
        return false;
    }
    if (msg::MsgBox(QStringLiteral("Confirma a gravação das ocorrências indicadas?"),
                    msg::YesNo | msg::Question | msg::DefaultButton1, QStringLiteral("Gravar Ocorrências"))
        != msg::Answer::Yes)
        return false;
    // All rows are converted with the same today, so blank dates within one batch share a day.
    QList<GravacaoOcorrencias::Ocorrencia> ocorrencias;
    for (const GravacaoOcorrencias::Linha& l : linhas)
        ocorrencias.append(GravacaoOcorrencias::Ler(l, Relogio::Hoje()));
    // The bar's range is the row count, and the callback sets how many rows are written, so the
    // bar fills as the batch goes. The grid is left as it was after the save.
    Fita->setRange(0, static_cast<int>(ocorrencias.size()));
    Fita->setValue(0);
    Fita->show();
    const bool gravou = GravacaoOcorrencias::GravarOcorrencias(proprietario, exploracao, ocorrencias,
                                                               [this](int n) { Fita->setValue(n); });
    Fita->hide();
    return gravou;
}

void fOcorrencias::limparTodos()
{
    // The second button is the default here, while the save question defaults to the first.
    if (msg::MsgBox(QStringLiteral("Confirma a limpeza total da grelha?"),
                    msg::YesNo | msg::Question | msg::DefaultButton2, QStringLiteral("Limpeza de Animais"))
        != msg::Answer::Yes)
        return;
    CursorOcupado ocupado;
    // Dropping to the header row and growing back to Linhas+1 rebuilds every data row. The recount
    // then unlocks owner and holding.
    Grelha->grelha()->setRows(1);
    Grelha->grelha()->setRows(Linhas + 1);
    Grelha->setCurrentCell(1, Grelha->coluna("Auricular"));
    Grelha->setFocus();
    ContarAnimaisGrelha(true);
}

void fOcorrencias::abrirTbOcorrencias()
{
    // The current default type is remembered so it can be selected again after the lists are
    // reread. The braces close the table dialog before the reload.
    const qint32 codigo = Ocorrencia->mValorNumero();
    {
        fTbOcorrencias tabela(this);
        if (tabela.Preenchida())
            tabela.Data1().findFirst(QStringLiteral("Codigo = ?"), {codigo});
        tabela.exec();
    }
    CursorOcupado ocupado;
    try {
        // Both the combo and the grid's list are reloaded, so types added, renamed or deleted in
        // the table show in both.
        CarregarOcorrencias();
        Ocorrencia->setmValorNumero(codigo);
        CarregarListaGrelha();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}
