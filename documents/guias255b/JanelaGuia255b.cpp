/*
 * Builds the dialog that the new and the editing Mod.255-B windows share. The constructor creates
 * and wires the controls; a derived window then calls montar with its Extras, which places
 * everything, so nothing but the owner group is laid out until montar runs. The tab strip shows
 * either the birth panel group or the occurrence frame. A change of holding reloads the book
 * number and the panel's parks, and focus events on the number box select its text on entry and
 * call guiaDeixada on exit.
 */
#include "documents/guias255b/JanelaGuia255b.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Relogio.h"
#include "documents/guias255b/PainelNascimento.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "ui/BotaoFicha.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/SeletorData.h"

#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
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

JanelaGuia255b::JanelaGuia255b(QWidget* parent, const char* nome, bool edicao) : QDialog(parent)
{
    setObjectName(nome);
    setWindowTitle("Declaração de Nascimento (Mod.255-B/DGV)");
    setSizeGripEnabled(true);
    QFont negrito = font();
    negrito.setBold(true);
    // Up to ten characters may be typed, though NumeroGuia reads only the first eight.
    Guia = named<QLineEdit>(this, "Guia");
    Guia->setMaxLength(10);
    Guia->setFont(negrito);
    // Focus entering and leaving the number box is handled in eventFilter.
    Guia->installEventFilter(this);
    auto* dono = dono_ = named<QGroupBox>(this, "FrProprietario", "Proprietário/Exploração:");
    DtDeclaracao = ui::SeletorData(dono, "DtDeclaracao");
    // The declaration date starts at today's date as given by Relogio.
    DtDeclaracao->setDate(Relogio::Hoje());
    Proprietario = named<ComboNum>(dono, "Proprietario");
    Exploracao = named<ComboText>(dono, "Exploracao");
    Livro = named<QLineEdit>(dono, "Livro");
    Livro->setReadOnly(true);
    Livro->setFocusPolicy(Qt::NoFocus);
    Livro->setMaximumWidth(90);
    DtDeclaracao->setMaximumWidth(120);
    Guia->setMaximumWidth(120);
    bProprietarios = botaoFicha(dono, "bProprietarios", "Ficheiro de Proprietários", Qt::NoFocus);
    bExploracoes = botaoFicha(dono, "bExploracoes", "Ficheiro de Explorações", Qt::NoFocus);
    auto* g = new QGridLayout(dono);
    g->addWidget(new QLabel("Data da Declaração:", dono), 0, 0);
    g->addWidget(DtDeclaracao, 0, 1);
    g->addWidget(new QLabel("Proprietário:", dono), 1, 0);
    g->addWidget(Proprietario, 1, 1, 1, 3);
    g->addWidget(bProprietarios, 1, 4);
    g->addWidget(new QLabel("Exploração:", dono), 2, 0);
    g->addWidget(Exploracao, 2, 1);
    g->addWidget(bExploracoes, 2, 2);
    g->addWidget(new QLabel("Livro:", dono), 2, 3);
    g->addWidget(Livro, 2, 4);
    g->setColumnStretch(1, 1);

    Tb = named<QTabBar>(this, "Tb");
    Tb->addTab("Declaração de Nascimento");
    Tb->addTab("Mortes/Desaparecimentos/Q.Brincos");
    Painel = new PainelNascimento(!edicao, Proprietario, Exploracao, this);
    Painel->setFrameShape(QFrame::NoFrame);
    identificacao_ = named<QGroupBox>(this, "FrIdentificacao", "Identificação do Bovino:");
    // Fr[0] is the birth panel and Fr[1] the occurrence frame; montar and mostrarSeparador use
    // Fr[1].
    Fr.append(Painel);
    Fr.append(montarOcorrencias(edicao));

    bGravar = named<QPushButton>(this, "bGravar", "&Gravar Guia");
    bSair = named<QPushButton>(this, "bSair", "&Sair");
    // With auto-default off, Enter in a field does not press Gravar or Sair.
    for (QPushButton* b : {bGravar, bSair})
        b->setAutoDefault(false);

    ProprietarioExploracao::Opcoes opcoes;
    opcoes.recarregarAposFicha = true;
    opcoes.dicaComProprietario = true;
    // Parented to the dialog, so it lives as long as the window and ties the two combos to their
    // card buttons.
    new ProprietarioExploracao(this, Proprietario, Exploracao, bProprietarios, bExploracoes, opcoes);
    connect(Exploracao, &ComboText::mCodigoAlterou, this,
            [this](QString& nova, QString& anterior, const QVariant&) { exploracaoMudou(nova, anterior); });
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(Tb, &QTabBar::currentChanged, this, [this] { mostrarSeparador(); });
}

JanelaGuia255b::~JanelaGuia255b() = default;

QFrame* JanelaGuia255b::montarOcorrencias(bool edicao)
{
    auto* f = named<QFrame>(this, "FrOcorrencias");
    Estado = named<QStatusBar>(f, "Estado");
    Estado->setSizeGripEnabled(false);
    registos = named<QLabel>(Estado, "registos", "Registos: 0");
    mortes = named<QLabel>(Estado, "mortes", "Mortes: 0");
    desaparecimentos = named<QLabel>(Estado, "desaparecimentos", "Desaparecimentos: 0");
    quedas = named<QLabel>(Estado, "quedas", "Q.Brincos: 0");
    for (QLabel* p : {registos, mortes, desaparecimentos, quedas})
        Estado->addWidget(p, 1);
    // The grid gets the edit or new set-up and callbacks that read the owner, holding, date and
    // printed mark at the moment they are called, plus the four counter labels it updates.
    gMortes = new GrelhaMortes(edicao ? GrelhaMortes::EditaGuia255b() : GrelhaMortes::Guia255b(),
                               {[this] { return Proprietario->mValorNumero(); },
                                [this] { return Exploracao->mValorCodigo(); }, [this] { return DtDeclaracao->date(); },
                                [this] { return impressa(); }, mortes, desaparecimentos, quedas, registos},
                               f);
    bSeleccionar = named<QPushButton>(f, "bSeleccionar", "Sel. Animais");
    bSeleccionar->setToolTip("Seleccionar animais da exploração");
    bLimparGrelha = named<QPushButton>(f, "bLimparGrelha", "Limpar Grelha");
    for (QPushButton* b : {bSeleccionar, bLimparGrelha})
        b->setAutoDefault(false);
    // Default picker; setSeleccionador may replace it at any time, since the button reads
    // seleccionador_ only when clicked.
    seleccionador_ = GrelhaMortes::SeleccionadorAnimais(this);
    connect(bSeleccionar, &QPushButton::clicked, this, [this] { gMortes->SeleccionarAnimais(seleccionador_); });
    // The editing window clears only what was typed since it was shown.
    connect(bLimparGrelha, &QPushButton::clicked, this, [this, edicao] { gMortes->LimparGrelhaMortes(edicao); });

    // Kept so montar can append the window's extra widgets; they land after the stretch, at the
    // row's right end.
    filaOcorrencias_ = new QHBoxLayout;
    filaOcorrencias_->addWidget(bSeleccionar);
    filaOcorrencias_->addWidget(bLimparGrelha);
    filaOcorrencias_->addStretch();
    auto* v = new QVBoxLayout(f);
    v->setContentsMargins(0, 0, 0, 0);
    v->addLayout(filaOcorrencias_);
    v->addWidget(gMortes, 1);
    v->addWidget(Estado);
    return f;
}

void JanelaGuia255b::montar(const Extras& e)
{
    // The group gets its layout only here, and adding Painel moves it into the group.
    auto* v = new QVBoxLayout(identificacao_);
    v->addWidget(Painel);
    if (e.nascimento)
        v->addWidget(e.nascimento);
    for (QWidget* w : e.ocorrencias)
        filaOcorrencias_->addWidget(w);

    auto* topo = new QGridLayout;
    topo->addWidget(new QLabel("Número da Guia:", this), 0, 0);
    topo->addWidget(Guia, 1, 0);
    // Extra widgets under the number start at row 2; with two extras they take rows 2 and 3, row 4
    // stretches and the owner group spans rows 0 to 4.
    int linha = 2;
    for (QWidget* w : e.sobNumero)
        topo->addWidget(w, linha++, 0);
    topo->setRowStretch(linha, 1);
    topo->addWidget(dono_, 0, 1, linha + 1, 1);
    topo->setColumnStretch(1, 1);
    auto* botoes = new QHBoxLayout;
    if (e.legenda)
        botoes->addWidget(e.legenda);
    botoes->addStretch();
    for (QWidget* w : e.botoes)
        botoes->addWidget(w);
    botoes->addWidget(bGravar);
    botoes->addWidget(bSair);
    auto* raiz = new QVBoxLayout(this);
    if (e.titulo)
        raiz->addWidget(e.titulo);
    raiz->addLayout(topo);
    raiz->addWidget(Tb);
    raiz->addWidget(identificacao_, 1);
    // Both halves are added with stretch, but mostrarSeparador keeps only one visible at a time.
    raiz->addWidget(Fr[1], 1);
    raiz->addLayout(botoes);
    // Applies the current tab once, so the hidden half is hidden before the window is first shown.
    mostrarSeparador();
}

void JanelaGuia255b::mostrarSeparador()
{
    const bool nascimento = Tb->currentIndex() == 0;
    identificacao_->setVisible(nascimento);
    Fr[1]->setVisible(!nascimento);
}

void JanelaGuia255b::CarregarProprietarios()
{
    ProprietarioExploracao::CarregarProprietarios(Proprietario);
}

void JanelaGuia255b::CarregarExploracoes(qint32 proprietario)
{
    ProprietarioExploracao::CarregarExploracoes(Exploracao, proprietario);
}

void JanelaGuia255b::CarregarListas()
{
    // The first database error stops the loads after it, so later lists stay empty while earlier
    // ones keep what was read.
    try {
        CarregarProprietarios();
        Painel->CarregarTiposNascimento();
        Painel->CarregarTiposParto();
        Painel->CarregarAptidoes();
        Painel->CarregarRacas();
        Painel->CarregarCores();
        Painel->MostrarCamposCusto();
    } catch (const db::Error& e) {
        msg::MsgBox("Ocorreu o Erro: " + QString::number(e.number()) + "\r\n" + e.description(),
                    msg::OKOnly | msg::Exclamation, windowTitle());
    }
}

void JanelaGuia255b::exploracaoMudou(const QString& nova, const QString& anterior)
{
    // Retyping the same code in another case reloads nothing.
    if (nova.compare(anterior, Qt::CaseInsensitive) == 0)
        return;
    Livro->clear();
    // The book and parks are read for the current owner and the new holding.
    Livro->setText(Mod_Data::NumeroLivro(Proprietario->mValorNumero(), nova));
    Painel->CarregarParques(Proprietario->mValorNumero(), nova);
}

bool JanelaGuia255b::eventFilter(QObject* objecto, QEvent* evento)
{
    // Selection is queued to run after the focus change completes, so the text stays selected once
    // the box has focus.
    if (objecto == Guia && evento->type() == QEvent::FocusIn)
        QTimer::singleShot(0, Guia, [this] { Mod_Geral::SeleccionarTexto(Guia); });
    // Leaving by switching windows or opening a popup does not count as leaving the number box.
    if (objecto == Guia && evento->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(evento)->reason() != Qt::ActiveWindowFocusReason
        && static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason)
        guiaDeixada();
    // Events are always passed on, never consumed here.
    return QDialog::eventFilter(objecto, evento);
}

void JanelaGuia255b::focoEm(QWidget* w)
{
    // Focus is set now and again once pending events have run, so a focus change already queued by
    // the current event does not win.
    QTimer::singleShot(0, w, [w] { w->setFocus(); });
    w->setFocus();
}

void JanelaGuia255b::done(int r)
{
    // The window's place is saved on every close, whether accepted or rejected.
    LugarJanela::Gravar(this);
    QDialog::done(r);
}
