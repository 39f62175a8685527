/*
 * Lets a user enter the carcass weight, carcass price per kilogram and classification for each
 * animal on one exit guide, and saves them. The constructor builds the read-only header boxes, the
 * grid and the status panels, then reads the user's maintenance level, which decides whether cells
 * can be edited and Gravar pressed. On the first showing Ler fills the header and the grid from
 * NumGuia, which must be set before that. Each edit is checked in ValidateEdit, rounded in
 * depoisDeEditar, recalculated by recalcularCarcaca and summed by CalcularTotaisAbate.
 * GravarDadosAbate reads the grid back exactly as the values are shown.
 */
#include "herd/slaughter/fLancAbates1.h"

#include "core/DateText.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "core/FormatoNumero.h"
#include "core/ProgramState.h"
#include "data/lookups/CommandLevels.h"
#include "herd/ErroGravacao.h"
#include "herd/slaughter/DadosAbate.h"
#include "herd/slaughter/GrelhaAbate.h"
#include "platform/db/Error.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using ui::named;

namespace {

// Only these column keys pass BeforeEdit; LerLinhasGuia also paints their cells in the highlight
// colour to mark them as the ones that can be typed in.
const QStringList editaveis{"PesoCarcaca", "ValorKgCar", "Classificacao"};

// The number columns and their decimals: each cell keeps its value rounded
// as it is shown, and the grid only writes it.
const QList<std::pair<QString, int>> casasDasColunas{{"PesoSaida", 3},   {"ValorKg", 2},       {"ValorTotal", 2},
                                                     {"PesoCarcaca", 3}, {"ValorKgCar", 2},    {"ValorTotalCar", 2},
                                                     {"Rendimento", 2}};

// Gives the decimals of a number column by its key; any key not in casasDasColunas, such as
// Auricular or Classificacao, gets 0.
int casasDe(const QString& chave)
{
    for (const auto& [coluna, casas] : casasDasColunas) {
        if (coluna == chave)
            return casas;
    }
    return 0;
}

// Makes a read-only, frameless header box with the parent's Midlight as its background and
// Highlight as its text colour, so it reads as a value rather than an input.
QLineEdit* caixa(QWidget* pai, const char* nome)
{
    auto* c = named<QLineEdit>(pai, nome);
    c->setReadOnly(true);
    c->setFrame(false);
    QPalette p = c->palette();
    p.setColor(QPalette::Base, pai->palette().color(QPalette::Midlight));
    p.setColor(QPalette::Text, pai->palette().color(QPalette::Highlight));
    c->setPalette(p);
    return c;
}

// A column's value as it is shown: rounded to the column's decimals.
double mostrado(const QString& chave, double valor)
{
    return FormatoNumero::Arredondar(valor, casasDe(chave));
}

}  // namespace

fLancAbates1::fLancAbates1(QWidget* parent) : QDialog(parent)
{
    setObjectName("fLancAbates1");
    setWindowTitle("Lançamento de Dados de Abate");

    auto* id = named<QGroupBox>(this, "Frame1", "Identificação:");
    Guia = caixa(id, "Guia");
    QFont negrito = Guia->font();
    negrito.setBold(true);
    Guia->setFont(negrito);
    DtEmissao = caixa(id, "DtEmissao");
    PropNum = caixa(id, "PropNum");
    PropNum->setAlignment(Qt::AlignRight);
    PropNum->setText("0");
    PropNome = caixa(id, "PropNome");
    Exploracao = caixa(id, "Exploracao");
    Matadouro = caixa(id, "Matadouro");
    MatDesignacao = caixa(id, "MatDesignacao");
    auto* g = new QGridLayout(id);
    g->addWidget(new QLabel("Guia:", id), 0, 0);
    g->addWidget(Guia, 0, 1);
    g->addWidget(new QLabel("Dt.Emissão:", id), 0, 2);
    g->addWidget(DtEmissao, 0, 3);
    g->addWidget(new QLabel("Proprietário:", id), 1, 0);
    g->addWidget(PropNum, 1, 1);
    g->addWidget(PropNome, 1, 2, 1, 2);
    g->addWidget(Exploracao, 1, 4);
    g->addWidget(new QLabel("Matadouro:", id), 2, 0);
    g->addWidget(Matadouro, 2, 1);
    g->addWidget(MatDesignacao, 2, 2, 1, 3);

    // grelha_ holds the data and Grelha shows it. Editing is switched on in both, and BeforeEdit
    // decides which cells may actually change.
    grelha_ = new FlexGrid(this);
    Grelha = named<GrelhaAbate>(this, "Grelha");
    Grelha->setModel(grelha_);
    Grelha->verticalHeader()->hide();
    Grelha->setEditavel(true);
    grelha_->setEditable(true);
    bGravar = named<QPushButton>(this, "bGravar", "&Gravar");
    bSair = named<QPushButton>(this, "bSair", "&Sair");
    Estado = named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    // painel finds these panels again by these object names, so the keys must match those used in
    // LerLinhasGuia and CalcularTotaisAbate.
    for (const auto& [chave, texto] : {std::pair{"registos", "Registos: 0"}, std::pair{"pesovivo", "Peso Total Vivo: 0"},
                                       std::pair{"pesomorto", "Peso Total Carcaça: 0"},
                                       std::pair{"rendimento", "Rendimento: 0"}}) {
        auto* p = named<QLabel>(Estado, chave, QString::fromUtf8(texto));
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        Estado->addWidget(p, 1);
    }

    auto* botoes = new QVBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bGravar);
    botoes->addWidget(bSair);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(Grelha, 1);
    corpo->addLayout(botoes);
    auto* tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(6, 6, 6, 0);
    tudo->addWidget(id);
    tudo->addLayout(corpo, 1);
    tudo->addWidget(Estado);

    connect(Grelha, &GrelhaFlex::BeforeEdit, this, [this](int row, int c, bool& cancelar) {
        // An edit is refused at level 0, on the heading row, and on any column outside editaveis.
        cancelar = nivel_ == 0 || row < grelha_->FixedRows() || !editaveis.contains(grelha_->ColKey(c));
    });
    connect(Grelha, &GrelhaFlex::ValidateEdit, this, [this](int, int c, QString& texto, bool& cancelar) {
        // The classification is free text cut to 20 characters. Every other editable column must
        // parse with its column's decimals; otherwise the edit is cancelled and the cell keeps its
        // value.
        if (grelha_->ColKey(c) == u"Classificacao") {
            texto = texto.left(20);
            return;
        }
        cancelar = !FormatoNumero::LerDigitado(texto, casasDe(grelha_->ColKey(c)));
    });
    connect(Grelha, &GrelhaFlex::AfterEdit, this, &fLancAbates1::depoisDeEditar);
    connect(bGravar, &QPushButton::clicked, this, [this] { GravarDadosAbate(); });
    connect(bSair, &QPushButton::clicked, this, &QDialog::close);

    resize(820, 420);
    LugarJanela::Restaurar(this);
    LugarJanela::GravarAoFechar(this);
    // The columns exist before the level is read, so a failed level lookup still leaves a
    // formatted, empty grid.
    FormatarGrelhaAbate();
    try {
        nivel_ = CommandLevels::NivelManutencao("Animais_DadosAbates", Arranque::NomeUtilizador);
    } catch (const db::Error& erro) {
        // A database error leaves the level at 0, so nothing can be edited and Gravar is disabled.
        nivel_ = 0;
        ErroGravacao::Mostrar(erro);
    }
    AplicarNivel(nivel_);
    ui::LimitarTamanho(this, 8665, 3495);
}

fLancAbates1::~fLancAbates1() = default;

void fLancAbates1::AplicarNivel(qint32 nivel)
{
    // Any level other than 0, 1 and 2 leaves the button as it is.
    if (nivel == 0)
        bGravar->setEnabled(false);
    else if (nivel == 1 || nivel == 2)
        bGravar->setEnabled(true);
}

void fLancAbates1::FormatarGrelhaAbate()
{
    // Setting one row drops any earlier data lines and keeps only the heading row, so reading
    // again starts from an empty grid.
    grelha_->setRows(1);
    const QList<std::pair<const char*, const char*>> colunas{
        {"Auricular", "Auricular"},         {"Peso de Saída", "PesoSaida"},  {"Valor Kg", "ValorKg"},
        {"Valor Total", "ValorTotal"},      {"Peso Carcaça", "PesoCarcaca"}, {"Preco Kg(Carc.)", "ValorKgCar"},
        {"Valor Total(Carc.)", "ValorTotalCar"}, {"Rend.(%)", "Rendimento"}, {"Classificação", "Classificacao"},
        {"nLinha", "nLinha"}};
    grelha_->setCols(static_cast<int>(colunas.size()));
    for (int c = 0; c < colunas.size(); ++c) {
        grelha_->setTextMatrix(0, c, QString::fromUtf8(colunas[c].first));
        grelha_->setColKey(c, QString::fromLatin1(colunas[c].second));
    }
    // Display formats follow casasDasColunas; for example, PesoSaida with 3 decimals gets "0.000".
    for (const auto& [chave, casas] : casasDasColunas)
        grelha_->setColFormat(grelha_->ColIndex(chave), QStringLiteral("0.") + QString(casas, u'0'));
    grelha_->setFixedAlignment(grid::AlinhaCentro);
    grelha_->setColHidden(col("nLinha"), true);
}

int fLancAbates1::col(const char* chave) const
{
    return grelha_->ColIndex(QString::fromLatin1(chave));
}

double fLancAbates1::valor(int row, const char* chave) const
{
    return grelha_->Valor(row, col(chave)).toDouble();
}

QLabel* fLancAbates1::painel(const char* chave) const
{
    return Estado->findChild<QLabel*>(QString::fromLatin1(chave));
}

void fLancAbates1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The guide is read on the first showing only, so hiding the dialog and showing it again does
    // not reload it or lose edits.
    if (primeira_)
        Ler();
}

void fLancAbates1::Ler()
{
    primeira_ = false;
    Guia->setText(NumGuia);
    // The header and the lines share one try block. An error in the header skips the lines, and
    // the error is shown rather than passed on.
    try {
        LerCabecalhoGuia(NumGuia);
        LerLinhasGuia(NumGuia);
    } catch (const db::Error& erro) {
        ErroGravacao::Mostrar(erro);
    }
}

void fLancAbates1::LerCabecalhoGuia(const QString& numero)
{
    const DadosAbate::CabecalhoGuia c = DadosAbate::LerCabecalhoGuia(numero);
    DtEmissao->setText(DateText::shortDate(c.dtSaida));
    PropNum->setText(QString::number(c.proprietario));
    PropNome->setText(c.nome);
    Exploracao->setText(c.exploracao);
    Matadouro->setText(c.matadouro);
    MatDesignacao->setText(c.nomeMatadouro);
}

void fLancAbates1::LerLinhasGuia(const QString& numero)
{
    FormatarGrelhaAbate();
    const auto linhas = DadosAbate::LerLinhasGuia(numero);
    // Redraw stays off while the rows are added and the grid is sized, and is switched back on at
    // the end.
    grelha_->setRedraw(false);
    for (const auto& l : linhas) {
        const double pesoSaida = l.pesoSaida.toDouble();
        // Each value is stored rounded as it is shown. ValorTotal is the unrounded exit weight
        // times the price, then rounded: 412.3456 kg at 2.5 gives 1030.864, stored as 1030.86. The
        // two carcass-derived cells start empty, and recalcularCarcaca fills them from the rounded
        // cells.
        grelha_->AddItem({l.auricular, mostrado("PesoSaida", pesoSaida), mostrado("ValorKg", l.valorKilo.toDouble()),
                          mostrado("ValorTotal", pesoSaida * l.valorKilo.toDouble()),
                          mostrado("PesoCarcaca", l.pesoCarcaca.toDouble()),
                          mostrado("ValorKgCar", l.valorKiloCar.toDouble()), QVariant(), QVariant(), l.classificacao,
                          l.linha});
        recalcularCarcaca(grelha_->Rows() - 1, true);
    }
    for (int row = grelha_->FixedRows(); row < grelha_->Rows(); ++row)
        for (const QString& chave : editaveis)
            grelha_->setCellForeColor(row, grelha_->ColIndex(chave), palette().color(QPalette::Highlight));
    grelha_->AutoSize(0, grelha_->Cols() - 1);
    grelha_->setRedraw(true);
    // The count is the number of lines read, not counting the heading row.
    painel("registos")->setText("Registos: " + QString::number(linhas.size()));
    CalcularTotaisAbate();
}

// Value and yield of a row's carcass from its cells as displayed; no yield
// on an exit weight of 0 (the cell keeps its text).
void fLancAbates1::recalcularCarcaca(int row, bool rendimento)
{
    // For example, a carcass of 250.123 kg at 3.46 gives 865.42558, stored as 865.43.
    grelha_->setTextMatrix(row, col("ValorTotalCar"),
                           mostrado("ValorTotalCar", valor(row, "PesoCarcaca") * valor(row, "ValorKgCar")));
    // Editing only the price leaves the yield alone, since the yield depends only on the two
    // weights.
    if (!rendimento)
        return;
    // When Rendimento gives no value, the cell keeps its previous text.
    if (const auto r = DadosAbate::Rendimento(valor(row, "PesoCarcaca"), valor(row, "PesoSaida")))
        grelha_->setTextMatrix(row, col("Rendimento"), mostrado("Rendimento", *r));
}

void fLancAbates1::depoisDeEditar(int row, int c)
{
    const QString chave = grelha_->ColKey(c);
    if (chave == u"PesoCarcaca" || chave == u"ValorKgCar") {
        const bool peso = chave == u"PesoCarcaca";
        // The cell holds the typed text, checked: from now on its value.
        const QString digitado = grelha_->Valor(row, c).toString();
        // The typed text is read again with the column's decimals and stored rounded; for example,
        // 250.1234 in PesoCarcaca becomes 250.123. Later sums and saves therefore use exactly what
        // the cell shows.
        grelha_->setTextMatrix(row, c, mostrado(chave, FormatoNumero::LerEscrito(digitado, casasDe(chave)).valor));
        recalcularCarcaca(row, peso);
        // After a weight change the yield turns red above 100 and black otherwise; a price change
        // leaves the colour as it was.
        if (peso)
            grelha_->setCellForeColor(row, col("Rendimento"),
                                      valor(row, "Rendimento") > 100 ? QColor(255, 0, 0) : QColor(0, 0, 0));
    }
    // Totals are recomputed after every accepted edit, a classification edit included.
    CalcularTotaisAbate();
}

void fLancAbates1::CalcularTotaisAbate()
{
    // The sums use the displayed, rounded values of every data row.
    double vivo = 0;
    double carcaca = 0;
    for (int row = grelha_->FixedRows(); row < grelha_->Rows(); ++row) {
        vivo += valor(row, "PesoSaida");
        carcaca += valor(row, "PesoCarcaca");
    }
    painel("pesovivo")->setText("Peso Total Vivo: " + DadosAbate::Formatar(vivo, 3) + " Kg ");
    painel("pesomorto")->setText("Peso Total Carcaca: " + DadosAbate::Formatar(carcaca, 3) + " Kg ");
    // When there is no overall yield, the panel keeps its previous text.
    if (const auto r = DadosAbate::Rendimento(carcaca, vivo))
        painel("rendimento")->setText("Rendimento: " + DadosAbate::Formatar(*r, 2) + " % ");
}

bool fLancAbates1::GravarDadosAbate()
{
    std::vector<DadosAbate::ResultadoAbate> linhas;
    // Builds one record per data row, taking the weight and price from the rounded cells; nLinha
    // and the derived columns are not sent.
    for (int row = grelha_->FixedRows(); row < grelha_->Rows(); ++row)
        linhas.push_back({grelha_->TextMatrix(row, col("Auricular")), valor(row, "PesoCarcaca"),
                          valor(row, "ValorKgCar"), grelha_->TextMatrix(row, col("Classificacao"))});
    try {
        // The busy cursor lasts only for the write. An error is shown, and the method reports
        // false.
        CursorOcupado cursor(true);
        DadosAbate::GravarDadosAbate(linhas);
        return true;
    } catch (const db::Error& erro) {
        ErroGravacao::Mostrar(erro);
        return false;
    }
}

