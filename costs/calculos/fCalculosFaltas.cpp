/*
 * Shows the animals that lack daily calculations as an outline grid of owner, holding, pen and
 * animal rows. The user ticks animals, adjusts gain and cost, and posts the ticked ones. The grid
 * is prepared and filled once, on the first activation, from the table named by sTabelaTMP. Each
 * row keeps its Tipo as row data, and that type drives editing, ticking and cost spreading. Four
 * status-bar bars follow the fill (overall, owner, holding, pen), and the first is reused for the
 * posting. The Processar cell holds 1 or 0 for animals and 0, 1 or 2 for pens.
 */
#include "costs/calculos/fCalculosFaltas.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "controls/printouts/PainelImpressora.h"
#include "core/FormatoNumero.h"
#include "core/ProgramState.h"
#include "costs/calculos/Cadencia.h"
#include "costs/calculos/EfectuarCalculosEmFalta.h"
#include "costs/ValorNaCelula.h"
#include "data/lookups/Mod_Data_Producao.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/lookups/Relogio.h"
#include "data/posting/Mod_Data_Auxiliares.h"
#include "data/posting/Mod_Data_Distribuicao.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "ui/Vistos.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <optional>

using ui::named;

namespace {

// A grid column: its heading, the key col() finds it by, and whether it is hidden. The hidden key
// columns carry the numbers the posting reads back.
struct Coluna {
    const char* titulo;
    const char* chave;
    bool oculta;
};

// Array order gives the column indexes PrepararGrelha assigns. Lookups go through the keys, so
// each key must be unique.
constexpr Coluna kColunas[] = {
    {"Proprietário", "Proprietario", true}, {"Exploração", "Exploracao", true},
    {"Parque", "Parque", true},             {"Auricular", "Auricular", false},
    {"Num.Casa", "NumCasa", false},         {"Sexo", "Sexo", false},
    {"Dt.Nascimento", "DtNascimento", false}, {"Dt.Entrada", "DtEntrada", false},
    {"Ult.Cálculo", "UltCalculo", false},   {"Dias", "Dias", false},
    {"Peso Ganho", "PesoGanho", false},     {"Custo Admin", "CustoAdmin", false},
    {"Processar", "Processar", false},      {"nProprietario", "nProp", true},
    {"sExp", "sExp", true},                 {"nParque", "nParque", true},
};

// The marker of a holding whose cost was typed over.
QPixmap pAlterado()
{
    // A 9 by 11 red triangle pointing right, set as the edited cell's picture.
    QPixmap imagem(9, 11);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setBrush(QColor(220, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(8, 5), QPoint(0, 10)}));
    return imagem;
}

// Besides display, these formats give the decimals accepted when typing: 2 for cost, 3 for gain.
const QString kCusto = QStringLiteral("0.00");
const QString kGanho = QStringLiteral("0.000");

}  // namespace

fCalculosFaltas::fCalculosFaltas(QWidget* dono) : QDialog(dono)
{
    setObjectName(QStringLiteral("fCalculosFaltas"));
    setWindowTitle(QStringLiteral("Animais Sem Cálculos Diários"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    resize(Twips::px(8055), Twips::px(4755));

    // grelha_ holds the data and Grelha shows it; edits arrive as signals from Grelha.
    grelha_ = new FlexGrid(this);
    Grelha = named<GrelhaFlex>(this, "Grelha");
    Grelha->setModel(grelha_);
    Grelha->setEditavel(true);

    bConfPRN = named<QPushButton>(this, "bConfPRN", QStringLiteral("Conf.Impressora"));
    bListagem = named<QPushButton>(this, "bListagem", QStringLiteral("Listagem"));
    bEfectuar = named<QPushButton>(this, "bEfectuar", QStringLiteral("Efectuar &Cálculos"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    for (QPushButton* b : {bConfPRN, bListagem, bEfectuar, bSair}) {
        b->setFixedSize(Twips::px(1455), Twips::px(330));
        b->setAutoDefault(false);
    }

    Estado = named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    painelRegistos_ = Mod_Geral::PainelEstado(Estado, "registos", QStringLiteral("Registos: 0"));
    painelImpressora_ = Mod_Geral::PainelEstado(Estado, "impressora", QString());
    Estado->addWidget(painelRegistos_);
    Estado->addWidget(painelImpressora_, 1);
    const char* nomesPaineis[] = {"fita1", "fita2", "fita3", "fita4"};
    const char* nomesFitas[] = {"Fita1", "Fita2", "Fita3", "Fita4"};
    // The four bars and their panels start hidden. mostrarFitas swaps them with the printer panel.
    for (int i = 0; i < 4; ++i) {
        paineisFita_[i] = Mod_Geral::PainelEstado(Estado, nomesPaineis[i], QString());
        Estado->addWidget(paineisFita_[i], 1);
        paineisFita_[i]->hide();
        Fita[i] = named<QProgressBar>(this, nomesFitas[i]);
        Fita[i]->setRange(0, 100);
        Fita[i]->setTextVisible(false);
        Fita[i]->hide();
    }
    impressora_ = new PainelImpressora(painelImpressora_, this);
    impressora_->ligarBotao(bConfPRN);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(bConfPRN);
    botoes->addWidget(bListagem);
    botoes->addStretch(1);
    botoes->addWidget(bEfectuar);
    botoes->addWidget(bSair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grelha, 1);
    layout->addLayout(botoes);
    layout->addWidget(Estado);

    // A double-click acts on a pen or animal row. Processar decides by column whether it ticks
    // anything.
    connect(Grelha, &GrelhaFlex::DblClick, this, [this](int, int) { Processar(); });
    // Space toggles only in the Processar column.
    connect(Grelha, &GrelhaFlex::KeyPress, this, [this](int tecla) {
        if (tecla == Qt::Key_Space && Grelha->Col() == col("Processar"))
            Processar();
    });
    connect(Grelha, &GrelhaFlex::BeforeEdit, this, &fCalculosFaltas::Grelha_BeforeEdit);
    connect(Grelha, &GrelhaFlex::ValidateEdit, this, &fCalculosFaltas::Grelha_ValidateEdit);
    connect(Grelha, &GrelhaFlex::AfterEdit, this, &fCalculosFaltas::Grelha_AfterEdit);
    connect(bEfectuar, &QPushButton::clicked, this, &fCalculosFaltas::bEfectuar_Click);
    connect(bSair, &QPushButton::clicked, this, &QDialog::close);

    LugarJanela::Restaurar(this);
    LugarJanela::GravarAoFechar(this);
}

// Both hooks call Form_Activate. The size limit is applied on every activation; the grid is loaded
// only on the first.
void fCalculosFaltas::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    Form_Activate();
}

void fCalculosFaltas::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void fCalculosFaltas::Form_Activate()
{
    ui::LimitarTamanho(this, 6135, 3570, ui::LimiteMaximo::Ecra);
    if (!primeiraActivacao_)
        return;
    primeiraActivacao_ = false;
    PrepararGrelha();
    // Lets the empty heading paint before the slow load starts.
    QCoreApplication::processEvents();
    // With no list table named, the grid keeps its heading only.
    if (sTabelaTMP.isEmpty())
        return;
    try {
        CarregarFaltas(sTabelaTMP);
    } catch (const db::Error&) {
        // A missing list leaves the grid with its heading only.
        PrepararGrelha();
        mostrarFitas(false);
    }
}

int fCalculosFaltas::col(const char* chave) const
{
    // Column keys exist only after PrepararGrelha has run.
    return grelha_->ColIndex(QString::fromLatin1(chave));
}

void fCalculosFaltas::PrepararGrelha()
{
    grelha_->setRedraw(false);
    grelha_->setFixedRows(1);
    // One fixed row and no data rows, so any previous load is dropped.
    grelha_->setRows(1);
    grelha_->setCols(static_cast<int>(std::size(kColunas)));
    for (int c = 0; c < grelha_->Cols(); ++c) {
        grelha_->setTextMatrix(0, c, QString::fromUtf8(kColunas[c].titulo));
        grelha_->setColKey(c, QString::fromLatin1(kColunas[c].chave));
        grelha_->setColHidden(c, kColunas[c].oculta);
    }
    for (const char* data : {"DtNascimento", "DtEntrada", "UltCalculo"})
        grelha_->setColDataType(col(data), grid::TipoData);
    grelha_->setColFormat(col("PesoGanho"), kGanho);
    grelha_->setColFormat(col("CustoAdmin"), kCusto);
    grelha_->setColAlignment(col("Processar"), grid::AlinhaCentro);
    // The whole grid is made editable; Grelha_BeforeEdit then cancels each cell that may not
    // change.
    grelha_->setEditable(true);
    grelha_->setNodesEditable(true);
    grelha_->setRedraw(true);
}

int fCalculosFaltas::novaLinha(Tipo t, int nivel)
{
    // The Tipo stored with the row is what tipo() reads back. Levels run from owner 0 to animal 3,
    // and only header rows are subtotals.
    grelha_->AddItem({}, static_cast<int>(t));
    const int row = grelha_->Rows() - 1;
    if (t != Tipo::Animal) {
        grelha_->setIsSubtotal(row, true);
        grelha_->setRowOutlineLevel(row, nivel);
    } else {
        grelha_->setRowOutlineLevel(row, nivel);
    }
    const QPalette paleta = palette();
    QColor fundo;
    QColor texto;
    switch (t) {
    case Tipo::Proprietario:
        fundo = paleta.color(QPalette::Dark);
        texto = QColor(255, 255, 0);
        break;
    case Tipo::Exploracao:
        fundo = paleta.color(QPalette::Button);
        texto = paleta.color(QPalette::Highlight);
        break;
    case Tipo::Parque:
        fundo = paleta.color(QPalette::Light);
        texto = paleta.color(QPalette::Highlight);
        break;
    // Animal rows keep the grid's default colours.
    case Tipo::Animal:
        return row;
    }
    for (int c = 0; c < grelha_->Cols(); ++c) {
        grelha_->setCellBackColor(row, c, fundo);
        grelha_->setCellForeColor(row, c, texto);
    }
    return row;
}

void fCalculosFaltas::mostrarFitas(bool mostrar)
{
    // The printer panel and the bars never show together. Every bar restarts at 0.
    painelImpressora_->setVisible(!mostrar);
    for (int i = 0; i < 4; ++i) {
        paineisFita_[i]->setVisible(mostrar);
        Fita[i]->setValue(0);
        Mod_Geral::ColocarNoPainel(Fita[i], Estado, paineisFita_[i], QFrame::Sunken, mostrar);
    }
}

void fCalculosFaltas::CarregarFaltas(const QString& tabela)
{
    PrepararGrelha();
    // The list is read before the bars appear, so a failed read shows none. A header starts
    // whenever a row differs from the one before it. The list must therefore come ordered by
    // owner, holding (ignoring case) and pen for each group to appear once.
    const auto animais = CalculosDiarios::LerAnimaisEmFalta(tabela);
    mostrarFitas(true);
    CursorOcupado ocupado;
    grelha_->setRedraw(false);
    const QDate hoje = Relogio::Hoje();
    // Group boundaries, so that each bar follows its own list.
    const auto mesmoProp = [&](std::size_t i, std::size_t j) {
        return animais[i].Proprietario == animais[j].Proprietario;
    };
    const auto mesmaExp = [&](std::size_t i, std::size_t j) {
        return mesmoProp(i, j) && animais[i].Exploracao.compare(animais[j].Exploracao, Qt::CaseInsensitive) == 0;
    };
    const auto mesmoParque = [&](std::size_t i, std::size_t j) {
        return mesmaExp(i, j) && animais[i].Parque == animais[j].Parque;
    };
    Cadencia cadencia;
    int linhaParque = -1;
    double custo = 0;
    std::size_t inicioProp = 0;
    std::size_t inicioExp = 0;
    std::size_t inicioParque = 0;
    // Share of the current group done, counted by scanning forward from the group's start to its
    // end. For a group spanning rows 10 to 14 with feito 12, it gives 100 × 3 / 5 = 60.
    const auto partilha = [&](std::size_t feito, std::size_t inicio, auto mesmo) {
        std::size_t fim = inicio;
        while (fim < animais.size() && mesmo(inicio, fim))
            ++fim;
        return static_cast<int>(100.0 * static_cast<double>(feito - inicio + 1) / static_cast<double>(fim - inicio));
    };
    for (std::size_t i = 0; i < animais.size(); ++i) {
        const auto& a = animais[i];
        const QString prop = QString::number(a.Proprietario);
        if (i == 0 || !mesmoProp(i, i - 1)) {
            inicioProp = i;
            const int row = novaLinha(Tipo::Proprietario, 0);
            grelha_->setTextMatrix(row, col("Auricular"),
                                   Mod_Data::NomeDoProprietario(a.Proprietario) + QStringLiteral(" [") + prop + u']');
            grelha_->setTextMatrix(row, col("nProp"), prop);
            grelha_->setTextMatrix(row, col("Processar"), QStringLiteral(" "));
        }
        if (i == 0 || !mesmaExp(i, i - 1)) {
            inicioExp = i;
            // The holding row shows the whole daily cost, and each of its animals gets that cost
            // divided by the valid animals, rounded to cents: 12.00 over 8 gives 1.50. With no
            // valid animals the share is 0. custo carries over to every pen of the holding.
            const qint32 validos = Mod_Data::ContarAnimaisValidos(a.Proprietario, a.Exploracao, -1);
            const double custoDiario = Mod_Data::CustoDiarioDaExploracao(a.Proprietario, a.Exploracao);
            custo = validos > 0 ? Mod_Data::ArredondarCentimos(custoDiario / validos) : 0;
            const int row = novaLinha(Tipo::Exploracao, 1);
            grelha_->setTextMatrix(row, col("Auricular"), a.Exploracao);
            grelha_->setTextMatrix(row, col("nProp"), prop);
            grelha_->setTextMatrix(row, col("sExp"), a.Exploracao);
            Celula::MostrarValor(*grelha_, row, col("CustoAdmin"), custoDiario, kCusto);
            grelha_->setTextMatrix(row, col("Processar"), QStringLiteral(" "));
        }
        if (i == 0 || !mesmoParque(i, i - 1)) {
            inicioParque = i;
            linhaParque = novaLinha(Tipo::Parque, 2);
            // A pen with no Parques row gets an empty designation before its number.
            const QString designacao =
                Arranque::DBase()
                    .connection()
                    .scalar(QStringLiteral("SELECT Designacao FROM Parques WHERE Proprietario = ? AND Exploracao = ? "
                                           "AND Numero = ?"),
                            {a.Proprietario, a.Exploracao, a.Parque})
                    .toString();
            grelha_->setTextMatrix(linhaParque, col("Auricular"),
                                   designacao + QStringLiteral(" [") + QString::number(a.Parque) + u']');
            grelha_->setTextMatrix(linhaParque, col("nProp"), prop);
            grelha_->setTextMatrix(linhaParque, col("Exploracao"), a.Exploracao);
            grelha_->setTextMatrix(linhaParque, col("sExp"), a.Exploracao);
            grelha_->setTextMatrix(linhaParque, col("nParque"), QString::number(a.Parque));
            grelha_->setTextMatrix(linhaParque, col("Processar"), QStringLiteral(" "));
            // A new pen starts fully ticked, matching its animals, which are each ticked below.
            grelha_->setCellPicture(linhaParque, col("Processar"), Vistos::Visto1());
            grelha_->setCellPictureAlignment(linhaParque, col("Processar"), grid::AlinhaCentro);
        }
        const int row = novaLinha(Tipo::Animal, 3);
        // Days are counted from the last calculation, else from entry, else from today (0 days).
        const QDate base = a.UltDtCalculo.isValid() ? a.UltDtCalculo : a.DtEntrada.isValid() ? a.DtEntrada : hoje;
        grelha_->setTextMatrix(row, col("Auricular"), a.Auricular);
        grelha_->setTextMatrix(row, col("Exploracao"), a.Exploracao);
        grelha_->setTextMatrix(row, col("NumCasa"), a.NumCasa);
        // Any Sexo other than "F" shows as Macho.
        grelha_->setTextMatrix(row, col("Sexo"), a.Sexo == QStringLiteral("F") ? QStringLiteral("Fêmea")
                                                                                 : QStringLiteral("Macho"));
        grelha_->setTextMatrix(row, col("DtNascimento"), a.DtNascimento.isValid() ? QVariant(a.DtNascimento) : QVariant());
        grelha_->setTextMatrix(row, col("DtEntrada"), a.DtEntrada.isValid() ? QVariant(a.DtEntrada) : QVariant());
        grelha_->setTextMatrix(row, col("UltCalculo"), a.UltDtCalculo.isValid() ? QVariant(a.UltDtCalculo) : QVariant());
        grelha_->setTextMatrix(row, col("Dias"), static_cast<int>(base.daysTo(hoje)));
        Celula::MostrarValor(*grelha_, row, col("PesoGanho"),
                             a.GanhoDiario.isNull() ? std::nullopt : std::optional<double>(a.GanhoDiario.toDouble()), kGanho);
        Celula::MostrarValor(*grelha_, row, col("CustoAdmin"), custo, kCusto);
        grelha_->setTextMatrix(row, col("nProp"), prop);
        grelha_->setTextMatrix(row, col("sExp"), a.Exploracao);
        grelha_->setTextMatrix(row, col("nParque"), QString::number(a.Parque));
        marcar(row, true);
        // The bars update only when cadencia.agora() allows and at the last animal. User input is
        // excluded so the half-built grid cannot be edited.
        if (cadencia.agora() || i + 1 == animais.size()) {
            Fita[0]->setValue(static_cast<int>(100.0 * static_cast<double>(i + 1) / static_cast<double>(animais.size())));
            Fita[1]->setValue(partilha(i, inicioProp, mesmoProp));
            Fita[2]->setValue(partilha(i, inicioExp, mesmaExp));
            Fita[3]->setValue(partilha(i, inicioParque, mesmoParque));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    grelha_->setOutlineCol(col("Auricular"));
    grelha_->AutoSize(0, grelha_->Cols() - 1, 100);
    grelha_->setRedraw(true);
    // Counts animals only, not header rows.
    painelRegistos_->setText(QStringLiteral("Registos: ") + QString::number(animais.size()));
    mostrarFitas(false);
}

fCalculosFaltas::Tipo fCalculosFaltas::tipo(int row) const
{
    return static_cast<Tipo>(grelha_->RowData(row).toInt());
}

int fCalculosFaltas::linhaDoParque(int row) const
{
    // Every animal follows its pen row in the loaded grid, so the upward walk stops there.
    while (row >= grelha_->FixedRows() && tipo(row) != Tipo::Parque)
        --row;
    return row;
}

void fCalculosFaltas::marcar(int row, bool processar)
{
    const int c = col("Processar");
    grelha_->setCellData(row, c, processar ? 1 : 0);
    grelha_->setCellPicture(row, c, processar ? Vistos::Visto1() : Vistos::Visto0());
    grelha_->setCellPictureAlignment(row, c, grid::AlinhaCentro);
}

void fCalculosFaltas::ActualizarVistoParque(int linhaParque)
{
    // Counts the run of animal rows directly under the pen. Three ticked and one free gives the
    // partial picture and data 2.
    int marcados = 0;
    int livres = 0;
    for (int r = linhaParque + 1; r < grelha_->Rows() && tipo(r) == Tipo::Animal; ++r)
        (grelha_->CellData(r, col("Processar")).toInt() == 1 ? marcados : livres)++;
    // A pen with no animals below keeps its current box.
    if (marcados == 0 && livres == 0)
        return;
    const QPixmap caixa = marcados > 0 && livres > 0 ? Vistos::Visto2() : marcados > 0 ? Vistos::Visto1() : Vistos::Visto0();
    grelha_->setCellPicture(linhaParque, col("Processar"), caixa);
    grelha_->setCellData(linhaParque, col("Processar"), marcados > 0 && livres > 0 ? 2 : marcados > 0 ? 1 : 0);
}

void fCalculosFaltas::Processar()
{
    const int row = Grelha->Row();
    if (row < grelha_->FixedRows() || row >= grelha_->Rows())
        return;
    const bool naCaixa = Grelha->Col() == col("Processar");
    if (tipo(row) == Tipo::Parque && naCaixa) {
        // An empty box ticks the whole pen; a ticked or partly ticked one
        // unticks it.
        const bool marcar_ = grelha_->CellData(row, col("Processar")).toInt() == 0;
        for (int r = row + 1; r < grelha_->Rows() && tipo(r) == Tipo::Animal; ++r)
            marcar(r, marcar_);
        ActualizarVistoParque(row);
    } else if (tipo(row) == Tipo::Animal) {
        if (naCaixa)
            marcar(row, grelha_->CellData(row, col("Processar")).toInt() != 1);
        ActualizarVistoParque(linhaDoParque(row));
    }
}

void fCalculosFaltas::Grelha_BeforeEdit(int row, int c, bool& cancel)
{
    const Tipo t = tipo(row);
    // Animals may change gain and cost, holdings only cost, owners and pens nothing.
    if (t == Tipo::Animal)
        cancel = c != col("PesoGanho") && c != col("CustoAdmin");
    else
        cancel = !(t == Tipo::Exploracao && c == col("CustoAdmin"));
}

// The typed text is read once, here; from then on the cell keeps the
// value as shown beside its text.
void fCalculosFaltas::Grelha_ValidateEdit(int row, int c, QString& texto, bool& cancel)
{
    const bool custo = c == col("CustoAdmin");
    const QString& formato = custo ? kCusto : kGanho;
    const auto valor = FormatoNumero::LerDigitado(texto, FormatoNumero::CasasDecimais(formato));
    // Text that reads as no number cancels the edit, leaving the cell as it was.
    if (!valor) {
        cancel = true;
        return;
    }
    // The marker appears only when the value really changes. custoAlterado_ stays true for the
    // rest of the dialog, even if the old value is typed back.
    if (tipo(row) == Tipo::Exploracao && custo && Celula::ValorGuardado(*grelha_, row, c) != valor) {
        grelha_->setCellPicture(row, c, pAlterado());
        custoAlterado_ = true;
    }
    Celula::MostrarValor(*grelha_, row, c, valor, formato);
    // The typed text is replaced by the formatted display, so the grid commits the same text that
    // the stored value shows.
    texto = grelha_->TextMatrix(row, c);
}

void fCalculosFaltas::Grelha_AfterEdit(int row, int c)
{
    const auto valor = Celula::ValorGuardado(*grelha_, row, c);
    // Edits to animal rows are not spread.
    if (!valor || tipo(row) != Tipo::Exploracao)
        return;
    // The holding's cost spread over its listed animals, every pen.
    std::vector<int> animais;
    // The walk stops at the next holding or owner and collects animals under every pen in between.
    // Each share is rounded on its own: 10.00 over 3 gives 3.33 each, and any cost typed earlier
    // on those animals is replaced.
    for (int r = row + 1; r < grelha_->Rows() && tipo(r) != Tipo::Exploracao && tipo(r) != Tipo::Proprietario; ++r)
        if (tipo(r) == Tipo::Animal)
            animais.push_back(r);
    if (animais.empty())
        return;
    const double parte = Mod_Data::ArredondarCentimos(*valor / static_cast<double>(animais.size()));
    for (int r : animais)
        Celula::MostrarValor(*grelha_, r, col("CustoAdmin"), parte, kCusto);
}

void fCalculosFaltas::bEfectuar_Click()
{
    if (msg::MsgBox(QStringLiteral("Confirma os cálculos diários em falta?"),
                    msg::YesNo | msg::Question | msg::DefaultButton1, CalculosDiarios::TituloCalculos())
        != msg::Answer::Yes)
        return;
    // Asked before the write lock is taken, never under it.
    const bool gravarCustos =
        custoAlterado_
        && msg::MsgBox(QStringLiteral("Pretende gravar os preços de administração alterados?"),
                       msg::YesNo | msg::Question | msg::DefaultButton1, QStringLiteral("Preços Alterados"))
               == msg::Answer::Yes;

    std::vector<CalculosDiarios::CalculoRevisto> animais;
    std::vector<CalculosDiarios::CustoExploracao> custos;
    // One pass collects every holding's cost, changed or not, when saving was accepted, and every
    // ticked animal. Pen rows and unticked animals are skipped.
    for (int r = grelha_->FixedRows(); r < grelha_->Rows(); ++r) {
        if (tipo(r) == Tipo::Exploracao && gravarCustos)
            custos.push_back({grelha_->TextMatrix(r, col("nProp")).toInt(), grelha_->TextMatrix(r, col("sExp")),
                              Celula::ValorGuardado(*grelha_, r, col("CustoAdmin")).value_or(0)});
        if (tipo(r) != Tipo::Animal || grelha_->CellData(r, col("Processar")).toInt() != 1)
            continue;
        const QDate ultimo = grelha_->Valor(r, col("UltCalculo")).toDate();
        // Animals take their holding from the Exploracao column, which is filled on animal rows,
        // while holdings use sExp. A gain or cost with no value is posted as 0.
        animais.push_back({grelha_->TextMatrix(r, col("nProp")).toInt(), grelha_->TextMatrix(r, col("Exploracao")),
                           grelha_->TextMatrix(r, col("nParque")).toInt(), grelha_->TextMatrix(r, col("Auricular")),
                           CalculosDiarios::PrimeiroDiaEmFalta(ultimo, grelha_->Valor(r, col("DtEntrada")).toDate()),
                           Celula::ValorGuardado(*grelha_, r, col("PesoGanho")).value_or(0),
                           Celula::ValorGuardado(*grelha_, r, col("CustoAdmin")).value_or(0)});
    }

    // During the write, the first bar sits in the printer panel; it is taken out again afterwards.
    painelImpressora_->show();
    Fita[0]->setValue(0);
    Mod_Geral::ColocarNoPainel(Fita[0], Estado, painelImpressora_, QFrame::Sunken, true);
    CalculosDiarios::Resultado r;
    {
        CursorOcupado ocupado;
        r = CalculosDiarios::GravarCalculosRevistos(animais, custos, Relogio::Hoje, [this](double percentagem) {
            Fita[0]->setValue(static_cast<int>(percentagem));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    }
    Mod_Geral::ColocarNoPainel(Fita[0], Estado, painelImpressora_, QFrame::Sunken, false);
    // The grid is not reloaded after posting, and the dialog stays open.
    if (r.erro)
        msg::MsgBox(r.erro->text, r.erro->style, r.erro->title);
}
