#include "documents/guias255b/fGuia255b.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Relogio.h"
#include "data/posting/Mod_Data_Guias255.h"
#include "documents/comum/NumeroGuia.h"
#include "documents/comum/UltimaExploracao.h"
#include "documents/guias255b/GravacaoGuia255b.h"
#include "documents/guias255b/PainelNascimento.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/SeletorData.h"

#include <QCheckBox>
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

using ui::named;

namespace {

const QString chaves = QStringLiteral("Guia255B");
const QString numeroNovo = QStringLiteral("A000000");

QToolButton* botaoFicha(QWidget* pai, const char* nome, const QString& dica)
{
    auto* b = named<QToolButton>(pai, nome);
    b->setText("...");
    b->setToolTip(dica);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

fGuia255b::fGuia255b(QWidget* parent) : QDialog(parent)
{
    CursorOcupado ampulheta;
    setObjectName("fGuia255b");
    setWindowTitle("Declaração de Nascimento (Mod.255-B/DGV)");
    setSizeGripEnabled(true);
    montar();
    LugarJanela::Restaurar(this);
    DtDeclaracao->setDate(Relogio::Hoje());
    try {
        CarregarProprietarios();
        Painel->CarregarTiposNascimento();
        Painel->CarregarTiposParto();
        Painel->CarregarAptidoes();
        Painel->CarregarRacas();
        Painel->CarregarCores();
        Painel->MostrarCamposCusto();
        LerProprietarioExploracao();
    } catch (const db::Error& e) {
        // The window opens with what it could read, and says why the rest is missing.
        msg::MsgBox("Ocorreu o Erro: " + QString::number(e.number()) + "\r\n" + e.description(),
                    msg::OKOnly | msg::Exclamation, windowTitle());
    }
}

fGuia255b::~fGuia255b() = default;

void fGuia255b::montar()
{
    QFont negrito = font();
    negrito.setBold(true);
    Guia = named<QLineEdit>(this, "Guia");
    Guia->setMaxLength(10);
    Guia->setFont(negrito);
    Guia->installEventFilter(this);
    cImprimir = named<QCheckBox>(this, "cImprimir", "Imprimir Guia");
    auto* dono = named<QGroupBox>(this, "FrProprietario", "Proprietário/Exploração:");
    DtDeclaracao = ui::SeletorData(dono, "DtDeclaracao");
    Proprietario = named<ComboNum>(dono, "Proprietario");
    Exploracao = named<ComboText>(dono, "Exploracao");
    Livro = named<QLineEdit>(dono, "Livro");
    Livro->setReadOnly(true);
    Livro->setFocusPolicy(Qt::NoFocus);
    Livro->setMaximumWidth(90);
    DtDeclaracao->setMaximumWidth(120);
    Guia->setMaximumWidth(120);
    bProprietarios = botaoFicha(dono, "bProprietarios", "Ficheiro de Proprietários");
    bExploracoes = botaoFicha(dono, "bExploracoes", "Ficheiro de Explorações");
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
    Painel = new PainelNascimento(true, Proprietario, Exploracao, this);
    Painel->setFrameShape(QFrame::NoFrame);
    auto* identificacao = named<QGroupBox>(this, "FrIdentificacao", "Identificação do Bovino:");
    (new QVBoxLayout(identificacao))->addWidget(Painel);
    identificacao_ = identificacao;
    Fr.append(Painel);
    Fr.append(montarOcorrencias());

    bGravar = named<QPushButton>(this, "bGravar", "&Gravar Guia");
    bSair = named<QPushButton>(this, "bSair", "&Sair");
    for (QPushButton* b : {bGravar, bSair})
        b->setAutoDefault(false);

    auto* topo = new QGridLayout;
    topo->addWidget(new QLabel("Número da Guia:", this), 0, 0);
    topo->addWidget(Guia, 1, 0);
    topo->addWidget(cImprimir, 2, 0);
    topo->setRowStretch(3, 1);
    topo->addWidget(dono, 0, 1, 4, 1);
    topo->setColumnStretch(1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bGravar);
    botoes->addWidget(bSair);
    auto* v = new QVBoxLayout(this);
    v->addLayout(topo);
    v->addWidget(Tb);
    v->addWidget(identificacao, 1);
    v->addWidget(Fr[1], 1);
    v->addLayout(botoes);

    ProprietarioExploracao::Opcoes opcoes;
    opcoes.recarregarAposFicha = true;
    opcoes.dicaComProprietario = true;
    new ProprietarioExploracao(this, Proprietario, Exploracao, bProprietarios, bExploracoes, opcoes);
    connect(Exploracao, &ComboText::mCodigoAlterou, this,
            [this](QString& nova, QString& anterior, const QVariant&) { exploracaoMudou(nova, anterior); });
    connect(bGravar, &QPushButton::clicked, this, [this] { bGravar_Click(); });
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(Tb, &QTabBar::currentChanged, this, [this] { mostrarSeparador(); });
    mostrarSeparador();
}

QFrame* fGuia255b::montarOcorrencias()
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
    gMortes = new GrelhaMortes(GrelhaMortes::Guia255b(),
                               {[this] { return Proprietario->mValorNumero(); },
                                [this] { return Exploracao->mValorCodigo(); }, [this] { return DtDeclaracao->date(); },
                                [] { return false; }, mortes, desaparecimentos, quedas, registos},
                               f);
    bSeleccionar = named<QPushButton>(f, "bSeleccionar", "Sel. Animais");
    bSeleccionar->setToolTip("Seleccionar animais da exploração");
    bLimparGrelha = named<QPushButton>(f, "bLimparGrelha", "Limpar Grelha");
    for (QPushButton* b : {bSeleccionar, bLimparGrelha})
        b->setAutoDefault(false);
    seleccionador_ = GrelhaMortes::SeleccionadorAnimais(this);
    connect(bSeleccionar, &QPushButton::clicked, this, [this] { gMortes->SeleccionarAnimais(seleccionador_); });
    connect(bLimparGrelha, &QPushButton::clicked, this, [this] { gMortes->LimparGrelhaMortes(); });

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(bSeleccionar);
    botoes->addWidget(bLimparGrelha);
    botoes->addStretch();
    auto* v = new QVBoxLayout(f);
    v->setContentsMargins(0, 0, 0, 0);
    v->addLayout(botoes);
    v->addWidget(gMortes, 1);
    v->addWidget(Estado);
    return f;
}

void fGuia255b::mostrarSeparador()
{
    const bool nascimento = Tb->currentIndex() == 0;
    identificacao_->setVisible(nascimento);
    Fr[1]->setVisible(!nascimento);
}

void fGuia255b::CarregarProprietarios()
{
    ProprietarioExploracao::CarregarProprietarios(Proprietario);
}

void fGuia255b::CarregarExploracoes(qint32 proprietario)
{
    ProprietarioExploracao::CarregarExploracoes(Exploracao, proprietario);
}

void fGuia255b::LerProprietarioExploracao()
{
    UltimaExploracao::LerProprietarioExploracao(chaves, Proprietario, Exploracao);
}

void fGuia255b::GravarProprietarioExploracao()
{
    UltimaExploracao::GravarProprietarioExploracao(chaves, Proprietario, Exploracao);
}

void fGuia255b::exploracaoMudou(const QString& nova, const QString& anterior)
{
    if (nova.compare(anterior, Qt::CaseInsensitive) == 0)
        return;
    Livro->clear();
    Livro->setText(Mod_Data::NumeroLivro(Proprietario->mValorNumero(), nova));
    Painel->CarregarParques(Proprietario->mValorNumero(), nova);
}

void fGuia255b::IniciarNovaGuia()
{
    Guia->setText(numeroNovo);
    DtDeclaracao->setDate(Relogio::Hoje());
}

bool fGuia255b::GravarGuia()
{
    const GravacaoGuia255b::Cabecalho c{Guia->text(), DtDeclaracao->date(), Proprietario->mValorNumero(),
                                        Exploracao->mValorCodigo()};
    const Mod_Data::DadosGuia255Nascimento vitelo = Painel->Nascimento();
    const bool completo = vitelo.Auricular.isEmpty() || Painel->NascimentoCompleto();
    GravacaoGuia255b::Foco foco = GravacaoGuia255b::Foco::Nenhum;
    const std::optional<Mod_Data::DadosGuia255> d = GravacaoGuia255b::MontarGuia(c, vitelo, completo, gMortes->linhasParaGravar(false), foco);
    if (!d) {
        if (foco == GravacaoGuia255b::Foco::Guia)
            focoEm(Guia);
        return false;
    }
    return GravacaoGuia255b::Gravar(*d, cImprimir->isChecked(), impressao);
}

void fGuia255b::bGravar_Click()
{
    if (!GravarGuia())
        return;
    GravarProprietarioExploracao();
    Painel->LimparPainelNascimento();
    gMortes->EsvaziarGrelhaMortes();
    IniciarNovaGuia();
}

bool fGuia255b::eventFilter(QObject* objecto, QEvent* evento)
{
    if (objecto == Guia && evento->type() == QEvent::FocusIn)
        QTimer::singleShot(0, Guia, [this] { Mod_Geral::SeleccionarTexto(Guia); });
    if (objecto == Guia && evento->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(evento)->reason() != Qt::ActiveWindowFocusReason
        && static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason)
        NumeroGuia::VerificarNumeroGuia(Guia, Mod_Data::ExisteGuia255, QStringLiteral("Mod.255"));
    return QDialog::eventFilter(objecto, evento);
}

void fGuia255b::focoEm(QWidget* w)
{
    QTimer::singleShot(0, w, [w] { w->setFocus(); });
    w->setFocus();
}

void fGuia255b::done(int r)
{
    LugarJanela::Gravar(this);
    QDialog::done(r);
}
