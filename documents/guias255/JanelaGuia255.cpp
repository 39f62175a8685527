/*
 * Builds the widgets and the signal wiring that the new and the editing Mod.255 windows share; a
 * subclass then calls montar to lay them out around its own extra controls. The constructor
 * creates every control, then both grids, and passes them lambdas that read the owner combo, the
 * holding combo and the impressa virtual at the time of use. Choosing a holding refreshes the book
 * number and the births grid's pen list, and the tab strip shows one grid at a time. cabecalho
 * reads the header back from the controls for the save.
 */
#include "documents/guias255/JanelaGuia255.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Relogio.h"
#include "documents/guias253/DisposicaoGuia.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"
#include "ui/BotaoFicha.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using ui::botaoFicha;
using ui::named;

namespace {

// A date box with a calendar popup, in the program's date format, starting at dia.
QDateEdit* caixaData(QWidget* parent, const char* nome, const QDate& dia)
{
    auto* d = named<QDateEdit>(parent, nome);
    d->setCalendarPopup(true);
    d->setDisplayFormat(DateText::format());
    d->setDate(dia);
    return d;
}

}  // namespace

JanelaGuia255::JanelaGuia255(QWidget* parent, const char* nome, bool edicao) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(nome));
    setWindowTitle("Declaração de Nascimentos/Mortes/Desaparecimentos/Quedas de Brincos (Mod.255/DGV)");
    setSizeGripEnabled(true);
    QFont negrito = font();
    negrito.setBold(true);
    Guia = named<QLineEdit>(this, "Guia");
    Guia->setMaxLength(7);
    Guia->setFont(negrito);
    // The initial text has seven characters, matching setMaxLength(7).
    Guia->setText("A000000");
    const QDate hoje = Relogio::Hoje();
    DtGuia = caixaData(this, "DtGuia", hoje);
    // The period defaults to the first of the current month through today: on day 17 it runs from
    // day 1 to day 17.
    DtOcorreInf = caixaData(this, "DtOcorreInf", QDate(hoje.year(), hoje.month(), 1));
    DtOcorreSup = caixaData(this, "DtOcorreSup", hoje);
    Proprietario = named<ComboNum>(this, "Proprietario");
    Exploracao = named<ComboText>(this, "Exploracao");
    Livro = named<QLineEdit>(this, "Livro");
    // Read-only with no focus: the book number is only filled when a holding is chosen.
    Livro->setReadOnly(true);
    Livro->setFocusPolicy(Qt::NoFocus);
    Livro->setStyleSheet("background-color: rgb(224, 224, 224); color: palette(highlight);");
    bProprietarios = botaoFicha(this, "bProprietarios", "Ficheiro de Proprietários");
    bExploracoes = botaoFicha(this, "bExploracoes", "Ficheiro de Explorações do Proprietário");
    bCarregarParques = botaoFicha(this, "bCarregarParques", "Carregar Parques da Exploração");
    bGravar = named<QPushButton>(this, "bGravar", "&Gravar Guia");
    bSair = named<QPushButton>(this, "bSair", "&Sair");
    Tb1 = named<QTabBar>(this, "Tb1");
    Tb1->addTab("Nascimentos");
    Tb1->addTab("Mortes/Desaparecimentos/Q.Brincos");
    bColunas = botaoFicha(this, "bColunas", "Alargar colunas ao conteúdo");
    bColunas->setText("↔");
    // In the editing window the clear button only clears new rows, hence the different label.
    bLimpar = named<QPushButton>(this, "bLimpar", edicao ? "Limpar Novos" : "Limpar Guia");
    bLimpar->setToolTip("Limpar linhas da Guia");
    bSelAnimais = named<QPushButton>(this, "bSelAnimais", "Sel.Animais");
    bSelAnimais->setToolTip("Seleccionar animais da exploração");
    // With auto-default off, Enter in a field or grid does not press one of these buttons in the
    // dialog.
    for (QPushButton* b : {bGravar, bSair, bLimpar, bSelAnimais})
        b->setAutoDefault(false);
    Estado = named<QStatusBar>(this, "Estado");
    nascimentos = named<QLabel>(Estado, "nascimentos", "Nascimentos: 0");
    mortes = named<QLabel>(Estado, "mortes", "Mortes: 0");
    desaparecimentos = named<QLabel>(Estado, "desaparecimentos", "Desaparecimentos: 0");
    quedas = named<QLabel>(Estado, "quedas", "Quedas de Brincos: 0");
    // A stretch of 1 each makes the four counters share the bar's width equally.
    for (QLabel* p : {nascimentos, mortes, desaparecimentos, quedas})
        Estado->addWidget(p, 1);

    // These lambdas read the combos when they are called, so the grids always see the current
    // owner and holding.
    const auto proprietario = [this] { return Proprietario->mValorNumero(); };
    const auto exploracao = [this] { return Exploracao->mValorCodigo(); };
    // impressa() is virtual and is only called when the lambda runs, after the subclass has been
    // constructed, so the editing window's override applies; calling it in this constructor would
    // reach the base version.
    const auto naImpressa = [this] { return impressa(); };
    Grelha = new GrelhaNascimentos255(edicao, {proprietario, exploracao, naImpressa, nascimentos}, this);
    gMortes = new GrelhaMortes(edicao ? GrelhaMortes::EditaGuia255() : GrelhaMortes::Guia255(),
                               {proprietario, exploracao, [this] { return DtOcorreInf->date(); }, naImpressa, mortes,
                                desaparecimentos, quedas},
                               this);
    // This is the default animal picker; setSeleccionador can replace it.
    seleccionador_ = GrelhaMortes::SeleccionadorAnimais(this);
    ligar();
}

JanelaGuia255::~JanelaGuia255() = default;

void JanelaGuia255::ligar()
{
    auto* dono = new ProprietarioExploracao(this, Proprietario, Exploracao, bProprietarios, bExploracoes,
                                            {.recarregarAposFicha = true, .dicaComProprietario = true});
    // When an owner or holding card closes, the pens are reloaded for the pair currently selected.
    connect(dono, &ProprietarioExploracao::FichaFechou, this,
            [this] { CarregarParques(Proprietario->mValorNumero(), Exploracao->mValorCodigo()); });
    connect(Exploracao, &ComboText::mCodigoAlterou, this, [this](QString& novo, QString& ultimo, const QVariant&) {
        // The comparison ignores case, so retyping the same holding in another case reloads
        // nothing.
        if (novo.compare(ultimo, Qt::CaseInsensitive) == 0)
            return;
        Livro->clear();
        Livro->setText(Mod_Data::NumeroLivro(Proprietario->mValorNumero(), novo));
        CarregarParques(Proprietario->mValorNumero(), novo);
    });
    connect(bCarregarParques, &QToolButton::clicked, this,
            [this] { CarregarParques(Proprietario->mValorNumero(), Exploracao->mValorCodigo()); });
    connect(Tb1, &QTabBar::currentChanged, this, [this] { mostrarSeparador(); });
    connect(bColunas, &QToolButton::clicked, this, [this] {
        // The widening applies to the shown grid; the cast only gives the two branches a common
        // base type.
        GrelhaGuia253* g = Tb1->currentIndex() == 0 ? static_cast<GrelhaGuia253*>(Grelha) : gMortes;
        g->alargarColunas(Twips::px(100));
    });
    connect(bSelAnimais, &QPushButton::clicked, this, [this] { SelAnimais(); });
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
}

void JanelaGuia255::montar(QWidget* cabecalhoExtra, const QList<QWidget*>& direita, QWidget* rodape)
{
    // The optional extra header control spans columns 2 to 5 of the first row, beside the number;
    // column 6 stretches to take the leftover width.
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    topo->addWidget(new QLabel("Guia:", this), 0, 0);
    topo->addWidget(Guia, 0, 1);
    topo->addWidget(new QLabel("Data:", this), 1, 0);
    topo->addWidget(DtGuia, 1, 1);
    topo->addWidget(new QLabel("Ocorrências entre:", this), 1, 2);
    topo->addWidget(DtOcorreInf, 1, 3);
    topo->addWidget(new QLabel("e", this), 1, 4);
    topo->addWidget(DtOcorreSup, 1, 5);
    if (cabecalhoExtra)
        topo->addWidget(cabecalhoExtra, 0, 2, 1, 4);
    topo->setColumnStretch(6, 1);
    raiz->addLayout(topo);

    auto* meio = new QHBoxLayout;
    auto* quadro = new QGroupBox("Proprietário/Exploração:", this);
    auto* q = new QGridLayout(quadro);
    q->addWidget(new QLabel("Proprietário:", quadro), 0, 0);
    q->addWidget(Proprietario, 0, 1);
    q->addWidget(bProprietarios, 0, 2);
    q->addWidget(new QLabel("Exploração:", quadro), 1, 0);
    q->addWidget(Exploracao, 1, 1);
    q->addWidget(bExploracoes, 1, 2);
    q->addWidget(new QLabel("Livro:", quadro), 2, 0);
    q->addWidget(Livro, 2, 1);
    q->addWidget(bCarregarParques, 2, 2);
    meio->addWidget(quadro, 1);
    meio->addLayout(DisposicaoGuia::ColunaBotoes(direita, bGravar, bSair));
    raiz->addLayout(meio);
    raiz->addLayout(DisposicaoGuia::BarraGrelha(Tb1, bColunas, bLimpar, {bSelAnimais}));
    raiz->addWidget(Grelha, 1);
    raiz->addWidget(gMortes, 1);
    if (rodape)
        raiz->addWidget(rodape);
    raiz->addWidget(Estado);
    // Adding the first tab already made index 0 current, so setCurrentIndex(0) emits no
    // currentChanged; mostrarSeparador is therefore called directly.
    Tb1->setCurrentIndex(0);
    mostrarSeparador();
}

void JanelaGuia255::mostrarSeparador()
{
    // Index 0 is the births tab; the animal picker only serves the occurrence grid.
    const bool nascimento = Tb1->currentIndex() == 0;
    Grelha->setVisible(nascimento);
    gMortes->setVisible(!nascimento);
    bSelAnimais->setEnabled(!nascimento);
}

void JanelaGuia255::CarregarProprietarios()
{
    ProprietarioExploracao::CarregarProprietarios(Proprietario);
}

void JanelaGuia255::CarregarExploracoes(qint32 proprietario)
{
    ProprietarioExploracao::CarregarExploracoes(Exploracao, proprietario);
}

ListaGuia253 JanelaGuia255::CarregarParques(qint32 proprietario, const QString& exploracao)
{
    ListaGuia253 l;
    // The query binds the owner and the holding and sorts by pen number. The same list goes into
    // the births grid's Parque column and is returned; a pair without pens gives an empty list.
    db::Statement s(Arranque::DBase().connection(),
                    "SELECT Numero, Designacao FROM Parques WHERE Proprietario = ? AND Exploracao = ? ORDER BY Numero");
    s.bindAll({proprietario, exploracao});
    while (s.step())
        l.append({s.value(0).toInt(), s.value(1).toString()});
    Grelha->modelo()->setLista("Parque", l);
    return l;
}

void JanelaGuia255::LimitarTamanho()
{
    ui::LimitarTamanho(this, 8565, 5175);
}

void JanelaGuia255::SelAnimais()
{
    gMortes->SeleccionarAnimais(seleccionador_);
}

GravacaoGuia255::Cabecalho JanelaGuia255::cabecalho() const
{
    // The fields follow Cabecalho's order: number, date, period start, period end, owner, holding.
    return {Guia->text(),           DtGuia->date(), DtOcorreInf->date(), DtOcorreSup->date(),
            Proprietario->mValorNumero(), Exploracao->mValorCodigo()};
}

bool JanelaGuia255::confirmarLimpeza() const
{
    const QString pergunta = Tb1->currentIndex() == 0 ? "Confirma a limpeza da Grelha de Nascimentos?"
                                                      : "Confirma a limpeza da Grelha da Ocorrências?";
    // The question names the shown grid. Only Yes confirms, and No is the second and default
    // button, so Enter does not clear.
    return msg::MsgBox(pergunta, msg::YesNo | msg::Question | msg::DefaultButton2, "Limpar Grelha") == msg::Answer::Yes;
}

void JanelaGuia255::focoEm(QWidget* w)
{
    // Focus is set at once and again when the event loop next runs, so it still holds if the
    // current event moves focus elsewhere.
    QTimer::singleShot(0, w, [w] { w->setFocus(); });
    w->setFocus();
}

void JanelaGuia255::done(int r)
{
    // accept and reject both end in done, so the window's place is saved however the dialog
    // closes.
    LugarJanela::Gravar(this);
    QDialog::done(r);
}
