/*
 * A dialog for marking an owner's animals, giving the marked rows a retention period and saving or
 * deleting periods of one year. Row 0 of the grid is the header. Column Retido shows a red mark
 * for animals with a stored period in the year shown, and column Seleccao shows a green mark the
 * user sets, only on animals without a period. Choosing an owner or a sex reloads the animals, the
 * years and the periods through Retencoes. Choosing a year rereads only the periods. AtribuirData
 * writes dates into the marked rows, and Gravar saves them and rereads. While any row is marked,
 * the owner and sex lists are locked. carregando_ stops reloads during construction and while a
 * load is running.
 */
#include "herd/retention/fRetencao.h"

#include "controls/Bevel.h"
#include "controls/combo/ComboNum.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "controls/printouts/Mod_Impressora.h"
#include "controls/printouts/PainelImpressora.h"
#include "controls/printouts/clsImprimirFlexGrid.h"
#include "core/DateText.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/lookups/Relogio.h"
#include "herd/retention/fRetencao1.h"
#include "herd/retention/fRetencao2.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <set>

using ui::named;

namespace {

struct ColunaRetencao {
    const char* chave;
    const char* titulo;
};

// The array order sets the column indices. The code uses 0 and 1 directly for Retido and Seleccao,
// so those two must stay first.
const ColunaRetencao colunasRetencao[] = {
    {"Retido", "<R>"},         {"Seleccao", "<M>"},
    {"Auricular", "Auricular(SIA)"},   {"Sexo", "Sexo"},
    {"DtNascimento", "Dt.Nascimento"}, {"InicioRetencao", "Início Retenção"},
    {"FinalRetencao", "Final Retenção"}, {"Idade", "Idade"},
    {"NumCasa", "Num.Casa"},           {"Exploracao", "Exploração"},
    {"Parque", "Parque"},
};

// The two marks, told apart by colour.
QPixmap marca(const QColor& cor)
{
    // A 12 by 12 transparent pixmap holding a filled circle with a darker outline.
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(cor);
    pintor.setPen(cor.darker());
    pintor.drawEllipse(1, 1, 10, 10);
    return p;
}

// The grid as the listing of retained animals prints it: the other rows
// hidden from the printout only.
class SoRetidos : public grid::PrintableGrid {
public:
    // Holds a reference to the grid, so it must not outlive it. Listagem keeps it on the stack for
    // the length of the print.
    SoRetidos(const FlexGrid& g, int colRetido) : g_(g), col_(colRetido) {}
    int rows() const override { return g_.rows(); }
    int fixedRows() const override { return g_.fixedRows(); }
    int columns() const override { return g_.columns(); }
    bool columnHidden(int c) const override { return g_.columnHidden(c); }
    int columnWidthTwips(int c) const override { return g_.columnWidthTwips(c); }
    int columnAlignment(int c) const override { return g_.columnAlignment(c); }
    int columnDataType(int c) const override { return g_.columnDataType(c); }
    QString columnKey(int c) const override { return g_.columnKey(c); }
    int columnIndex(const QString& key) const override { return g_.columnIndex(key); }
    bool rowHidden(int r) const override
    {
        // The header rows are always kept. A data row is hidden if the grid hides it or if its
        // Retido cell does not hold 1, so only retained animals are printed while the grid on
        // screen is unchanged.
        return g_.rowHidden(r) || (r >= g_.fixedRows() && g_.CellData(r, col_).toInt() != 1);
    }
    bool rowIsSubtotal(int r) const override { return g_.rowIsSubtotal(r); }
    int rowOutlineLevel(int r) const override { return g_.rowOutlineLevel(r); }
    QString text(int r, int c) const override { return g_.text(r, c); }

private:
    const FlexGrid& g_;
    int col_;
};

void sombrear(QWidget* w, bool bloqueado)
{
    QPalette p = w->palette();
    // A locked control takes the application's Button colour as its base, and an unlocked one
    // returns to the normal Base colour.
    p.setColor(QPalette::Base, QApplication::palette().color(bloqueado ? QPalette::Button : QPalette::Base));
    w->setPalette(p);
}

}  // namespace

fRetencao::fRetencao(QWidget* parent, prn::Printer& destino) : QDialog(parent), impressora_(destino)
{
    setObjectName(QStringLiteral("fRetencao"));
    setWindowTitle(QStringLiteral("Lançamento de Períodos de Retenção (Prémios)"));
    construir();
    // Set while the lists are filled, so an owner change signalled during
    // CarregarListaProprietarios does not trigger CarregarAnimaisProprietario.
    carregando_ = true;
    Sexo->addItems({QStringLiteral("<Todos>"), QStringLiteral("Fêmeas"), QStringLiteral("Machos")});
    Sexo->setCurrentIndex(0);
    try {
        CarregarListaProprietarios();
    } catch (const db::Error& erro) {
        // A failed owner list is reported, and the dialog is still built with an empty list.
        TabelaCodigos::MostrarErro(erro);
    }
    PrepararGrelhaRetencoes();
    painel_ = new PainelImpressora(impressora, this, true, impressora_);
    painel_->ligarBotao(bConfPRN);
    carregando_ = false;
    // Both buttons stay off until marks exist or a retained row is selected; ContarMarcados and
    // actualizarEliminar turn them on.
    bAtribuir->setEnabled(false);
    bEliminar->setEnabled(false);
    LimitarTamanhoRetencoes();
    LugarJanela::Restaurar(this);
}

fRetencao::~fRetencao() = default;

void fRetencao::construir()
{
    Proprietario = named<ComboNum>(this, "Proprietario");
    Contribuinte = named<QLineEdit>(this, "Contribuinte");
    Contribuinte->setReadOnly(true);
    Sexo = named<QComboBox>(this, "Sexo");
    Ano = named<QComboBox>(this, "Ano");
    bConsultas = named<QPushButton>(this, "bConsultas", QStringLiteral("Consultar"));
    grelha_ = new FlexGrid(this);
    Grelha = named<GrelhaFlex>(this, "Grelha");
    Grelha->setModel(grelha_);
    Grelha->setEditavel(false);
    Grelha->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grelha->setOrdenarPeloCabecalho(true);
    Grelha->setColunasMoveis(true);
    bConfPRN = named<QPushButton>(this, "bConfPRN", QStringLiteral("Conf.Impressora"));
    bListagem = named<QPushButton>(this, "bListagem", QStringLiteral("&Listagem"));
    bMarcar = named<QPushButton>(this, "bMarcar", QStringLiteral("Marcar Seleccção"));
    bDesmarcar = named<QPushButton>(this, "bDesmarcar", QStringLiteral("Desmarcar Selec."));
    bDesmarcarT = named<QPushButton>(this, "bDesmarcarT", QStringLiteral("Desmarcar Todos"));
    bEliminar = named<QPushButton>(this, "bEliminar", QStringLiteral("Eliminar Retenção"));
    bAtribuir = named<QPushButton>(this, "bAtribuir", QStringLiteral("Atribuir Data"));
    bGravar = named<QPushButton>(this, "bGravar", QStringLiteral("&Gravar Retenções"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    Estado = named<QStatusBar>(this, "Estado");
    registos = named<QLabel>(Estado, "registos", QStringLiteral("Registos: 0"));
    retidos = named<QLabel>(Estado, "retidos", QStringLiteral("Retidos: 0"));
    seleccionados = named<QLabel>(Estado, "seleccionados", QStringLiteral("Seleccionados: 0"));
    impressora = named<QLabel>(Estado, "impressora", QStringLiteral("Impressora:"));
    for (QLabel* l : {registos, retidos, seleccionados})
        Estado->addWidget(l);
    Estado->addWidget(impressora, 1);
    Fita = named<QProgressBar>(this, "Fita");
    Fita->setTextVisible(false);
    Fita->hide();

    auto* cima = new QGridLayout;
    cima->addWidget(new QLabel(QStringLiteral("Proprietário:"), this), 0, 0);
    cima->addWidget(Proprietario, 0, 1, 1, 3);
    cima->addWidget(bConsultas, 0, 4);
    cima->addWidget(new QLabel(QStringLiteral("Contribuinte:"), this), 1, 0);
    cima->addWidget(Contribuinte, 1, 1);
    cima->addWidget(new QLabel(QStringLiteral("Sexo:"), this), 1, 2);
    cima->addWidget(Sexo, 1, 3);
    cima->addWidget(new QLabel(QStringLiteral("Ano:"), this), 2, 2);
    cima->addWidget(Ano, 2, 3);
    cima->setColumnStretch(1, 1);
    auto* botoes = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{bConfPRN, bListagem, named<Bevel>(this, "Bevel1"), bMarcar,
                                                      bDesmarcar, bDesmarcarT, named<Bevel>(this, "Bevel2"),
                                                      bEliminar})
        botoes->addWidget(w);
    botoes->addStretch(1);
    for (QPushButton* b : {bAtribuir, bGravar, bSair})
        botoes->addWidget(b);
    // With auto-default off, Enter in the dialog does not press whichever button has focus.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    auto* grelha = new QVBoxLayout;
    grelha->addWidget(new QLabel(QStringLiteral("Animais Inscritos:"), this));
    grelha->addWidget(Grelha, 1);
    auto* meio = new QHBoxLayout;
    meio->addLayout(grelha, 1);
    meio->addLayout(botoes);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cima);
    raiz->addLayout(meio, 1);
    raiz->addWidget(Estado);
    raiz->setContentsMargins(8, 8, 8, 0);

    connect(Proprietario, &ComboNum::mValorAlterou, this, [this](qint32& novo, qint32& ultimo, const QVariant&) {
        // Choosing the same owner again does not reload. A new owner loads with year 0, which
        // means the current year.
        if (novo == ultimo)
            return;
        CursorOcupado ocupado;
        Contribuinte->setText(Mod_Data::ContribuinteDoProprietario(novo));
        CarregarAnimaisProprietario(novo, 0);
    });
    connect(Sexo, &QComboBox::activated, this,
            [this] { CarregarAnimaisProprietario(Proprietario->mValorNumero(), AnoMostrado()); });
    connect(Ano, &QComboBox::activated, this, [this] {
        // Rereading the periods also clears every green mark, so the count that follows unlocks
        // the lists.
        LerMarcasRetencao(AnoMostrado());
        ContarMarcados(true, true);
    });
    connect(Grelha, &GrelhaFlex::DblClick, this, &fRetencao::AlternarLinhaActual);
    connect(Grelha, &GrelhaFlex::KeyPress, this, [this](int tecla) {
        if (tecla == Qt::Key_Space)
            AlternarLinhaActual();
    });
    // Both a cell move and a selection change can change whether a retained row is involved, so
    // both recompute the Eliminar button.
    connect(Grelha, &GrelhaFlex::RowColChange, this, &fRetencao::actualizarEliminar);
    connect(Grelha->selectionModel(), &QItemSelectionModel::selectionChanged, this, &fRetencao::actualizarEliminar);
    connect(bMarcar, &QPushButton::clicked, this, &fRetencao::MarcarSeleccao);
    connect(bDesmarcar, &QPushButton::clicked, this, &fRetencao::DesmarcarSeleccao);
    connect(bDesmarcarT, &QPushButton::clicked, this, &fRetencao::DesmarcarTodos);
    connect(bAtribuir, &QPushButton::clicked, this, &fRetencao::AtribuirData);
    connect(bGravar, &QPushButton::clicked, this, &fRetencao::Gravar);
    connect(bEliminar, &QPushButton::clicked, this, &fRetencao::Eliminar);
    connect(bListagem, &QPushButton::clicked, this, &fRetencao::Listagem);
    connect(bConsultas, &QPushButton::clicked, this, &fRetencao::Consultar);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
}

int fRetencao::col(const char* chave) const
{
    return grelha_->ColIndex(QString::fromLatin1(chave));
}

fRetencao::Colunas fRetencao::colunas() const
{
    // Each index is looked up once by column key. Helpers take this set instead of looking up keys
    // on every row.
    return {col("Retido"), col("Seleccao"), col("Auricular"), col("Sexo"), col("InicioRetencao"),
            col("FinalRetencao")};
}

void fRetencao::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The size limit is applied again when the dialog shows, as well as at the end of the
    // constructor.
    LimitarTamanhoRetencoes();
}

void fRetencao::LimitarTamanhoRetencoes()
{
    ui::LimitarTamanho(this, 6570, 5280, ui::LimiteMaximo::Ecra);
}

void fRetencao::done(int resultado)
{
    // Every way of closing passes through done, so the window position is saved on accept and on
    // reject alike.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

// --- loading -----------------------------------------------------------------

void fRetencao::PrepararGrelhaRetencoes()
{
    grelha_->setRedraw(false);
    // Dropping to one row clears every data row, so each reload rebuilds the grid from scratch.
    grelha_->setRows(1);
    grelha_->setCols(static_cast<int>(std::size(colunasRetencao)));
    for (int c = 0; c < grelha_->Cols(); ++c) {
        grelha_->setColKey(c, QString::fromLatin1(colunasRetencao[c].chave));
        grelha_->setTextMatrix(0, c, QString::fromUtf8(colunasRetencao[c].titulo));
    }
    for (const char* chave : {"DtNascimento", "InicioRetencao", "FinalRetencao"})
        grelha_->setColDataType(col(chave), grid::TipoData);
    grelha_->setFixedAlignment(grid::AlinhaCentro);
    grelha_->AutoSize(0, grelha_->Cols() - 1);
    grelha_->setColWidth(col("Auricular"), grelha_->LarguraTexto("PT123456789012") + 100);
    grelha_->setColWidth(0, grelha_->LarguraTexto("<R>") + 80);
    grelha_->setColWidth(1, grelha_->LarguraTexto("<M>") + 80);
    grelha_->setRedraw(true);
    // Freezing the first two columns keeps the marks in view while the grid scrolls sideways.
    Grelha->setFrozenCols(2);
    // The marks' columns keep their width.
    Grelha->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    Grelha->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
}

void fRetencao::CarregarListaProprietarios()
{
    ProprietarioExploracao::CarregarProprietarios(Proprietario);
}

int fRetencao::AnoMostrado() const
{
    // Falls back to the current year when the list has no current item, for example after findData
    // found no match and set the index to -1.
    return Ano->currentIndex() >= 0 ? Ano->currentData().toInt() : Relogio::Hoje().year();
}

void fRetencao::mostrarFita(bool mostrar)
{
    Mod_Geral::ColocarNoPainel(Fita, Estado, impressora, QFrame::Sunken, mostrar);
}

void fRetencao::CarregarAnimaisProprietario(qint32 proprietario, int ano)
{
    // Guards against reentry. The combo signals raised while Ano is rebuilt would otherwise start
    // a second load.
    if (carregando_)
        return;
    carregando_ = true;
    const CursorOcupado ocupado;
    if (ano == 0)
        ano = Relogio::Hoje().year();
    PrepararGrelhaRetencoes();
    std::optional<QChar> sexo;
    if (const QString s = Sexo->currentText(); s.startsWith(u'F') || s.startsWith(u'M'))
        sexo = s.at(0);
    Ano->clear();
    std::vector<Retencoes::Animal> animais;
    try {
        for (int a : Retencoes::Anos(proprietario, Relogio::Hoje().year()))
            Ano->addItem(QString::number(a), a);
        // The index becomes -1 when the requested year is not among the owner's years.
        Ano->setCurrentIndex(Ano->findData(ano));
        animais = Retencoes::LerAnimais(proprietario, sexo, Relogio::Hoje(), ano);
    } catch (const db::Error& erro) {
        // After an error the list stays empty, and the grid keeps only its header row.
        msg::MsgBox("Ocorreu o Erro: " + QString::number(erro.number()) + "\r\n" + erro.description(),
                    msg::OKOnly | msg::Exclamation, windowTitle());
    }
    grelha_->setRedraw(false);
    // In per cent: the bar is drawn again only when the number changes.
    Fita->setRange(0, 100);
    Fita->setValue(0);
    if (!animais.empty())
        mostrarFita(true);
    const qsizetype total = static_cast<qsizetype>(animais.size());
    for (const Retencoes::Animal& a : animais) {
        // Uses the row count before this animal is added. With 4 animals the bar shows 25, 50, 75
        // and 100. The loop runs only when total is above zero, so the division is safe.
        Fita->setValue(static_cast<int>(100 * grelha_->Rows() / total));
        // The values follow colunasRetencao. The mark and period cells start empty and are filled
        // by mostrarPeriodos. A stored "F" shows as "Fêmea" and anything else as "Macho".
        grelha_->AddItem({QVariant(), QVariant(), a.auricular,
                          a.sexo == QLatin1String("F") ? QStringLiteral("Fêmea") : QStringLiteral("Macho"),
                          a.dtNascimento.isValid() ? QVariant(a.dtNascimento) : QVariant(), QVariant(), QVariant(),
                          a.idade, a.numCasa, a.exploracao, a.parque});
    }
    mostrarFita(false);
    if (!animais.empty()) {
        // Auto-sizing starts at column 2, so the fixed widths of the two mark columns are kept.
        grelha_->AutoSize(2, grelha_->Cols() - 1);
        // A column at a time: the look of a block is worked out once.
        for (int c : {col("InicioRetencao"), col("FinalRetencao")}) {
            grelha_->setCellsBackColor(1, c, grelha_->Rows() - 1, c, QColor(128, 255, 255));
            grelha_->setCellsForeColor(1, c, grelha_->Rows() - 1, c, QColor(0, 0, 255));
        }
    }
    grelha_->setRedraw(true);
    // The periods came with the animals: row r is animais[r - 1].
    mostrarPeriodos([&animais](int r) {
        const std::optional<Periodo>& p = animais[static_cast<size_t>(r - 1)].periodo;
        return p ? &*p : nullptr;
    });
    registos->setText("Registos: " + QString::number(grelha_->Rows() - 1));
    // Recounting after the reload finds no marks, so the lists are unlocked and Atribuir is
    // switched off.
    ContarMarcados(true, true);
    carregando_ = false;
}

void fRetencao::LerMarcasRetencao(int ano)
{
    if (ano == 0)
        ano = Relogio::Hoje().year();
    QHash<QString, Periodo> periodos;
    // An empty grid needs no query. After an error the hash stays empty, and every row then shows
    // as not retained.
    if (grelha_->Rows() > 1) {
        try {
            periodos = Retencoes::LerPeriodos(Proprietario->mValorNumero(), ano);
        } catch (const db::Error& erro) {
            msg::MsgBox("Ocorreu o Erro: " + QString::number(erro.number()) + "\r\n" + erro.description(),
                        msg::OKOnly | msg::Exclamation, windowTitle());
        }
    }
    const int cAuricular = col("Auricular");
    mostrarPeriodos([&](int r) -> const Periodo* {
        // The lookup goes by ear tag rather than by row position, so it still works after the grid
        // has been sorted by a header. The tag is upper-cased to match the keys from LerPeriodos.
        const auto p = periodos.constFind(grelha_->TextMatrix(r, cAuricular).toUpper());
        return p != periodos.constEnd() ? &p.value() : nullptr;
    });
}

void fRetencao::mostrarPeriodos(const std::function<const Periodo*(int row)>& periodoDaLinha)
{
    int n = 0;
    if (grelha_->Rows() > 1) {
        const Colunas c = colunas();
        grelha_->setRedraw(false);
        for (int r = 1; r < grelha_->Rows(); ++r) {
            // Each row loses its green mark before its Retido mark and dates are set from the
            // period of this year.
            marcar(r, false, c);
            const Periodo* p = periodoDaLinha(r);
            marcarRetido(r, p != nullptr, c);
            grelha_->setTextMatrix(r, c.inicio, p ? QVariant(p->first) : QVariant());
            grelha_->setTextMatrix(r, c.fim, p ? QVariant(p->second) : QVariant());
            n += p ? 1 : 0;
        }
        grelha_->setRedraw(true);
    }
    // n counts the rows that got a period, so it matches the red marks now shown.
    retidos->setText("Retidos: " + QString::number(n) + " ");
    actualizarEliminar();
}

// --- marks ---------------------------------------------------------------------

bool fRetencao::Retido(int row) const
{
    return retido(row, colunas());
}

bool fRetencao::Marcado(int row) const
{
    return marcado(row, colunas());
}

bool fRetencao::retido(int row, const Colunas& c) const
{
    // A cell holding 1 means set. An empty cell reads as 0.
    return grelha_->CellData(row, c.retido).toInt() == 1;
}

bool fRetencao::marcado(int row, const Colunas& c) const
{
    return grelha_->CellData(row, c.seleccao).toInt() == 1;
}

void fRetencao::marcarRetido(int row, bool retido, const Colunas& c)
{
    // The pixmap is built on the first call and reused afterwards.
    static const QPixmap imagem = marca(QColor(200, 40, 40));
    grelha_->setCellData(row, c.retido, retido ? QVariant(1) : QVariant());
    grelha_->setCellPicture(row, c.retido, retido ? imagem : QPixmap());
    grelha_->setCellPictureAlignment(row, c.retido, grid::AlinhaCentro);
}

void fRetencao::marcar(int row, bool marcado, const Colunas& c)
{
    static const QPixmap imagem = marca(QColor(40, 160, 40));
    grelha_->setCellData(row, c.seleccao, marcado ? QVariant(1) : QVariant());
    grelha_->setCellPicture(row, c.seleccao, marcado ? imagem : QPixmap());
    grelha_->setCellPictureAlignment(row, c.seleccao, grid::AlinhaCentro);
    // Unmarking a row without a stored period also clears the dates AtribuirData gave it. A
    // retained row keeps its stored dates.
    if (!marcado && !retido(row, c)) {
        grelha_->setTextMatrix(row, c.inicio, QVariant());
        grelha_->setTextMatrix(row, c.fim, QVariant());
    }
}

int fRetencao::ContarMarcados(bool bloquearListas, bool activar)
{
    int n = 0;
    const Colunas c = colunas();
    for (int r = 1; r < grelha_->Rows(); ++r)
        n += marcado(r, c) ? 1 : 0;
    if (bloquearListas) {
        // While any row is marked, the owner and sex lists are locked, so the grid cannot be
        // reloaded and drop the pending marks.
        Proprietario->setLocked(n > 0);
        Proprietario->setBackColor(QApplication::palette().color(n > 0 ? QPalette::Button : QPalette::Base));
        Sexo->setEnabled(n == 0);
        sombrear(Sexo, n > 0);
    }
    if (activar)
        bAtribuir->setEnabled(n > 0);
    // The label is updated whatever the flags are.
    seleccionados->setText("Seleccionados: " + QString::number(n) + " ");
    return n;
}

void fRetencao::LimparMarcacoes()
{
    const Colunas c = colunas();
    for (int r = 1; r < grelha_->Rows(); ++r)
        marcar(r, false, c);
}

QList<int> fRetencao::linhasSeleccionadas() const
{
    // selectedIndexes gives one index per cell, so the set keeps each row once and puts them in
    // ascending order. Model rows are turned into grid rows with linhaGrelha.
    std::set<int> linhas;
    for (const QModelIndex& i : Grelha->selectionModel()->selectedIndexes())
        linhas.insert(grelha_->linhaGrelha(i.row()));
    return QList<int>(linhas.begin(), linhas.end());
}

void fRetencao::MarcarSeleccao()
{
    const Colunas c = colunas();
    for (int r : linhasSeleccionadas()) {
        // Retained rows cannot be marked, and rows already marked are skipped.
        if (!retido(r, c) && !marcado(r, c))
            marcar(r, true, c);
    }
    ContarMarcados(true, true);
}

void fRetencao::DesmarcarSeleccao()
{
    const Colunas c = colunas();
    for (int r : linhasSeleccionadas()) {
        if (!retido(r, c))
            marcar(r, false, c);
    }
    ContarMarcados(true, true);
}

void fRetencao::DesmarcarTodos()
{
    LimparMarcacoes();
    ContarMarcados(true, true);
}

void fRetencao::AlternarLinhaActual()
{
    const int r = Grelha->Row();
    // Rows below 1 are the header, or no row at all.
    if (r < 1 || grelha_->Rows() <= 1) {
        msg::Beep();
        return;
    }
    // A retained row does not toggle, but the count is refreshed anyway.
    if (const Colunas c = colunas(); !retido(r, c))
        marcar(r, !marcado(r, c), c);
    ContarMarcados(true, true);
}

void fRetencao::actualizarEliminar()
{
    bool algum = false;
    const Colunas c = colunas();
    for (int r : linhasSeleccionadas())
        algum = algum || retido(r, c);
    const int actual = Grelha->Row();
    // The current row counts only when it is a data row inside the grid, and it enables deletion
    // even when it is not selected.
    bEliminar->setEnabled(algum || (actual >= 1 && actual < grelha_->Rows() && retido(actual, c)));
}

// --- dates, save, delete ----------------------------------------------------------

void fRetencao::AtribuirData()
{
    fRetencao1 fReten(this);
    const QDate hoje = Relogio::Hoje();
    // The proposed period runs from 1 January of the current year to today.
    fReten.DtInicio->setDate(QDate(hoje.year(), 1, 1));
    fReten.DtRetencao->setDate(hoje);
    // The connection lasts only while fReten exists, that is, for the modal exec below.
    connect(&fReten, &fRetencao1::Confirmou, this, &fRetencao::fReten_Confirmou);
    fReten.exec();
}

void fRetencao::fReten_Confirmou(const QString& sDtInicio, const QString& sDtRetencao)
{
    const QDate inicio = DateText::read(sDtInicio);
    const QDate fim = DateText::read(sDtRetencao);
    // If either date cannot be read, the grid is left as it was. Otherwise both dates go only to
    // marked rows, and nothing is stored until Gravar.
    if (!inicio.isValid() || !fim.isValid())
        return;
    const Colunas c = colunas();
    for (int r = 1; r < grelha_->Rows(); ++r) {
        if (marcado(r, c)) {
            grelha_->setTextMatrix(r, c.inicio, inicio);
            grelha_->setTextMatrix(r, c.fim, fim);
        }
    }
}

bool fRetencao::GravarRetencoes()
{
    // Beeps when no owner is chosen or the grid has no animals.
    if (Proprietario->mValorNumero() == 0 || grelha_->Rows() <= 1) {
        msg::Beep();
        return false;
    }
    // Counting with both flags false only updates the label, so the lists keep their current lock.
    // Having no marks ends the save without a message.
    if (ContarMarcados(false, false) == 0)
        return false;
    QList<Retencoes::Marcado> linhas;
    const Colunas c = colunas();
    for (int r = 1; r < grelha_->Rows(); ++r) {
        if (marcado(r, c))
            linhas.append({grelha_->TextMatrix(r, c.auricular), grelha_->TextMatrix(r, c.sexo),
                           grelha_->TextMatrix(r, c.inicio), grelha_->TextMatrix(r, c.fim)});
    }
    return Retencoes::GravarRetencoes(Proprietario->mValorNumero(), linhas);
}

void fRetencao::Gravar()
{
    const CursorOcupado ocupado;
    // After a failed save the marks and dates stay, so the rows can be corrected and saved again.
    if (!GravarRetencoes())
        return;
    // The marks of the year the list shows, not always the current one.
    LerMarcasRetencao(AnoMostrado());
    LimparMarcacoes();
    // Recounting after the marks are cleared unlocks the owner and sex lists.
    ContarMarcados(true, true);
}

void fRetencao::Eliminar()
{
    // DefaultButton2 makes "No" the default answer.
    if (msg::MsgBox(QStringLiteral("Confirma a eliminação das Retenções seleccionadas?"),
                    msg::YesNo | msg::Question | msg::DefaultButton2, QStringLiteral("Eliminar Retenções"))
        != msg::Answer::Yes)
        return;
    const QList<int> seleccao = linhasSeleccionadas();
    const Colunas c = colunas();
    QStringList auriculares;
    // Only selected rows with a stored period are sent. Selected rows without one are ignored.
    for (int r : seleccao) {
        if (retido(r, c))
            auriculares << grelha_->TextMatrix(r, c.auricular);
    }
    // The tag of the first selected row, the lowest row number, is kept so that row can be
    // selected again after the reread.
    const QString primeira = seleccao.isEmpty() ? QString() : grelha_->TextMatrix(seleccao.first(), c.auricular);
    // Deletes the periods of the year shown, not necessarily the current year.
    if (!Retencoes::EliminarRetencoes(Proprietario->mValorNumero(), AnoMostrado(), auriculares))
        return;
    LerMarcasRetencao(AnoMostrado());
    ContarMarcados(true, true);
    Grelha->clearSelection();
    for (int r = 1; r < grelha_->Rows(); ++r) {
        if (!primeira.isEmpty() && grelha_->TextMatrix(r, c.auricular) == primeira) {
            // Rereading does not reorder the rows, so the tag leads back to the same animal. The
            // grid row is turned back into a model row with linhaModelo.
            Grelha->setCurrentCell(r, 2);
            Grelha->selectRow(grelha_->linhaModelo(r));
            break;
        }
    }
}

void fRetencao::Listagem()
{
    if (!Mod_Impressora::ExisteImpressora(false, impressora_))
        return;
    // An empty grid prints nothing, and there is no beep.
    if (grelha_->Rows() <= 1)
        return;
    const SoRetidos soRetidos(*grelha_, col("Retido"));
    clsImprimirFlexGrid cListagem(impressora_);
    cListagem.setDataImpressao(Relogio::Hoje());
    cListagem.setGrelha(&soRetidos);
    cListagem.setOrdenacao(QString());
    cListagem.setTitulo(QStringLiteral("Listagem de Animais Em Retenção"));
    cListagem.Executar(impressora_.Orientation(), true);
}

void fRetencao::Consultar()
{
    fRetencao2 janela(this);
    // The window is given the owner number of the list, which is 0 when no owner is chosen.
    janela.nProprietario = Proprietario->mValorNumero();
    janela.exec();
}
