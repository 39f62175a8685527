/*
 * Shows one row per pen, read through RacaoDiaria::LerParques, grouped under owner and holding sum
 * rows, so the user can type each pen's price per kg, weight and extra value and save them for the
 * date picked at the top. An edit passes through Grelha_BeforeEdit, which decides whether it may
 * start; Grelha_ValidateEdit, which parses the text into lido_; and Grelha_AfterEdit, which takes
 * lido_, derives the row's values, ticks or unticks it and refreshes the sums and status panels.
 * The hidden columns nProp, mExplora and nParque carry the keys that bGravar_Click sends with each
 * pen row. The constructor formats and loads the grid once; the permission level read there gates
 * both editing and saving.
 */
#include "costs/feed/fRacaoDiaria.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "core/FormatoNumero.h"
#include "core/ProgramState.h"
#include "costs/feed/GravacaoRacaoDiaria.h"
#include "costs/feed/ParquesRacaoDiaria.h"
#include "costs/ValorNaCelula.h"
#include "costs/feed/SomasNoLugar.h"
#include "costs/feed/fRacaoDiariaH.h"
#include "data/lookups/CommandLevels.h"
#include "data/lookups/Relogio.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "ui/Vistos.h"
#include "ui/SeletorData.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <optional>
#include <utility>

using ui::named;

namespace {

// One grid column: the key that col() looks up, and the texts of the two fixed heading rows.
struct ColunaRacao {
    const char* chave;
    const char* cima;
    const char* baixo;
};

// The order here is the grid's column order, because FormatarGrelha sets the column count to this
// table's size and fills the columns by index.
constexpr ColunaRacao kColunasRacao[] = {
    {"Proprietario", "Proprietário", "Proprietário"},
    {"Exploracao", "Exploração", "Exploração"},
    {"Parque", "Parque", "Parque"},
    {"Efectivo", "Efectivo", "Efectivo"},
    {"Calcular", "P.", "P."},
    {"Preco", "Ração", "Preço(Kg)"},
    {"Peso", "Ração", "Peso (Kg)"},
    {"ValorRacao", "Ração", "Valor da Ração"},
    {"nParque", "nParque", "nParque"},
    {"mExplora", "Exploração", "Exploração"},
    {"nProp", "Proprietário", "Proprietário"},
    {"ValorExtra", "Valor Extra", "Valor Extra"},
    {"ValorTotal", "Valor Total", "Valor Total"},
};

// Format strings for weights and for money; lerDigitado also takes from them the decimal places
// allowed when typed text is read.
const QString kPeso = QStringLiteral("0.000");
const QString kDinheiro = QStringLiteral("0.00");

QString formatarRacao(double valor, const QString& formato)
{
    return FormatoNumero::Formatar(valor, formato);
}

// A typed number checked for its column (a message when it is too large).
std::optional<double> lerDigitado(const QString& texto, const QString& formato)
{
    // The decimal places come from the format, so weight and money are read with different
    // precision.
    return FormatoNumero::LerDigitado(texto, FormatoNumero::CasasDecimais(formato));
}

// A small red diamond: a price the user changed.
QPixmap CelulaAlt()
{
    QPixmap imagem(9, 11);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(220, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon({QPoint(4, 0), QPoint(8, 5), QPoint(4, 10), QPoint(0, 5)}));
    return imagem;
}

}  // namespace

fRacaoDiaria::fRacaoDiaria(QWidget* dono) : QDialog(dono)
{
    setObjectName(QStringLiteral("fRacaoDiaria"));
    setWindowTitle(QStringLiteral("Cargas Diárias de Ração"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    resize(Twips::px(7560), Twips::px(4995));

    auto* Label1 = named<QLabel>(this, "Label1", QStringLiteral("Valores de Ração entregues em:"));
    DtDia = ui::SeletorData(this, "DtDia");
    DtDia->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    DtDia->setFixedSize(Twips::px(1500), Twips::px(315));
    bHistorico = named<QPushButton>(this, "bHistorico", QStringLiteral("&Histórico"));
    bHistorico->setFixedSize(Twips::px(1725), Twips::px(315));

    grelha_ = new FlexGrid(this);
    Grelha = named<GrelhaFlex>(this, "Grelha");
    Grelha->setModel(grelha_);
    Grelha->setEditavel(true);

    bGravar = named<QPushButton>(this, "bGravar", QStringLiteral("&Gravar"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    // With auto-default off, Enter pressed in the grid or date field does not trigger one of these
    // buttons.
    for (QPushButton* b : {bHistorico, bGravar, bSair})
        b->setAutoDefault(false);
    bGravar->setFixedSize(Twips::px(1455), Twips::px(330));
    bSair->setFixedSize(Twips::px(1455), Twips::px(330));

    Estado = named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    painelRegistos_ = Mod_Geral::PainelEstado(Estado, "registos", QStringLiteral("Registos: 0"));
    painelPeso_ = Mod_Geral::PainelEstado(Estado, "peso", QStringLiteral("Ração em Kg: 0"));
    painelPreco_ = Mod_Geral::PainelEstado(Estado, "preco", QStringLiteral("Ração em €: 0"));
    painelExtras_ = Mod_Geral::PainelEstado(Estado, "extras", QStringLiteral("Extras em €: 0"));
    for (QLabel* p : {painelRegistos_, painelPeso_, painelPreco_, painelExtras_})
        Estado->addWidget(p, 1);
    Fita = named<QProgressBar>(this, "Fita");
    Fita->setRange(0, 100);
    Fita->setTextVisible(false);
    // The bar stays hidden until mostrarFita places it in the status bar during a load or a save.
    Fita->hide();

    auto* topo = new QHBoxLayout;
    topo->addWidget(Label1);
    topo->addWidget(DtDia);
    topo->addWidget(bHistorico);
    topo->addStretch(1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(bGravar);
    botoes->addWidget(bSair);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(Grelha, 1);
    layout->addLayout(botoes);
    layout->addWidget(Estado);

    connect(Grelha, &GrelhaFlex::DblClick, this, &fRacaoDiaria::Grelha_DblClick);
    connect(Grelha, &GrelhaFlex::KeyPress, this, &fRacaoDiaria::Grelha_KeyPress);
    connect(Grelha, &GrelhaFlex::RowColChange, this, &fRacaoDiaria::Grelha_RowColChange);
    connect(Grelha, &GrelhaFlex::BeforeEdit, this, &fRacaoDiaria::Grelha_BeforeEdit);
    connect(Grelha, &GrelhaFlex::ValidateEdit, this, &fRacaoDiaria::Grelha_ValidateEdit);
    connect(Grelha, &GrelhaFlex::AfterEdit, this, &fRacaoDiaria::Grelha_AfterEdit);
    connect(bGravar, &QPushButton::clicked, this, &fRacaoDiaria::bGravar_Click);
    connect(bHistorico, &QPushButton::clicked, this, &fRacaoDiaria::bHistorico_Click);
    connect(bSair, &QPushButton::clicked, this, &QDialog::close);

    // The busy cursor stays on until the constructor ends, through the first load of the grid.
    CursorOcupado ocupado;
    // Centred at the size it shows with: the layout's and the limiter's
    // minimum may exceed the design size.
    LimitarTamanho();
    layout->activate();
    resize(size().expandedTo(minimumSize()).expandedTo(minimumSizeHint()));
    LugarJanela::Restaurar(this);
    LugarJanela::GravarAoFechar(this);
    DtDia->setDate(Relogio::Hoje());
    // The level is kept in nivel_ because Grelha_BeforeEdit refuses every edit at level 0, not
    // just saving.
    nivel_ = CommandLevels::NivelManutencao(QStringLiteral("Animais_ProcessaRacao"), Arranque::NomeUtilizador);
    AplicarNivel(nivel_);
    FormatarGrelha();
    CarregarGrelha();
}

void fRacaoDiaria::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // The size limit is applied again on each show and on each activation, not only at
    // construction.
    LimitarTamanho();
}

void fRacaoDiaria::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        LimitarTamanho();
}

void fRacaoDiaria::LimitarTamanho()
{
    // Passes a size of 6390 by 3555 twips, with the screen as the maximum limit.
    ui::LimitarTamanho(this, 6390, 3555, ui::LimiteMaximo::Ecra);
}

int fRacaoDiaria::col(const char* chave) const
{
    // The key must match a chave from kColunasRacao, as set by FormatarGrelha.
    return grelha_->ColIndex(QString::fromLatin1(chave));
}

void fRacaoDiaria::AplicarNivel(qint32 nivel)
{
    // Level 0 disables saving and levels 1 and 2 enable it; any other level leaves the button as
    // it was.
    if (nivel == 0)
        bGravar->setEnabled(false);
    else if (nivel == 1 || nivel == 2)
        bGravar->setEnabled(true);
}

void fRacaoDiaria::FormatarGrelha()
{
    // Drawing is off while the grid is rebuilt and is turned back on at the end.
    grelha_->setRedraw(false);
    // Old sum rows are removed first so that a reload does not stack new sums on top of them.
    grelha_->LimparSubtotais();
    // Two fixed heading rows and no data rows; CarregarGrelha adds the pens below them.
    grelha_->setFixedRows(2);
    grelha_->setRows(2);
    grelha_->setCols(static_cast<int>(std::size(kColunasRacao)));
    for (int c = 0; c < grelha_->Cols(); ++c) {
        grelha_->setTextMatrix(0, c, QString::fromUtf8(kColunasRacao[c].cima));
        grelha_->setTextMatrix(1, c, QString::fromUtf8(kColunasRacao[c].baixo));
        grelha_->setColKey(c, QString::fromLatin1(kColunasRacao[c].chave));
        grelha_->setColHidden(c, false);
    }
    // The hidden key columns still hold the values that bGravar_Click reads.
    for (const char* oculta : {"nParque", "mExplora", "nProp"})
        grelha_->setColHidden(col(oculta), true);
    for (const char* numero : {"Efectivo", "Preco", "Peso", "ValorRacao", "ValorExtra", "ValorTotal"})
        grelha_->setColAlignment(col(numero), grid::AlinhaDireita);
    grelha_->setColAlignment(col("Calcular"), grid::AlinhaCentro);
    grelha_->setFixedAlignment(grid::AlinhaCentro);
    grelha_->setEditable(true);
    grelha_->AutoSize(0, grelha_->Cols() - 1, 100);
    grelha_->setRedraw(true);
}

void fRacaoDiaria::mostrarFita(bool mostrar)
{
    // The bar is reset to 0 both when it is placed in the registos panel's spot and when it is
    // taken out.
    Fita->setRange(0, 100);
    Fita->setValue(0);
    Mod_Geral::ColocarNoPainel(Fita, Estado, painelRegistos_, QFrame::Sunken, mostrar);
}

void fRacaoDiaria::CarregarGrelha()
{
    mostrarFita(true);
    FormatarGrelha();
    const std::vector<RacaoDiaria::ParqueCarregado> parques = RacaoDiaria::LerParques();
    grelha_->setRedraw(false);
    const int n = static_cast<int>(parques.size());
    for (int i = 0; i < n; ++i) {
        const RacaoDiaria::ParqueCarregado& p = parques[static_cast<size_t>(i)];
        QVariantList valores;
        // One empty value per column, so the assignments by col() below land in the right places.
        for (int c = 0; c < grelha_->Cols(); ++c)
            valores << QVariant();
        const QString prop = QString::number(p.nProp);
        valores[col("nProp")] = prop;
        // The visible texts carry their number in brackets, for example an owner becomes "name
        // [12]"; the raw keys go to the hidden columns.
        valores[col("Proprietario")] = p.dProp + QStringLiteral(" [") + prop + u']';
        valores[col("mExplora")] = p.mExplora;
        valores[col("Exploracao")] = p.dExplora + QStringLiteral(" [") + p.mExplora + u']';
        valores[col("Parque")] = p.dParque + QStringLiteral(" [") + QString::number(p.nParque) + u']';
        valores[col("nParque")] = QString::number(p.nParque);
        valores[col("Efectivo")] = QString::number(p.Efectivo);
        grelha_->AddItem(valores);
        const int row = grelha_->Rows() - 1;
        // A price is shown only when one is stored; otherwise valor() gives no value and the
        // ration value works out as 0.
        if (!p.PrecoRacao.isNull())
            Celula::MostrarValor(*grelha_, row, col("Preco"), p.PrecoRacao.toDouble(), kDinheiro);
        // Every pen starts unticked.
        marcar(row, false);
        // Progress after each row: with n = 4, after the second row (i = 1) the bar shows 2 * 100
        // / 4 = 50.
        Fita->setValue(n > 0 ? (i + 1) * 100 / n : 0);
    }
    painelRegistos_->setText(QStringLiteral("Registos: ") + QString::number(n));

    const QPalette paleta = palette();
    const QColor amarelo(255, 255, 0);
    const int cProp = col("Proprietario");
    const int cExp = col("Exploracao");
    // Owner sums of the ration value get a dark background and yellow text; holding sums use the
    // palette's button and highlight colours.
    grelha_->Subtotal(FlexGrid::Soma, cProp, col("ValorRacao"), kDinheiro, paleta.color(QPalette::Dark), amarelo);
    grelha_->Subtotal(FlexGrid::Soma, cProp, col("Efectivo"), QStringLiteral("0"));
    // Once their sums exist, the owner and holding columns are hidden and the pen column carries
    // the tree outline.
    grelha_->setColHidden(cProp, true);
    grelha_->Subtotal(FlexGrid::Soma, cExp, col("ValorRacao"), kDinheiro, paleta.color(QPalette::Button),
                      paleta.color(QPalette::Highlight));
    grelha_->setColHidden(cExp, true);
    grelha_->setOutlineCol(col("Parque"));
    grelha_->Subtotal(FlexGrid::Soma, cExp, col("Efectivo"), QStringLiteral("0"));
    // Weight, extras and total are summed at both levels, after the ration value and herd size.
    for (int c : {cProp, cExp})
        grelha_->Subtotal(FlexGrid::Soma, c, col("Peso"), kPeso);
    for (int c : {cProp, cExp})
        grelha_->Subtotal(FlexGrid::Soma, c, col("ValorExtra"), kDinheiro);
    for (int c : {cProp, cExp})
        grelha_->Subtotal(FlexGrid::Soma, c, col("ValorTotal"), kDinheiro);
    rotularGrupos();

    grelha_->AutoSize(0, grelha_->Cols() - 1, 100);
    // The pen column also holds the tree's fold buttons.
    grelha_->setColWidth(col("Parque"), grelha_->ColWidth(col("Parque")) + 600);
    // Each column is at least as wide as its lower heading text plus 100.
    for (int c = 0; c < grelha_->Cols(); ++c) {
        const int minimo = grelha_->LarguraTexto(grelha_->TextMatrix(1, c)) + 100;
        if (grelha_->ColWidth(c) < minimo)
            grelha_->setColWidth(c, minimo);
    }
    grelha_->setRedraw(true);
    mostrarFita(false);
}

// A sum row shows its owner's or holding's text in the pen column; a
// holding's row has no price.
void fRacaoDiaria::rotularGrupos()
{
    for (int r = grelha_->FixedRows(); r < grelha_->Rows(); ++r) {
        if (!grelha_->IsSubtotal(r))
            continue;
        // Outline level 0 marks an owner's sum row; any other sum row belongs to a holding.
        const bool dono = grelha_->RowOutlineLevel(r) == 0;
        grelha_->setTextMatrix(r, col("Parque"), grelha_->TextMatrix(r, col(dono ? "Proprietario" : "Exploracao")));
        if (!dono)
            Celula::MostrarValor(*grelha_, r, col("Preco"), std::nullopt, kDinheiro);
    }
}

bool fRacaoDiaria::linhaDeParque(int row) const
{
    // The range check lets callers pass any row, such as -1, and get false.
    return row >= grelha_->FixedRows() && row < grelha_->Rows() && !grelha_->IsSubtotal(row);
}

void fRacaoDiaria::marcar(int row, bool marcado)
{
    const int c = col("Calcular");
    // The tick is stored as cell data, 1 or 0, and that is what bGravar_Click reads; the picture
    // only shows it.
    grelha_->setCellData(row, c, marcado ? 1 : 0);
    grelha_->setCellPicture(row, c, marcado ? Vistos::Visto1() : Vistos::Visto0());
    grelha_->setCellPictureAlignment(row, c, grid::AlinhaCentro);
}

void fRacaoDiaria::alternarMarca(int row)
{
    // Data 0 becomes ticked; any other value becomes unticked.
    marcar(row, grelha_->CellData(row, col("Calcular")).toInt() == 0);
}

void fRacaoDiaria::Grelha_DblClick(int row, int c)
{
    if (row < grelha_->FixedRows() || row >= grelha_->Rows())
        return;
    // A double click on a sum row folds or unfolds it unless its state is SoTotais; on a pen row,
    // only the Calcular column toggles the tick.
    if (grelha_->IsSubtotal(row)) {
        const int estado = grelha_->IsCollapsed(row);
        if (estado != FlexGrid::SoTotais)
            Grelha->alternarNo(row);
    } else if (c == col("Calcular")) {
        alternarMarca(Grelha->Row());
    }
}

void fRacaoDiaria::Grelha_KeyPress(int tecla)
{
    // The space bar toggles the tick too, but only on a pen row in the Calcular column.
    if (tecla == Qt::Key_Space && Grelha->Col() == col("Calcular") && linhaDeParque(Grelha->Row()))
        alternarMarca(Grelha->Row());
}

void fRacaoDiaria::Grelha_RowColChange()
{
    const int atual = Grelha->Col();
    if (atual < 0 || atual >= grelha_->Cols())
        return;
    // A heavy frame where the user types: a pen's price, weight and extras.
    const bool editavel = linhaDeParque(Grelha->Row())
                          && (atual == col("Preco") || atual == col("ValorExtra") || atual == col("Peso"));
    Grelha->setFocusRect(editavel ? GrelhaFlex::EstiloFoco::Pesado : GrelhaFlex::EstiloFoco::Leve);
    // When both heading rows hold the same text, as "Parque" does, both turn blue for the current
    // column; otherwise only the lower row does, for example "Preço(Kg)" under "Ração".
    const bool iguais = grelha_->TextMatrix(0, atual) == grelha_->TextMatrix(1, atual);
    grelha_->setHeadingForeColors([atual, iguais](int r, int c) {
        if (c == atual && (r == 1 || iguais))
            return QColor(0, 0, 255);
        return QColor(0, 0, 0);
    });
}

void fRacaoDiaria::Grelha_BeforeEdit(int row, int c, bool& cancel)
{
    // An edit may start only when the level is not 0, on a pen row, and in the price, weight or
    // extras column.
    cancel = nivel_ == 0 || !linhaDeParque(row) || (c != col("Preco") && c != col("Peso") && c != col("ValorExtra"));
}

void fRacaoDiaria::Grelha_ValidateEdit(int row, int c, QString& texto, bool& cancel)
{
    // lido_ is cleared first, so a refused edit or one outside a pen row leaves nothing for
    // Grelha_AfterEdit.
    lido_.reset();
    if (!linhaDeParque(row))
        return;
    if (c == col("Preco")) {
        lido_ = lerDigitado(texto, kDinheiro);
        // Text that cannot be read as a price cancels the edit, and the cell keeps its old value.
        if (!lido_) {
            cancel = true;
            return;
        }
        // An empty stored price and a typed 0 count as different, so that edit also sets the
        // marker. The flag is passed to the save.
        if (valor(row, "Preco") != lido_) {
            grelha_->setCellPicture(row, c, CelulaAlt());
            grelha_->setCellPictureAlignment(row, c, 0);
            precosAlterados_ = true;
        }
    } else if (c == col("Peso") || c == col("ValorExtra")) {
        // A blank weight or blank extras is read as 0 rather than refused.
        if (texto.trimmed().isEmpty())
            texto = QStringLiteral("0");
        lido_ = lerDigitado(texto, c == col("Peso") ? kPeso : kDinheiro);
        cancel = !lido_;
    }
}

std::optional<double> fRacaoDiaria::valor(int row, const char* chave) const
{
    return Celula::ValorGuardado(*grelha_, row, col(chave));
}

void fRacaoDiaria::Grelha_AfterEdit(int row, int c)
{
    if (!linhaDeParque(row))
        return;
    // Taking the value also clears lido_, so each parsed number is used by one edit only.
    const std::optional<double> lido = std::exchange(lido_, std::nullopt);
    if (c == col("Peso") || c == col("ValorExtra")) {
        // A missing or negative number is shown as 0; typing -5, for example, shows 0 and does not
        // tick the row.
        const double v = lido.value_or(0);
        Celula::MostrarValor(*grelha_, row, c, v > 0 ? v : 0, c == col("Peso") ? kPeso : kDinheiro);
        if (v > 0)
            marcar(row, true);
    } else if (c == col("Preco")) {
        Celula::MostrarValor(*grelha_, row, c, lido.value_or(0), kDinheiro);
    }
    const auto preco = valor(row, "Preco");
    const auto peso = valor(row, "Peso");
    // For example, price 0.35 and weight 200 give a ration value of 70.00, and extras of 5 then
    // give a total of 75.00; with no price the ration value is 0.
    Celula::MostrarValor(*grelha_, row, col("ValorRacao"), preco && peso ? *preco * *peso : 0, kDinheiro);
    Celula::MostrarValor(*grelha_, row, col("ValorTotal"), valor(row, "ValorRacao").value_or(0) + valor(row, "ValorExtra").value_or(0),
                 kDinheiro);
    // A row whose weight and extras are both 0 is unticked, even if it was ticked by hand.
    if (valor(row, "Peso").value_or(0) == 0 && valor(row, "ValorExtra").value_or(0) == 0)
        marcar(row, false);
    // The sum rows are refreshed before the totals, because CalcularTotais reads the owner sum
    // rows.
    somarGrupos();
    CalcularTotais();
}

void fRacaoDiaria::somarGrupos()
{
    // The sum rows for these four columns are recomputed in the grid, each with its own format.
    RacaoDiaria::SomarNoLugar(*grelha_, {{col("ValorRacao"), kDinheiro},
                                         {col("Peso"), kPeso},
                                         {col("ValorExtra"), kDinheiro},
                                         {col("ValorTotal"), kDinheiro}});
}

void fRacaoDiaria::CalcularTotais()
{
    double peso = 0;
    double racao = 0;
    double extras = 0;
    for (int r = grelha_->FixedRows(); r < grelha_->Rows(); ++r) {
        // Only owner sum rows are counted, so each pen enters the totals once even though holding
        // sums repeat it.
        if (!grelha_->IsSubtotal(r) || grelha_->RowOutlineLevel(r) != 0)
            continue;
        if (const auto v = valor(r, "ValorRacao")) {
            racao += *v;
            // Weight is added only where the owner row has a ration value; extras are added
            // regardless.
            peso += valor(r, "Peso").value_or(0);
        }
        extras += valor(r, "ValorExtra").value_or(0);
    }
    painelPeso_->setText(QStringLiteral("Total em Kg: ") + formatarRacao(peso, kPeso));
    painelPreco_->setText(QStringLiteral("Total em €: ") + formatarRacao(racao, kDinheiro));
    painelExtras_->setText(QStringLiteral("Total em €: ") + formatarRacao(extras, kDinheiro));
}

void fRacaoDiaria::bGravar_Click()
{
    // The level check is repeated here, since level 0 disables the button.
    if (!bGravar->isEnabled())
        return;
    std::vector<RacaoDiaria::LinhaParque> linhas;
    // Every pen row is sent, ticked or not; missing values go as 0, and the tick travels as the
    // last field.
    for (int r = grelha_->FixedRows(); r < grelha_->Rows(); ++r) {
        if (!linhaDeParque(r))
            continue;
        linhas.push_back({grelha_->TextMatrix(r, col("nProp")).toInt(), grelha_->TextMatrix(r, col("mExplora")),
                          grelha_->TextMatrix(r, col("nParque")).toInt(), valor(r, "Preco").value_or(0),
                          valor(r, "Peso").value_or(0), valor(r, "ValorExtra").value_or(0),
                          grelha_->CellData(r, col("Calcular")).toInt() == 1});
    }
    CursorOcupado ocupado;
    mostrarFita(true);
    // Receives the date, the pen rows, whether any price changed, and a callback that moves the
    // bar to the percentage it reports.
    RacaoDiaria::GravarComPergunta(DtDia->date(), linhas, precosAlterados_, [this](double percentagem) {
        Fita->setValue(static_cast<int>(percentagem));
    });
    mostrarFita(false);
}

void fRacaoDiaria::bHistorico_Click()
{
    // The history window is built under the busy cursor, and the cursor is restored before it runs
    // modally.
    std::optional<fRacaoDiariaH> historico;
    {
        CursorOcupado ocupado;
        historico.emplace(this);
    }
    historico->exec();
}
