/*
 * Builds the history dialog. The date range and the chosen quantity drive listar, which reads the
 * posted loads through RacaoDiaria::LerHistorico and lays them out in the FlexGrid: one row per
 * pen, and one column per day between the name columns and a total. After the rows are in,
 * Subtotal adds owner and holding sum rows and a grand total, and SomarNoLugar fills every day
 * column of those rows in one pass. IniciarGrelha resets the grid before each listing. A double
 * click on a sum row folds its group, and Listagem prints the grid through the printer given to
 * the constructor.
 */
#include "costs/feed/fRacaoDiariaH.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "controls/printouts/PainelImpressora.h"
#include "controls/printouts/clsImprimirFlexGrid.h"
#include "core/DateText.h"
#include "costs/ValorNaCelula.h"
#include "costs/feed/HistoricoRacao.h"
#include "costs/feed/SomasNoLugar.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/lookups/Relogio.h"
#include "platform/print/Printer.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <map>

using ui::named;

namespace {

// One choice of the quantity combo: the text shown, the value LerHistorico reads, the header of
// the total column, and the number format used for both cells and sums.
struct EntradaHistorico {
    const char* texto;
    RacaoDiaria::ValorHistorico valor;
    const char* cabecalho;
    const char* formato;
};

// The order is shared: the combo gets these items in this order, bCalcular_Click maps its index 0,
// 1 and anything else to the three List methods, and those pass 0, 1 and 2 to listar.
constexpr EntradaHistorico kEntradas[] = {
    {"Ração em Pesos (Kg)", RacaoDiaria::ValorHistorico::Peso, "Peso Total", "0.000"},
    {"Ração em Valor (€)", RacaoDiaria::ValorHistorico::ValorRacao, "Preço Total", "0.00"},
    {"Valores Extra (€)", RacaoDiaria::ValorHistorico::ValorExtras, "Preço Total", "0.00"},
};

// Each name read once per table.
template <typename Chave>
const QString& lembrado(std::map<Chave, QString>& nomes, const Chave& chave, const std::function<QString()>& ler)
{
    // The reader runs only on a miss, so an owner spread over thirty pen rows costs one name
    // lookup. The returned reference stays valid because std::map never moves its nodes on insert.
    auto it = nomes.find(chave);
    if (it == nomes.end())
        it = nomes.emplace(chave, ler()).first;
    return it->second;
}

}  // namespace

fRacaoDiariaH::fRacaoDiariaH(QWidget* dono) : fRacaoDiariaH(prn::currentPrinter(), dono) {}

// impressora_ is a reference, so the printer passed in must outlive the dialog.
fRacaoDiariaH::fRacaoDiariaH(prn::Printer& impressoraListagem, QWidget* dono)
    : QDialog(dono), impressora_(impressoraListagem)
{
    setObjectName(QStringLiteral("fRacaoDiariaH"));
    setWindowTitle(QStringLiteral("Histórico de Cargas Diárias de Ração"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    resize(Twips::px(7200), Twips::px(5400));

    Frame1 = named<QGroupBox>(this, "Frame1", QStringLiteral("Intervalo a Analisar:"));
    DtInf = named<QDateEdit>(Frame1, "DtInf");
    DtSup = named<QDateEdit>(Frame1, "DtSup");
    for (QDateEdit* d : {DtInf, DtSup}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(DateText::format());
        // The width comes from the font's metrics for a sample date text, so it follows the font
        // in use.
        d->setMinimumWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);
    }
    Calcular = named<QComboBox>(Frame1, "Calcular");
    bCalcular = named<QPushButton>(Frame1, "bCalcular", QStringLiteral("&Calcular >>"));
    auto* quadro = new QGridLayout(Frame1);
    quadro->addWidget(new QLabel(QStringLiteral("Data Inferior:"), Frame1), 0, 0);
    quadro->addWidget(DtInf, 0, 1);
    quadro->addWidget(new QLabel(QStringLiteral("Data Superior:"), Frame1), 0, 2);
    quadro->addWidget(DtSup, 0, 3);
    quadro->addWidget(new QLabel(QStringLiteral("Valor a Listar:"), Frame1), 1, 0);
    quadro->addWidget(Calcular, 1, 1, 1, 3);
    quadro->addWidget(bCalcular, 1, 4);
    quadro->setColumnStretch(5, 1);

    grelha_ = new FlexGrid(this);
    Grelha = named<GrelhaFlex>(this, "Grelha");
    // The view only shows grelha_; every read and write of cells goes through grelha_.
    Grelha->setModel(grelha_);

    bConfPrn = named<QPushButton>(this, "bConfPrn", QStringLiteral("Conf.Impressora"));
    bListagem = named<QPushButton>(this, "bListagem", QStringLiteral("Listagem"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    // Without autoDefault, pressing Enter in a date editor does not fire one of these buttons.
    for (QPushButton* b : {bCalcular, bConfPrn, bListagem, bSair})
        b->setAutoDefault(false);

    Estado = named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    painelImpressora_ = Mod_Geral::PainelEstado(Estado, "impressora", QStringLiteral("Impressora:"));
    Estado->addWidget(painelImpressora_, 1);
    Fita = named<QProgressBar>(this, "Fita");
    Fita->setRange(0, 100);
    Fita->setTextVisible(false);
    // The bar stays hidden until listar puts it in the status bar for the length of a listing.
    Fita->hide();

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(bConfPrn);
    botoes->addStretch(1);
    botoes->addWidget(bListagem);
    botoes->addWidget(bSair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Grelha, 1);
    layout->addLayout(botoes);
    layout->addWidget(Estado);

    connect(bCalcular, &QPushButton::clicked, this, &fRacaoDiariaH::bCalcular_Click);
    // Picking a quantity recomputes at once, the same as pressing the button.
    connect(Calcular, &QComboBox::activated, this, &fRacaoDiariaH::bCalcular_Click);
    connect(bListagem, &QPushButton::clicked, this, &fRacaoDiariaH::bListagem_Click);
    connect(bSair, &QPushButton::clicked, this, &QDialog::close);
    connect(Grelha, &GrelhaFlex::DblClick, this, &fRacaoDiariaH::Grelha_DblClick);
    connect(Grelha, &GrelhaFlex::BeforeCollapse, this, &fRacaoDiariaH::Grelha_BeforeCollapse);

    // Centred at the size it shows with: the layout's and the limiter's
    // minimum may exceed the design size.
    ui::LimitarTamanho(this, 6090, 4515, ui::LimiteMaximo::Ecra);
    // The layout is activated first so that minimumSizeHint is current when the resize reads it.
    layout->activate();
    resize(size().expandedTo(minimumSize()).expandedTo(minimumSizeHint()));
    LugarJanela::Restaurar(this);
    LugarJanela::GravarAoFechar(this);
    const QDate hoje = Relogio::Hoje();
    // The default range runs from the first of the current month to today; on the 17th, that is
    // the 1st to the 17th.
    DtInf->setDate(QDate(hoje.year(), hoje.month(), 1));
    DtSup->setDate(hoje);
    for (const EntradaHistorico& e : kEntradas)
        Calcular->addItem(QString::fromUtf8(e.texto));
    Calcular->setCurrentIndex(0);
    // The grid shows only its header row until the first Calcular.
    IniciarGrelha();
    impressora = new PainelImpressora(painelImpressora_, this, true, impressora_);
    impressora->ligarBotao(bConfPrn);
}

void fRacaoDiariaH::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // The size limit is applied again each time the dialog is shown, and on every activation
    // below, so it follows the screen's size.
    ui::LimitarTamanho(this, 6090, 4515, ui::LimiteMaximo::Ecra);
}

void fRacaoDiariaH::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        ui::LimitarTamanho(this, 6090, 4515, ui::LimiteMaximo::Ecra);
}

// Columns are found by key because the total column moves to the end once day columns are added.
int fRacaoDiariaH::col(const char* chave) const
{
    return grelha_->ColIndex(QString::fromLatin1(chave));
}

// Returns the grid to one header row and four columns and drops the previous listing's sum rows.
// Owner and holding are hidden (c < 2): they serve only as grouping keys, and their names reach
// the sum rows through the Parque column.
void fRacaoDiariaH::IniciarGrelha()
{
    grelha_->setRedraw(false);
    grelha_->LimparSubtotais();
    grelha_->setFixedRows(1);
    grelha_->setRows(1);
    grelha_->setCols(4);
    const char* chaves[] = {"Proprietario", "Exploracao", "Parque", "Total"};
    const char* titulos[] = {"Proprietário", "Exploração", "Parque", "Total"};
    for (int c = 0; c < 4; ++c) {
        grelha_->setTextMatrix(0, c, QString::fromUtf8(titulos[c]));
        grelha_->setColKey(c, QString::fromLatin1(chaves[c]));
        grelha_->setColHidden(c, c < 2);
        grelha_->setColAlignment(c, c == 3 ? grid::AlinhaDireita : grid::AlinhaEsquerda);
    }
    // There is no tree until listar sets the outline column after the sums.
    grelha_->setOutlineCol(-1);
    grelha_->setFixedAlignment(grid::AlinhaCentro);
    grelha_->setEditable(false);
    grelha_->AutoSize(0, grelha_->Cols() - 1, 100);
    grelha_->setRedraw(true);
}

void fRacaoDiariaH::ListarPesosRacao(const QDate& inferior, const QDate& superior)
{
    listar(0, inferior, superior);
}

void fRacaoDiariaH::ListarValoresRacao(const QDate& inferior, const QDate& superior)
{
    listar(1, inferior, superior);
}

void fRacaoDiariaH::ListarValoresExtra(const QDate& inferior, const QDate& superior)
{
    listar(2, inferior, superior);
}

// listar builds the listing in stages: day columns, then data rows, then sum rows, then the day
// sums, then the labels and sizes.
void fRacaoDiariaH::listar(int entrada, const QDate& inferior, const QDate& superior)
{
    const EntradaHistorico& e = kEntradas[entrada];
    const QString formato = QString::fromLatin1(e.formato);
    IniciarGrelha();
    const RacaoDiaria::Historico h = RacaoDiaria::LerHistorico(e.valor, inferior, superior);
    grelha_->setRedraw(false);
    // With no rows the grid keeps its four columns and no data. The Rows() > FixedRows() test
    // below then skips the grand total.
    if (!h.Linhas.empty()) {
        Fita->setValue(0);
        Mod_Geral::ColocarNoPainel(Fita, Estado, painelImpressora_, QFrame::Sunken, true);
        // primeiroDia is the old total column, 3. Day columns take its place and the total moves
        // to the end. For 5 days: Cols = 3 + 5 + 1 = 9, days in 3 to 7, total in 8.
        const int primeiroDia = grelha_->Cols() - 1;
        grelha_->setCols(primeiroDia + static_cast<int>(h.Dias.size()) + 1);
        // Column 3 gets a new key from the day loop; only the new last column becomes Total, with
        // the chosen quantity's header.
        grelha_->setColKey(grelha_->Cols() - 1, QStringLiteral("Total"));
        grelha_->setTextMatrix(0, grelha_->Cols() - 1, QString::fromUtf8(e.cabecalho));
        grelha_->setColAlignment(grelha_->Cols() - 1, grid::AlinhaDireita);
        std::map<QDate, int> colunaDoDia;
        for (size_t d = 0; d < h.Dias.size(); ++d) {
            const int c = primeiroDia + static_cast<int>(d);
            // The key is the short date text; the day-column search below reads it back as a date.
            const QString nome = DateText::shortDate(h.Dias[d]);
            grelha_->setColKey(c, nome);
            grelha_->setTextMatrix(0, c, nome);
            grelha_->setColAlignment(c, grid::AlinhaDireita);
            grelha_->setColHidden(c, false);
            colunaDoDia[h.Dias[d]] = c;
        }
        // The holding cache keys on the upper-cased code, so codes that differ only in case share
        // one lookup. The label still shows the code as stored.
        std::map<qint32, QString> donos;
        std::map<std::pair<qint32, QString>, QString> exploracoes;
        // mostrados formats each value and also gives the number as displayed. guardados keeps
        // those numbers, with their columns, for the current row.
        Celula::ValoresDoFormato mostrados(formato);
        std::vector<std::pair<int, double>> guardados;
        const int n = static_cast<int>(h.Linhas.size());
        for (int i = 0; i < n; ++i) {
            const RacaoDiaria::LinhaHistorico& l = h.Linhas[static_cast<size_t>(i)];
            QVariantList valores;
            for (int c = 0; c < grelha_->Cols(); ++c)
                valores << QVariant();
            // Each label reads "name [code]", and this text is also the grouping key that Subtotal
            // compares on column 0.
            valores[0] = lembrado<qint32>(donos, l.Proprietario,
                                          [&] { return Mod_Data::NomeDoProprietario(l.Proprietario); })
                         + QStringLiteral(" [") + QString::number(l.Proprietario) + u']';
            valores[1] = lembrado<std::pair<qint32, QString>>(
                             exploracoes, {l.Proprietario, l.Exploracao.toUpper()},
                             [&] { return Mod_Data::DesignacaoDaExploracao(l.Proprietario, l.Exploracao); })
                         + QStringLiteral(" [") + l.Exploracao + u']';
            // The four leading blanks indent the pen under its group labels.
            valores[2] = QStringLiteral("    ") + Mod_Data::DesignacaoDoParque(l.Proprietario, l.Exploracao, l.Parque)
                         + QStringLiteral(" [") + QString::number(l.Parque) + u']';
            valores[grelha_->Cols() - 1] = mostrados.de(l.Total).texto;
            guardados.clear();
            // Days without a load keep the empty QVariant and show blank.
            for (const auto& [dia, valor] : l.Dias) {
                const Celula::ValoresDoFormato::Mostrado m = mostrados.de(valor);
                valores[colunaDoDia[dia]] = m.texto;
                guardados.emplace_back(colunaDoDia[dia], m.valor);
            }
            // AddItem appends the row, so Rows() - 1 below is the row just added.
            grelha_->AddItem(valores);
            // Each day keeps its value as shown for the sums.
            for (const auto& [c, valor] : guardados)
                grelha_->setCellData(grelha_->Rows() - 1, c, valor);
            // Progress in percent of rows done; with n = 4, it reads 50 after the second row.
            Fita->setValue((i + 1) * 100 / n);
        }
        Mod_Geral::ColocarNoPainel(Fita, Estado, painelImpressora_, QFrame::Sunken, false);
    }
    // Sized once, with the sum rows in (a sizing before them is undone).

    const QPalette paleta = palette();
    // cTotal is read only now, after the day columns have moved the total.
    const int cTotal = col("Total");
    // Sums group first on column 0 (owner) and then on column 1 (holding), each with its own
    // background colour.
    grelha_->Subtotal(FlexGrid::Soma, 0, cTotal, formato, paleta.color(QPalette::Button),
                      paleta.color(QPalette::Highlight));
    grelha_->Subtotal(FlexGrid::Soma, 1, cTotal, formato, paleta.color(QPalette::Light),
                      paleta.color(QPalette::Highlight));
    grelha_->setOutlineCol(col("Parque"));
    if (grelha_->Rows() > grelha_->FixedRows()) {
        // The grand total, labelled "Total Geral", is added only when data rows exist, so an empty
        // listing has no sum row at all.
        grelha_->Subtotal(FlexGrid::Soma, -1, cTotal, formato, paleta.color(QPalette::Dark), QColor(255, 255, 0), false,
                          QStringLiteral("Total Geral"));
        // Every day's sums into the rows just made, in one pass: a grouping
        // per day column would rebuild every sum row once per day.
        std::vector<RacaoDiaria::ColunaSomada> dias;
        // Day columns are the ones whose key reads as a valid date; the name columns and Total do
        // not.
        for (int c = 0; c < grelha_->Cols(); ++c)
            if (DateText::read(grelha_->ColKey(c)).isValid())
                dias.push_back({c, formato});
        RacaoDiaria::SomarNoLugar(*grelha_, dias);
    }
    // Each sum row's outline level is used as a column index: level 0 takes the owner name from
    // column 0, level 1 the holding name from column 1. The names are copied into the visible
    // Parque column, because those two columns are hidden. Rows with a negative level keep their
    // own text.
    for (int r = grelha_->FixedRows(); r < grelha_->Rows(); ++r) {
        if (grelha_->IsSubtotal(r) && grelha_->RowOutlineLevel(r) >= 0)
            grelha_->setTextMatrix(r, col("Parque"), grelha_->TextMatrix(r, grelha_->RowOutlineLevel(r)));
    }
    grelha_->AutoSize(0, grelha_->Cols() - 1, 100);
    // The pen column also holds the tree's fold buttons.
    grelha_->setColWidth(col("Parque"), grelha_->ColWidth(col("Parque")) + 600);
    grelha_->setRedraw(true);
}

// The busy cursor lasts until the listing is built and the guard leaves scope.
void fRacaoDiariaH::bCalcular_Click()
{
    CursorOcupado ocupado;
    const QDate inferior = DtInf->date();
    const QDate superior = DtSup->date();
    switch (Calcular->currentIndex()) {
    case 0:
        ListarPesosRacao(inferior, superior);
        break;
    case 1:
        ListarValoresRacao(inferior, superior);
        break;
    default:
        ListarValoresExtra(inferior, superior);
        break;
    }
}

void fRacaoDiariaH::Grelha_DblClick(int row, int)
{
    // The row is checked against the grid's bounds because a click may land on the header or
    // outside the rows. Only sum rows with a level of 0 or more fold; data rows ignore the double
    // click.
    if (row >= grelha_->FixedRows() && row < grelha_->Rows() && grelha_->IsSubtotal(row)
        && grelha_->RowOutlineLevel(row) >= 0)
        Grelha->alternarNo(row);
}

void fRacaoDiariaH::Grelha_BeforeCollapse(int row, int, bool& cancel)
{
    // Rows with a negative outline level cannot be folded.
    cancel = grelha_->RowOutlineLevel(row) < 0;
}

void fRacaoDiariaH::bListagem_Click()
{
    clsImprimirFlexGrid cListagem(impressora_);
    cListagem.setGrelha(grelha_);
    cListagem.setTitulo(windowTitle());
    // The subtitle reads the date editors as they are now, which may differ from the range listed
    // if they were changed after Calcular.
    cListagem.setObs1(Calcular->currentText() + QStringLiteral(" - Entre ") + DateText::shortDate(DtInf->date())
                      + QStringLiteral(" e ") + DateText::shortDate(DtSup->date()));
    cListagem.setOrdenacao(QString());
    cListagem.setDataImpressao(Relogio::Hoje());
    // The listing takes its page orientation from the same printer it prints on.
    cListagem.Executar(impressora_.Orientation(), false);
}
