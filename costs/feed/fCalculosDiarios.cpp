/*
 * Dialog that lists the posted daily calculations. Owner, holding, pen and a period make up a
 * SeleccaoCalculos; LerCalculosDiarios returns its rows, which fill the grouping grid in batches
 * under a progress bar. The group sums are set up once the filling is done. Listagem prints
 * whatever the grid shows, with an observation text taken from the last listing's selection. While
 * a listing fills, aListar_ disables the buttons and blocks both closing and Esc.
 */
#include "costs/feed/fCalculosDiarios.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/combo/ModeloCodigos.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "controls/printouts/PainelImpressora.h"
#include "controls/printouts/clsImprimirGrelhaGrupos.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "costs/calculos/Cadencia.h"
#include "costs/feed/CalculosDiariosEfectuados.h"
#include "data/lookups/Relogio.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "platform/db/Database.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

using ui::named;

namespace {

// One grid column: its header caption, its key (the column sums use it), its alignment and its
// number format.
struct ColunaCalculos {
    const char* titulo;
    const char* chave;
    int alinhamento;
    const char* formato;
};

constexpr ColunaCalculos kColunasCalculos[] = {
    {"Proprietário", "Proprietario", grid::AlinhaEsquerda, ""},
    {"Exploração", "Exploracao", grid::AlinhaEsquerda, ""},
    {"Parque", "Parque", grid::AlinhaEsquerda, ""},
    {"Dt.Cálculo", "DtCalculo", grid::AlinhaCentro, ""},
    {"Peso", "Peso", grid::AlinhaDireita, "0.000"},
    {"Custo Alimentação", "CustoAlim", grid::AlinhaDireita, "0.00"},
    {"Custo Extras", "CustoExtra", grid::AlinhaDireita, "0.00"},
    {"Custo Total", "CustoTotal", grid::AlinhaDireita, "0.00"},
};

}  // namespace

// Without a printer argument the listing uses the current printer.
fCalculosDiarios::fCalculosDiarios(QWidget* dono) : fCalculosDiarios(prn::currentPrinter(), dono) {}

fCalculosDiarios::fCalculosDiarios(prn::Printer& impressoraListagem, QWidget* dono)
    : QDialog(dono), impressora_(impressoraListagem)
{
    setObjectName(QStringLiteral("fCalculosDiarios"));
    setWindowTitle(QStringLiteral("Cálculos Diários Efectuados"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    resize(Twips::px(8295), Twips::px(5025));

    Proprietario = named<ComboNum>(this, "Proprietario");
    Exploracao = named<ComboText>(this, "Exploracao");
    Parque = named<ComboNum>(this, "Parque");
    // The explicit list type is needed because the combos have different pointer types.
    for (QWidget* w : std::initializer_list<QWidget*>{Proprietario, Exploracao, Parque})
        w->setFixedWidth(Twips::px(4785));
    DtInf = named<QDateEdit>(this, "DtInf");
    DtSup = named<QDateEdit>(this, "DtSup");
    for (QDateEdit* d : {DtInf, DtSup}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(DateText::format());
        // The width fits a sample date text plus 40 pixels for the calendar button.
        d->setMinimumWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);
    }
    bListar = named<QPushButton>(this, "bListar", QStringLiteral("Listar Dados >>"));
    Grelha = named<GrelhaGrupos>(this, "Grelha");
    bConfPRN = named<QPushButton>(this, "bConfPRN", QStringLiteral("Conf.Impressora"));
    bListagem = named<QPushButton>(this, "bListagem", QStringLiteral("&Listagem"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    // With autoDefault off, Enter in a field does not press any of these buttons.
    for (QPushButton* b : {bListar, bConfPRN, bListagem, bSair})
        b->setAutoDefault(false);

    Estado = named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    painelRegistos_ = Mod_Geral::PainelEstado(Estado, "registos", QStringLiteral("Registos: 0"));
    painelImpressora_ = Mod_Geral::PainelEstado(Estado, "impressora", QStringLiteral("Impressora:"));
    Estado->addWidget(painelRegistos_);
    Estado->addWidget(painelImpressora_, 1);
    Fita = named<QProgressBar>(this, "Fita");
    Fita->setRange(0, 100);
    Fita->setTextVisible(false);
    // Hidden until a listing puts it into the printer's status panel.
    Fita->hide();

    auto* escolha = new QGridLayout;
    escolha->addWidget(new QLabel(QStringLiteral("Proprietário:"), this), 0, 0);
    escolha->addWidget(Proprietario, 0, 1, 1, 4);
    escolha->addWidget(new QLabel(QStringLiteral("Exploração:"), this), 1, 0);
    escolha->addWidget(Exploracao, 1, 1, 1, 4);
    escolha->addWidget(new QLabel(QStringLiteral("Parque:"), this), 2, 0);
    escolha->addWidget(Parque, 2, 1, 1, 4);
    escolha->addWidget(new QLabel(QStringLiteral("Período:"), this), 3, 0);
    escolha->addWidget(DtInf, 3, 1);
    escolha->addWidget(new QLabel(QStringLiteral("a"), this), 3, 2);
    escolha->addWidget(DtSup, 3, 3);
    escolha->addWidget(bListar, 3, 4, Qt::AlignRight);
    escolha->setColumnStretch(5, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(bConfPRN);
    botoes->addStretch(1);
    botoes->addWidget(bListagem);
    botoes->addWidget(bSair);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(escolha);
    layout->addWidget(Grelha, 1);
    layout->addLayout(botoes);
    layout->addWidget(Estado);

    par_ = new ProprietarioExploracao(this, Proprietario, Exploracao, nullptr, nullptr, {});
    // A change that only differs in letter case keeps the chosen pen. Any other change clears the
    // pen and reloads the pens of the new holding.
    connect(Exploracao, &ComboText::mCodigoAlterou, this, [this](QString& novo, QString& ultimo, const QVariant&) {
        if (novo.toUpper() == ultimo.toUpper())
            return;
        Parque->setmValorNumero(0);
        PreencherParques(Proprietario->mValorNumero(), Exploracao->mValorCodigo());
    });
    connect(bListar, &QPushButton::clicked, this, &fCalculosDiarios::bListar_Click);
    connect(bListagem, &QPushButton::clicked, this, &fCalculosDiarios::bListagem_Click);
    connect(bSair, &QPushButton::clicked, this, &QDialog::close);

    // Centred at the size it shows with: the layout's and the limiter's
    // minimum may exceed the design size.
    ui::LimitarTamanho(this, 6300, 5295, ui::LimiteMaximo::Ecra);
    // Activating the layout first makes minimumSizeHint reflect it before the resize.
    layout->activate();
    resize(size().expandedTo(minimumSize()).expandedTo(minimumSizeHint()));
    LugarJanela::Restaurar(this);
    LugarJanela::GravarAoFechar(this);
    par_->CarregarProprietarios();
    const QDate hoje = Relogio::Hoje();
    // The period starts on the first day of the current month and ends today.
    DtInf->setDate(QDate(hoje.year(), hoje.month(), 1));
    DtSup->setDate(hoje);
    impressora = new PainelImpressora(painelImpressora_, this, true, impressora_);
    impressora->ligarBotao(bConfPRN);
    // The headers are ready before the first listing, so the grid is never shown without columns.
    PrepararGrelha();
}

void fCalculosDiarios::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // The size is limited again on every show and every activation.
    ui::LimitarTamanho(this, 6300, 5295, ui::LimiteMaximo::Ecra);
}

void fCalculosDiarios::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        ui::LimitarTamanho(this, 6300, 5295, ui::LimiteMaximo::Ecra);
}

void fCalculosDiarios::closeEvent(QCloseEvent* evento)
{
    // Not while a listing fills (its events let the close through).
    if (aListar_) {
        // While a listing fills, the loop's processEvents can deliver a close; ignoring it keeps
        // the grid and the buttons alive until the end.
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

void fCalculosDiarios::reject()
{
    // Esc goes through reject, so it is blocked the same way.
    if (!aListar_)
        QDialog::reject();
}

void fCalculosDiarios::PreencherParques(qint32 proprietario, const QString& exploracao)
{
    // The pens of the owner and holding are sorted by name with the PT collation; the list shows
    // Designacao and the chosen value is Numero.
    Parque->setmRecordSet(ModeloCodigos::daConsulta(
        Arranque::DBase().connection(),
        "SELECT Numero, Designacao FROM Parques WHERE Proprietario = ? AND Exploracao = ? ORDER BY Designacao COLLATE PT",
        {proprietario, exploracao}));
    Parque->setmCampoNumero("Numero");
    Parque->setmCampoLista("Designacao");
}

void fCalculosDiarios::PrepararGrelha()
{
    FlexGrid* g = Grelha->FlexGrid();
    // Redraw stays off while the grid is rebuilt, so nothing half-formatted is painted.
    g->setRedraw(false);
    // Dropping the groups first keeps no sum rows from an earlier listing.
    Grelha->setGrupos(0);
    g->setRows(1);
    g->setCols(0);
    g->setCols(static_cast<int>(std::size(kColunasCalculos)));
    for (int c = 0; c < g->Cols(); ++c) {
        const ColunaCalculos& k = kColunasCalculos[c];
        g->setTextMatrix(0, c, QString::fromUtf8(k.titulo));
        g->setColKey(c, QString::fromLatin1(k.chave));
        g->setColAlignment(c, k.alinhamento);
        g->setColFormat(c, QString::fromLatin1(k.formato));
        // Every column starts as type 0; only Dt.Cálculo then gets the date type.
        g->setColDataType(c, 0);
    }
    g->setColDataType(3, grid::TipoData);
    g->setFixedRows(1);
    g->setEditable(false);
    g->setRedraw(true);
}

void fCalculosDiarios::ocupar(bool ocupado)
{
    // aListar_ is also what closeEvent and reject check, so it must be cleared on every path that
    // set it.
    aListar_ = ocupado;
    for (QWidget* w : std::initializer_list<QWidget*>{bListar, bListagem, bConfPRN, bSair})
        w->setEnabled(!ocupado);
}

void fCalculosDiarios::bListar_Click()
{
    // Guards against a second click delivered by processEvents during the filling.
    if (aListar_)
        return;
    CursorOcupado cursor;
    PrepararGrelha();
    RacaoDiaria::SeleccaoCalculos s;
    s.Proprietario = Proprietario->mValorNumero();
    s.Exploracao = Exploracao->mValorCodigo();
    s.Parque = Parque->mValorNumero();
    s.Inferior = DtInf->date();
    s.Superior = DtSup->date();
    // The observation is fixed here, so a later printout describes this selection even if the
    // combos are changed afterwards.
    ObsListagem = RacaoDiaria::ObservacaoCalculos(s);
    const std::vector<RacaoDiaria::CalculoDiario> linhas = RacaoDiaria::LerCalculosDiarios(s);
    FlexGrid* g = Grelha->FlexGrid();
    // With no rows the progress bar never appears, the grid keeps only its header, and the count
    // reads 0.
    if (!linhas.empty()) {
        ocupar(true);
        Fita->setRange(0, 100);
        Fita->setValue(0);
        Mod_Geral::ColocarNoPainel(Fita, Estado, painelImpressora_, QFrame::Sunken, true);
        g->setRedraw(false);
        const int n = static_cast<int>(linhas.size());
        int contados = 0;
        int total = 0;
        Cadencia cadencia;
        for (int i = 0; i < n; ++i) {
            const RacaoDiaria::CalculoDiario& l = linhas[static_cast<size_t>(i)];
            // Owner and pen show as name [number]; an invalid day goes in as an empty value.
            g->AddItem({l.NomeProprietario + QStringLiteral(" [") + QString::number(l.Proprietario) + u']',
                        l.Exploracao,
                        l.DesignacaoParque + QStringLiteral(" [") + QString::number(l.Parque) + u']',
                        l.Dia.isValid() ? QVariant(l.Dia) : QVariant(), l.PesoRacao, l.ValorRacao, l.ValorExtras,
                        l.ValorTotal});
            // Percentage of rows added: with n = 200, after the 50th row (i = 49) it is 50 * 100 /
            // 200 = 25.
            Fita->setValue((i + 1) * 100 / n);
            // Every 50 rows the count is updated and events are processed; total counts only whole
            // batches, and the exact figure is written after the loop.
            if (++contados == 50) {
                total += contados;
                contados = 0;
                // The rows shown again at most every 100 ms: each showing
                // lays the whole grid out anew.
                const bool mostrar = cadencia.agora();
                if (mostrar)
                    g->setRedraw(true);
                painelRegistos_->setText(QStringLiteral("Registos: ") + QString::number(total));
                QCoreApplication::processEvents();
                if (mostrar)
                    g->setRedraw(false);
            }
        }
        Mod_Geral::ColocarNoPainel(Fita, Estado, painelImpressora_, QFrame::Sunken, false);
        Fita->setValue(0);
        g->setRedraw(true);
        ocupar(false);
    }
    painelRegistos_->setText(QStringLiteral("Registos: ") + QString::number(linhas.size()));
    // Set after the filling, once, with each key's format: weight with three decimals, the costs
    // with two.
    Grelha->setColSoma(QStringLiteral("#Peso|0.000#CustoAlim|0.00#CustoExtra|0.00#CustoTotal|0.00"));
}

void fCalculosDiarios::bListagem_Click()
{
    // Prints the grid exactly as shown, including an empty one, with the observation of the last
    // listing.
    clsImprimirGrelhaGrupos cListagem(impressora_);
    cListagem.setGrelhaGrupos(Grelha);
    cListagem.setShellImpressora(false);
    cListagem.setObs(ObsListagem);
    cListagem.setObsFontBold(false);
    cListagem.setObsFontSize(8);
    cListagem.setTitulo(QStringLiteral("LISTAGEM DE CÁLCULOS DIÁRIOS EFECTUADOS"));
    cListagem.setDataImpressao(Relogio::Hoje());
    cListagem.Executar();
}
