#include "masters/animals/fAnimal.h"

#include "core/DateText.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "controls/combo/ComboNum.h"
#include "controls/navigator/VolanteV3.h"
#include "core/ProgramState.h"
#include "data/lookups/CommandLevels.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/lookups/Mod_Data_Situacoes.h"
#include "data/posting/Mod_Data_Auxiliares.h"
#include "filter/Crivador.h"
#include "ui/Twips.h"
#include "masters/animals/GrelhaCongelada.h"
#include "masters/animals/JanelasAnimal.h"
#include "masters/animals/card/GrelhaFicha.h"
#include "masters/animals/card/GuiasAnimal.h"
#include "masters/animals/card/ImpressaoFicha.h"
#include "masters/animals/card/LivroAnimal.h"
#include "masters/animals/card/OcorrenciasAnimal.h"
#include "masters/animals/card/RegistoAnimal.h"
#include "masters/animals/card/ValoresActuais.h"
#include "masters/animals/card/clsEstatisticaVaca.h"
#include "masters/animals/RegrasFicha.h"
#include "masters/partners/GravacaoFicha.h"
#include "masters/reference/TabelaCodigos.h"
#include "masters/reference/fTbCores.h"
#include "masters/reference/fTbRacas.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/msg/MsgBox.h"
#include "ui/SeletorData.h"
#include "data/lookups/Relogio.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using ui::named;

namespace {

constexpr int kEstatisticas = fAnimal::Estatisticas - 1;

// A read-only box: locked, in the button-face colour.
void bloquear(QLineEdit* caixa, bool bloqueada = true)
{
    caixa->setReadOnly(bloqueada);
    QPalette p = caixa->palette();
    p.setColor(QPalette::Base, bloqueada ? p.color(QPalette::Button) : QApplication::palette().color(QPalette::Base));
    caixa->setPalette(p);
}

QLineEdit* caixaLeitura(QWidget* pai, const char* nome)
{
    auto* caixa = named<QLineEdit>(pai, nome);
    bloquear(caixa);
    return caixa;
}

QLineEdit* caixaTexto(QWidget* pai, const char* nome, int maximo)
{
    auto* caixa = named<QLineEdit>(pai, nome);
    caixa->setMaxLength(maximo);
    return caixa;
}

QToolButton* botaoImagem(QWidget* pai, const char* nome, const QString& dica, QStyle::StandardPixmap imagem)
{
    auto* botao = named<QToolButton>(pai, nome);
    botao->setToolTip(dica);
    botao->setIcon(pai->style()->standardIcon(imagem));
    botao->setAutoRaise(true);
    return botao;
}

QPushButton* botao(QWidget* pai, const char* nome, const QString& legenda)
{
    auto* b = named<QPushButton>(pai, nome, legenda);
    b->setAutoDefault(false);
    return b;
}

QTableView* grelha(QWidget* pai, const char* nome, GrelhaFicha* modelo)
{
    auto* vista = named<QTableView>(pai, nome);
    vista->setModel(modelo);
    vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista->setSelectionMode(QAbstractItemView::SingleSelection);
    vista->verticalHeader()->hide();
    return vista;
}

// The grid's current row follows the view's (grid rows count the heading).
void seguirLinha(QTableView* vista, GrelhaFicha* modelo)
{
    QObject::connect(vista->selectionModel(), &QItemSelectionModel::currentRowChanged, vista,
                     [modelo](const QModelIndex& actual) { modelo->setRow(actual.isValid() ? actual.row() + 1 : 0); });
    QObject::connect(modelo, &QAbstractItemModel::modelReset, vista, [vista, modelo] {
        modelo->setRow(0);
        // The layout's widths (twips) and hidden columns.
        for (int c = 0; c < modelo->Cols(); ++c) {
            vista->setColumnHidden(c, modelo->ColHidden(c));
            vista->setColumnWidth(c, Twips::px(modelo->ColWidth(c)));
        }
    });
}

QString dataCurta(const QDateTime& data)
{
    return DateText::shortDate(data.date());
}

// Shows a code table's window, then fills the card's list of it again.
template <typename Tabela>
void editarTabela(QWidget* dono, const std::function<void()>& preencher)
{
    {
        Tabela tabela(dono);
        tabela.exec();
    }
    CursorOcupado ampulheta;
    try {
        preencher();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

QString texto(const db::Recordset& DN, const char* campo)
{
    return DN.value(QString::fromLatin1(campo)).toString();
}

}  // namespace

fAnimal::fAnimal(QWidget* parent) : QDialog(parent)
{
    setObjectName("fAnimal");
    setWindowTitle("Ficha de Animal");
    mPesagens_ = new GrelhaFicha(this);
    mMov_ = new GrelhaFicha(this);
    mGuias_ = new GrelhaFicha(this);
    mOcorrencias_ = new GrelhaFicha(this);
    for (GrelhaFicha* g : {mPesagens_, mMov_, mGuias_, mOcorrencias_})
        g->setFonte(font());
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(300);

    construirCabecalho();
    construirSeparadores();
    ligar();

    ActivarGravacao(0);  // until the level is read
    try {
        LugarJanela::Restaurar(this);
        // The save follows the daily-feed command's level, not a card's own.
        ActivarGravacao(CommandLevels::NivelManutencao("Animais_ProcessaRacao", Arranque::NomeUtilizador));
        for (QPushButton* b : {bEliminarOcorre, bAdicionarOcorre, bEditarOcorrencia, bRetencoes, bDadosEntrada})
            b->setCursor(Qt::PointingHandCursor);
        bProcessamentos->setCursor(Qt::OpenHandCursor);
        controloProducao_ = Mod_Data::ControloProducaoActivo();
        carregarListas();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    frEst[0]->setVisible(controloProducao_);
    frEst[1]->setVisible(!controloProducao_);
    Tb->setTabText(kEstatisticas, controloProducao_ ? "Estatísticas" : "Pesagens");
    SeleccionarSeparador(Localizacao);
}

fAnimal::~fAnimal() = default;

void fAnimal::construirCabecalho()
{
    Auricular = caixaLeitura(this, "Auricular");
    QFont negrito = Auricular->font();
    negrito.setBold(true);
    Auricular->setFont(negrito);
    NumCasa = caixaTexto(this, "NumCasa", 10);
    DtNascimento = ui::SeletorData(this, "DtNascimento");
    pDtNascimento = named<QLabel>(this, "pDtNascimento");
    pDtNascimento->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    pDtNascimento->hide();
    Sexo = named<QComboBox>(this, "Sexo");
    Raca = named<ComboNum>(this, "Raca");
    Raca->setMinimumWidth(170);
    bTbRacas = botaoImagem(this, "bTbRacas", "Tabela de Raças de Animais", QStyle::SP_FileDialogDetailedView);
    Aptidao = named<QComboBox>(this, "Aptidao");
    Situacao = named<QComboBox>(this, "Situacao");
    Situacao->setEnabled(false);
    lValido = named<QLabel>(this, "lValido", "Animal Inválido");
    lValido->setFont(negrito);
    QPalette realce = lValido->palette();
    realce.setColor(QPalette::WindowText, realce.color(QPalette::Highlight));
    lValido->setPalette(realce);
    lValido->hide();
    Passaporte = caixaTexto(this, "Passaporte", 20);
    AuricularMae = caixaTexto(this, "AuricularMae", 16);
    bArvoreMae = botaoImagem(this, "bArvoreMae", "Árvore Genealógica da Mãe", QStyle::SP_DirHomeIcon);
    NomeMae = caixaTexto(this, "NomeMae", 25);
    AuricularPai = caixaTexto(this, "AuricularPai", 16);
    bArvorePai = botaoImagem(this, "bArvorePai", "Árvore Genealógica do Pai", QStyle::SP_DirHomeIcon);
    NomePai = caixaTexto(this, "NomePai", 25);
    chkInseminacao = named<QCheckBox>(this, "chkInseminacao", "Inseminação Artificial");
    chkTransferencia = named<QCheckBox>(this, "chkTransferencia", "Transf. Embrionária");
    DadoraSIA = caixaTexto(this, "DadoraSIA", 20);
    DadoraNome = caixaTexto(this, "DadoraNome", 25);
    Nome = caixaTexto(this, "Nome", 20);
    Cor = named<QComboBox>(this, "Cor");
    bTbCores = botaoImagem(this, "bTbCores", "Tabela de Coes/Pelagens", QStyle::SP_FileDialogDetailedView);
    Sigla = caixaTexto(this, "Sigla", 20);
    Chip = caixaTexto(this, "Chip", 50);

    Volante = named<VolanteV3>(this, "Volante");
    Volante->setTeclas10(true);
    Volante->setTipoTeclas(1);
    Volante->setFixedSize(180, 30);
    bGravar = botao(this, "bGravar", "&Gravar");
    bBuscas = botao(this, "bBuscas", "&Buscas");
    bSair = botao(this, "bSair", "&Sair");
    bImprimir = botao(this, "bImprimir", "Imprimir Ficha");
    bDescendencia = botao(this, "bDescendencia", "Descendência");
    bArvore = botaoImagem(this, "bArvore", "Árvore Genealógica do Animal", QStyle::SP_DirHomeIcon);
    Crivador = named<Crivex1::Crivador>(this, "Crivador");
    Crivador->hide();
    pHistorico = named<QLabel>(this, "pHistorico");
    pHistorico->setPixmap(style()->standardIcon(QStyle::SP_FileDialogBack).pixmap(12, 12));
    pHistorico->hide();
}

QFrame* fAnimal::construirLocalizacao()
{
    auto* pagina = named<QFrame>(this, "Fr0");
    PropNumero = caixaLeitura(pagina, "PropNumero");
    PropNumero->setText("0");
    PropNome = caixaLeitura(pagina, "PropNome");
    ExpMarca = caixaLeitura(pagina, "ExpMarca");
    ExpDesignacao = caixaLeitura(pagina, "ExpDesignacao");
    ParqueNumero = caixaLeitura(pagina, "ParqueNumero");
    ParqueNumero->setText("0");
    ParqueDesignacao = caixaLeitura(pagina, "ParqueDesignacao");
    DtEntrada = caixaLeitura(pagina, "DtEntrada");
    UltimaGuia = caixaLeitura(pagina, "UltimaGuia");
    DtUltimaGuia = caixaLeitura(pagina, "DtUltimaGuia");
    ModUltimaGuia = caixaLeitura(pagina, "ModUltimaGuia");
    dtPriParto = caixaLeitura(pagina, "dtPriParto");
    dtUltParto = caixaLeitura(pagina, "dtUltParto");
    txtIntervaloMedio = caixaLeitura(pagina, "txtIntervaloMedio");
    txtIntervaloUltimo = caixaLeitura(pagina, "txtIntervaloUltimo");
    txtNumFilhos = caixaLeitura(pagina, "txtNumFilhos");
    bDadosEntrada = botao(pagina, "bDadosEntrada", "Dados de Entrada");
    bRetencoes = botao(pagina, "bRetencoes", "Retenções do Animal");
    bProprietarios = botaoImagem(pagina, "bProprietarios", "Ficheiro de Proprietários", QStyle::SP_DirIcon);
    bExploracoes = botaoImagem(pagina, "bExploracoes", "Ficheiro de Explorações", QStyle::SP_DirIcon);
    bParques = botaoImagem(pagina, "bParques", "Ficheiro de Parques", QStyle::SP_DirIcon);
    bGuia = botaoImagem(pagina, "bGuia", "Editar a Guia", QStyle::SP_FileIcon);
    for (QPushButton* b : {bDadosEntrada, bRetencoes})
        Mod_Geral::FormatarBotaoPlano(b);

    auto* g = new QGridLayout(pagina);
    g->setVerticalSpacing(2);
    auto linha = [g](int r, const QString& rotulo, QWidget* a, QWidget* b, QWidget* botaoFicha) {
        g->addWidget(new QLabel(rotulo), r, 0);
        g->addWidget(a, r, 1);
        if (b)
            g->addWidget(b, r, 2, 1, 3);
        if (botaoFicha)
            g->addWidget(botaoFicha, r, 5);
    };
    linha(0, "Proprietário:", PropNumero, PropNome, bProprietarios);
    linha(1, "Exploração:", ExpMarca, ExpDesignacao, bExploracoes);
    linha(2, "Parque:", ParqueNumero, ParqueDesignacao, bParques);
    // Compact rows: the card fits a small screen.
    g->addWidget(new QLabel("Dt.Entrada:"), 3, 0);
    g->addWidget(DtEntrada, 3, 1);
    g->addWidget(new QLabel("Modelo:"), 3, 2);
    g->addWidget(ModUltimaGuia, 3, 3);
    g->addWidget(new QLabel("Ultima Guia:"), 4, 0);
    g->addWidget(UltimaGuia, 4, 1);
    g->addWidget(new QLabel("Dt. Emissão:"), 4, 2);
    g->addWidget(DtUltimaGuia, 4, 3);
    g->addWidget(bGuia, 4, 5);
    auto* partos = new QGridLayout;
    partos->setVerticalSpacing(2);
    partos->setColumnMinimumWidth(2, 40);
    partos->addWidget(new QLabel("Dt.Primeiro Parto:"), 0, 0);
    partos->addWidget(dtPriParto, 0, 1);
    partos->addWidget(new QLabel("Dt.Último Parto:"), 0, 3);
    partos->addWidget(dtUltParto, 0, 4);
    partos->addWidget(new QLabel("Interv.Médio:"), 1, 0);
    partos->addWidget(txtIntervaloMedio, 1, 1);
    partos->addWidget(new QLabel("dias"), 1, 2);
    partos->addWidget(new QLabel("Interv.Último:"), 1, 3);
    partos->addWidget(txtIntervaloUltimo, 1, 4);
    partos->addWidget(new QLabel("dias"), 1, 5);
    partos->addWidget(new QLabel("Número de Filhos:"), 2, 0);
    partos->addWidget(txtNumFilhos, 2, 1);
    g->addLayout(partos, 5, 0, 1, 6);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(bDadosEntrada);
    botoes->addStretch();
    botoes->addWidget(bRetencoes);
    g->addLayout(botoes, 6, 0, 1, 6);
    g->setRowStretch(7, 1);
    return pagina;
}

QFrame* fAnimal::construirEstatisticas()
{
    auto* pagina = named<QFrame>(this, "Fr1");
    auto* valores = named<QFrame>(pagina, "frEst0");
    auto* pesagens = named<QFrame>(pagina, "frEst1");
    frEst = {valores, pesagens};
    auto numero = [](QWidget* pai, const char* nome, int decimais) {
        auto* caixa = named<QLineEdit>(pai, nome, RegrasFicha::TextoFormatado("0", decimais).value_or("0"));
        caixa->setAlignment(Qt::AlignRight);
        return caixa;
    };
    PesoOrigem = numero(valores, "PesoOrigem", 3);
    PesoEntrada = numero(valores, "PesoEntrada", 3);
    PrecoCompra = numero(valores, "PrecoCompra", 2);
    GanhoDiario = numero(valores, "GanhoDiario", 3);
    auto actual = [&](const char* nome) {
        QLineEdit* caixa = caixaLeitura(valores, nome);
        caixa->setAlignment(Qt::AlignRight);
        QPalette p = caixa->palette();
        p.setColor(QPalette::Text, p.color(QPalette::Highlight));
        caixa->setPalette(p);
        return caixa;
    };
    PesoGanho = actual("PesoGanho");
    PesoTotal = actual("PesoTotal");
    CustoOperAcum = actual("CustoOperAcum");
    CustoOperTotal = actual("CustoOperTotal");
    CustoAlimAcum = actual("CustoAlimAcum");
    CustoExtrasAcum = actual("CustoExtrasAcum");
    ValorTotal = actual("ValorTotal");
    bProcessamentos = botao(valores, "bProcessamentos", "Processamentos");
    Mod_Geral::FormatarBotaoPlano(bProcessamentos);

    auto* entrada = new QFormLayout;
    entrada->addRow("Peso na Origem:", PesoOrigem);
    entrada->addRow("Peso à Entrada:", PesoEntrada);
    entrada->addRow("Preço de Compra:", PrecoCompra);
    entrada->addRow("Ganho Médio Diário:", GanhoDiario);
    auto* quadro = new QGroupBox("Valores Actuais:", valores);
    auto* q = new QGridLayout(quadro);
    q->addWidget(new QLabel("Acumulados"), 0, 1, Qt::AlignCenter);
    q->addWidget(new QLabel("Finais"), 0, 2, Qt::AlignCenter);
    q->addWidget(new QLabel("Peso Estimado:"), 1, 0);
    q->addWidget(PesoGanho, 1, 1);
    q->addWidget(PesoTotal, 1, 2);
    q->addWidget(new QLabel("Custo Administrativo:"), 2, 0);
    q->addWidget(CustoOperAcum, 2, 1);
    q->addWidget(CustoOperTotal, 2, 2);
    q->addWidget(new QLabel("Custo da Alimentação:"), 3, 0);
    q->addWidget(CustoAlimAcum, 3, 1);
    q->addWidget(new QLabel("Custos Extraordinários:"), 4, 0);
    q->addWidget(CustoExtrasAcum, 4, 1);
    q->addWidget(new QLabel("Custo Total"), 5, 0);
    q->addWidget(ValorTotal, 5, 2);
    auto* v = new QHBoxLayout(valores);
    auto* esquerda = new QVBoxLayout;
    esquerda->addLayout(entrada);
    esquerda->addStretch();
    esquerda->addWidget(bProcessamentos);
    v->addLayout(esquerda);
    v->addWidget(quadro, 1);

    gPesagens = grelha(pesagens, "gPesagens", mPesagens_);
    auto* p = new QVBoxLayout(pesagens);
    p->setContentsMargins(3, 4, 3, 3);
    p->addWidget(gPesagens);

    auto* sobrepostas = new QGridLayout(pagina);
    sobrepostas->setContentsMargins(0, 0, 0, 0);
    sobrepostas->addWidget(valores, 0, 0);
    sobrepostas->addWidget(pesagens, 0, 0);
    return pagina;
}

QFrame* fAnimal::construirOcorrencias()
{
    auto* pagina = named<QFrame>(this, "Fr4");
    gOcorrencias = grelha(pagina, "gOcorrencias", mOcorrencias_);
    bAdicionarOcorre = botao(pagina, "bAdicionarOcorre", "Adicionar Ocorrência");
    bEditarOcorrencia = botao(pagina, "bEditarOcorrencia", "Editar Ocorrência");
    bEliminarOcorre = botao(pagina, "bEliminarOcorre", "Eliminar Ocorrência");
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(3, 4, 3, 3);
    v->addWidget(gOcorrencias, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {bAdicionarOcorre, bEditarOcorrencia, bEliminarOcorre}) {
        Mod_Geral::FormatarBotaoPlano(b);
        botoes->addWidget(b);
    }
    v->addLayout(botoes);
    return pagina;
}

void fAnimal::construirSeparadores()
{
    Tb = named<QTabBar>(this, "Tb");
    for (const char* legenda : {"Localização Actual", "Estatísticas", "Movimentos", "Todas as Guias",
                                "Ocorrências", "Observações"})
        Tb->addTab(QString::fromUtf8(legenda));

    auto simples = [this](const char* nome, QWidget* conteudo) {
        auto* pagina = named<QFrame>(this, nome);
        conteudo->setParent(pagina);
        auto* v = new QVBoxLayout(pagina);
        v->setContentsMargins(3, 4, 3, 3);
        v->addWidget(conteudo);
        return pagina;
    };
    gMov = named<GrelhaCongelada>(this, "gMov");
    gMov->setModel(mMov_);
    seguirLinha(gMov, mMov_);
    gGuias = grelha(this, "gGuias", mGuias_);
    seguirLinha(gGuias, mGuias_);
    Obs = named<QPlainTextEdit>(this, "Obs");
    Obs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Fr = {construirLocalizacao(), construirEstatisticas(), simples("Fr2", gMov), simples("Fr3", gGuias),
          construirOcorrencias(), simples("Fr5", Obs)};
    seguirLinha(gPesagens, mPesagens_);
    seguirLinha(gOcorrencias, mOcorrencias_);

    auto* paginas = new QGridLayout;
    for (QFrame* f : Fr) {
        f->setFrameStyle(QFrame::NoFrame);
        paginas->addWidget(f, 0, 0);
    }

    // The header's boxes.
    auto* c = new QGridLayout;
    c->setVerticalSpacing(2);
    int r = 0;
    auto par = [&](int linha, int coluna, const QString& rotulo, QWidget* w, QWidget* extra = nullptr) {
        c->addWidget(new QLabel(rotulo), linha, coluna);
        if (!extra) {
            c->addWidget(w, linha, coluna + 1);
            return;
        }
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(w, 1);
        h->addWidget(extra);
        c->addLayout(h, linha, coluna + 1);
    };
    par(r, 0, "Marca Auricular:", Auricular);
    par(r++, 2, "Num.Casa:", NumCasa);
    par(r, 0, "Dt.Nascimento:", DtNascimento, pDtNascimento);
    par(r++, 2, "Sexo:", Sexo);
    par(r, 0, "Raça:", Raca, bTbRacas);
    par(r++, 2, "Aptidão Animal:", Aptidao);
    par(r, 0, "Situação:", Situacao);
    c->addWidget(lValido, r++, 3);
    par(r, 0, "Passaporte:", Passaporte);
    par(r++, 2, "Nome do Animal:", Nome);
    par(r, 0, "Auricular Mãe:", AuricularMae, bArvoreMae);
    par(r++, 2, "Nome Mãe:", NomeMae);
    par(r, 0, "Auricular Pai:", AuricularPai, bArvorePai);
    par(r++, 2, "Nome Pai:", NomePai);
    c->addWidget(chkInseminacao, r, 1);
    c->addWidget(chkTransferencia, r++, 3);
    par(r, 0, "SIA da Dadora:", DadoraSIA);
    par(r++, 2, "Nome Dadora:", DadoraNome);
    par(r, 0, "Cor/Pelagem:", Cor, bTbCores);
    par(r++, 2, "Sigla/Tatuagem:", Sigla);
    par(r++, 0, "Chip Electrónico:", Chip);

    auto* botoes = new QVBoxLayout;
    botoes->addWidget(Volante);
    for (QWidget* w : QList<QWidget*>{bGravar, bBuscas, bImprimir, bDescendencia, bArvore, Crivador})
        botoes->addWidget(w);
    botoes->addStretch();
    botoes->addWidget(bSair);

    auto* topo = new QHBoxLayout;
    topo->addLayout(c, 1);
    topo->addLayout(botoes);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(topo);
    tudo->addWidget(Tb);
    tudo->addLayout(paginas, 1);
}

void fAnimal::carregarListas()
{
    Sexo->addItems({"Macho", "Fêmea"});
    Sexo->setCurrentIndex(0);
    const db::Database& base = Arranque::DBase();
    FichaAnimal::PreencherRacas(*Raca, base);
    FichaAnimal::PreencherAptidoes(*Aptidao, base);
    FichaAnimal::PreencherSituacoes(*Situacao, base);
    FichaAnimal::PreencherCores(*Cor, base);
}

void fAnimal::ligar()
{
    // A click or the keyboard; a page already read is not read again.
    connect(Tb, &QTabBar::currentChanged, this, &fAnimal::Tb_Click);
    connect(Volante, &VolanteV3::Deslocou, this,
            [this](qint16& sentido, qint16& n) { Volante_Deslocou(sentido, n); });
    connect(Timer1, &QTimer::timeout, this, [this] { pDtNascimento->setVisible(!pDtNascimento->isVisible()); });
    // The card sets the date with the signal blocked: a change is the user's.
    connect(DtNascimento, &QDateEdit::dateChanged, this, [this] { avisoDataNascimento(false); });
    connect(Situacao, &QComboBox::currentIndexChanged, this, &fAnimal::actualizarValido);
    connect(chkTransferencia, &QCheckBox::toggled, this, &fAnimal::bloquearDadora);
    connect(gMov, &GrelhaCongelada::ColunasFixasAlteradas, this, [this](int n) { ColunasFixasMov = n; });
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(bGravar, &QPushButton::clicked, this, &fAnimal::Gravar);
    connect(bBuscas, &QPushButton::clicked, this, &fAnimal::Buscas);
    connect(bImprimir, &QPushButton::clicked, this, [this] {
        CursorOcupado ampulheta;
        FichaAnimal::ImprimirFicha(this, Auricular->text());
    });
    connect(bGuia, &QToolButton::clicked, this, &fAnimal::EditarGuiaUltima);
    connect(gGuias, &QTableView::doubleClicked, this, &fAnimal::EditarGuiaDaLinha);
    connect(bAdicionarOcorre, &QPushButton::clicked, this, &fAnimal::AdicionarOcorrencia);
    connect(bEditarOcorrencia, &QPushButton::clicked, this, &fAnimal::EditarOcorrencia);
    connect(gOcorrencias, &QTableView::doubleClicked, this, &fAnimal::EditarOcorrencia);
    connect(bEliminarOcorre, &QPushButton::clicked, this, &fAnimal::EliminarOcorrencia);
    connect(bProcessamentos, &QPushButton::clicked, this, &fAnimal::Processamentos);
    connect(bTbCores, &QToolButton::clicked, this, &fAnimal::TabelaCores);
    connect(bTbRacas, &QToolButton::clicked, this, &fAnimal::TabelaRacas);
    connect(bArvore, &QToolButton::clicked, this, [this] { JanelasAnimal::AbrirArvore(Auricular->text(), this); });
    connect(bArvoreMae, &QToolButton::clicked, this,
            [this] { JanelasAnimal::AbrirArvore(AuricularMae->text(), this); });
    connect(bArvorePai, &QToolButton::clicked, this,
            [this] { JanelasAnimal::AbrirArvore(AuricularPai->text(), this); });
    connect(bDescendencia, &QPushButton::clicked, this,
            [this] { JanelasAnimal::ListarDescendencia(Auricular->text(), this); });
    connect(bDadosEntrada, &QPushButton::clicked, this,
            [this] { JanelasAnimal::AbrirDadosEntrada(Auricular->text().trimmed(), this); });
    connect(bRetencoes, &QPushButton::clicked, this,
            [this] { JanelasAnimal::AbrirRetencoes(Auricular->text(), this); });
    connect(bProprietarios, &QToolButton::clicked, this,
            [this] { JanelasAnimal::AbrirProprietario(GravacaoFicha::NumeroInicial(PropNumero->text()), this); });
    connect(bExploracoes, &QToolButton::clicked, this, [this] {
        JanelasAnimal::AbrirExploracao(GravacaoFicha::NumeroInicial(PropNumero->text()), ExpMarca->text(), this);
    });
    connect(bParques, &QToolButton::clicked, this, [this] {
        JanelasAnimal::AbrirParque(GravacaoFicha::NumeroInicial(PropNumero->text()), ExpMarca->text(),
                                   GravacaoFicha::NumeroInicial(ParqueNumero->text()), this);
    });
    for (QWidget* w : QList<QWidget*>{AuricularMae, AuricularPai, DadoraSIA, PesoOrigem, PesoEntrada, PrecoCompra,
                                      GanhoDiario})
        w->installEventFilter(this);
}

void fAnimal::ActivarGravacao(qint32 nNivel)
{
    if (nNivel == 0)
        bGravar->setEnabled(false);
    else if (nNivel == 1 || nNivel == 2)
        bGravar->setEnabled(true);
}

void fAnimal::DefinirModoFicha(bool bNovo)
{
    ModoNovo = bNovo;
    setWindowTitle(bNovo ? "Ficha de Animal [NOVA]" : "Ficha de Animal");
    if (bNovo)
        LimparFicha();
    for (QWidget* w : QList<QWidget*>{Volante, bBuscas, bSair})
        w->setEnabled(!bNovo);
}

void fAnimal::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!PrimeiraActivacao_)
        return;
    PrimeiraActivacao_ = false;
    if (ModoNovo) {
        DefinirModoFicha(true);
    } else {
        DefinirModoFicha(false);
        MostrarRegisto(0, 1);
    }
}

void fAnimal::done(int resultado)
{
    Timer1->stop();
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

void fAnimal::Volante_Deslocou(qint16 nSentido, qint16 nRegistos)
{
    CursorOcupado ampulheta;
    if (nSentido == -3 || nSentido == -1 || nSentido == 1 || nSentido == 3)
        MostrarRegisto(nSentido, 1);
    else if (nSentido == -2 || nSentido == 2)
        MostrarRegisto(nSentido, nRegistos);
}

int fAnimal::SeparadorActual() const
{
    return Tb->currentIndex() + 1;
}

bool fAnimal::SeparadorCarregado(int separador) const
{
    return Tb->tabData(separador - 1).toString() == QLatin1String("1");
}

void fAnimal::SeleccionarSeparador(int separador)
{
    if (Tb->currentIndex() == separador - 1)
        Tb_Click();
    else
        Tb->setCurrentIndex(separador - 1);
}

void fAnimal::Tb_Click()
{
    const int separador = SeparadorActual();
    Mod_Geral::MostrarSeparador(QList<QWidget*>(Fr.begin(), Fr.end()), separador - 1);
    if (separador == Localizacao || separador == Observacoes || SeparadorCarregado(separador))
        return;
    CursorOcupado ampulheta;
    try {
        carregarPagina(separador);
    } catch (const db::Error& erro) {
        // Not marked: the next selection tries again.
        TabelaCodigos::MostrarErro(erro);
        return;
    }
    Tb->setTabData(separador - 1, QStringLiteral("1"));
    emit PaginaCarregada(separador);
}

void fAnimal::carregarPagina(int separador)
{
    const QString auricular = Auricular->text().trimmed();
    const db::Database& base = Arranque::DBase();
    switch (separador) {
    case Estatisticas:
        if (controloProducao_)
            carregarValores();
        else
            FichaAnimal::CarregarPesagens(*mPesagens_, base, auricular);
        break;
    case Movimentos:
        FichaAnimal::CarregarMovimentos(*mMov_, base, auricular, ColunasFixasMov, pHistorico->pixmap());
        gMov->setColunasFixas(ColunasFixasMov);
        break;
    case Guias:
        FichaAnimal::CarregarGuias(*mGuias_, base, auricular);
        break;
    case Ocorrencias:
        FichaAnimal::CarregarOcorrencias(*mOcorrencias_, base, auricular);
        break;
    default:
        break;
    }
}

void fAnimal::carregarValores()
{
    if (!DN)
        return;
    const FichaAnimal::ValoresActuais valores = FichaAnimal::CalcularValoresActuais(
        Arranque::DBase(), *DN, PropNumero->text(), ExpMarca->text(), Auricular->text().trimmed());
    const QMap<QString, QString> textos = valores.Textos();
    for (auto it = textos.begin(); it != textos.end(); ++it) {
        if (auto* caixa = findChild<QLineEdit*>(it.key()))
            caixa->setText(it.value());
    }
    // In new-record mode the boxes hold no record's values.
    valoresCarregados_ = !ModoNovo;
}

void fAnimal::MostrarRegisto(qint16 nSentido, qint32 nRegistos)
{
    if (!DN || !DN->isOpen() || DN->recordCount() <= 0) {
        msg::Beep();
        return;
    }
    try {
        if (!GravacaoFicha::Mover(*DN, nSentido, nRegistos))
            msg::Beep();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
        return;
    }
    for (int i = 0; i < Tb->count(); ++i)
        Tb->setTabData(i, QVariant());
    valoresCarregados_ = false;
    try {
        mostrado_ = GravacaoFicha::Alterar(*DN);
        mostrarCampos();
    } catch (const db::Error& erro) {
        // No page is read for a record that could not be shown whole.
        TabelaCodigos::MostrarErro(erro);
        return;
    }
    Tb_Click();
    try {
        mostrarEstatisticaVaca();
        bDadosEntrada->setVisible(FichaAnimal::TemEntradaInicial(Arranque::DBase(), Auricular->text()));
        QApplication::processEvents();
        bArvoreMae->setEnabled(Mod_Data::ExisteAnimal(AuricularMae->text(), false));
        bArvorePai->setEnabled(Mod_Data::ExisteAnimal(AuricularPai->text(), false));
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void fAnimal::mostrarCampos()
{
    const db::Recordset& rs = *DN;
    Auricular->setText(texto(rs, "Auricular"));
    NumCasa->setText(texto(rs, "NumCasa"));
    const QDateTime nascimento = rs.dateValue("DtNascimento");
    if (nascimento.isValid()) {
        mostrarData(nascimento.date());
        avisoDataNascimento(false);
    } else {
        msg::MsgBox("Este animal não tem uma data de nascimento válida...\r\n\r\n"
                    "Por defeito o campo da Data de Nascimento irá ser\r\npreenchido com a data actual...",
                    msg::OKOnly | msg::Information, "Leitura da Ficha Animal");
        mostrarData(Relogio::Hoje());
        avisoDataNascimento(true);
    }
    Sexo->setCurrentIndex(Mod_Geral::IndiceTexto(Sexo, texto(rs, "Sexo").left(1), 1));
    Raca->setmValorNumero(GravacaoFicha::NumeroInicial(texto(rs, "Raca")));
    Aptidao->setCurrentIndex(Mod_Geral::IndiceItemData(Aptidao, GravacaoFicha::NumeroInicial(texto(rs, "Aptidao"))));
    Passaporte->setText(texto(rs, "Passaporte"));
    AuricularMae->setText(texto(rs, "AuricularMae"));
    AuricularPai->setText(texto(rs, "AuricularPai"));
    NomePai->setText(texto(rs, "NomePai"));
    Nome->setText(texto(rs, "Nome"));
    const QString nomeMae = texto(rs, "NomeMae");
    NomeMae->setText(nomeMae.isEmpty() ? Mod_Data::NomeDoAnimal(AuricularMae->text()) : nomeMae);
    chkTransferencia->setChecked(GravacaoFicha::NumeroInicial(texto(rs, "Transferencia")) != 0);
    bloquearDadora();
    DadoraSIA->setText(texto(rs, "Dadora"));
    DadoraNome->setText(texto(rs, "DadoraNome"));
    Cor->setCurrentIndex(Mod_Geral::IndiceItemData(Cor, GravacaoFicha::NumeroInicial(texto(rs, "Cor"))));
    Situacao->setCurrentIndex(
        Mod_Geral::IndiceItemData(Situacao, GravacaoFicha::NumeroInicial(texto(rs, "Situacao"))));
    actualizarValido();
    const qint32 proprietario = GravacaoFicha::NumeroInicial(texto(rs, "Proprietario"));
    PropNumero->setText(QString::number(proprietario));
    PropNome->setText(Mod_Data::NomeDoProprietario(proprietario));
    chkInseminacao->setChecked(GravacaoFicha::NumeroInicial(texto(rs, "Inseminacao")) != 0);
    ExpMarca->setText(texto(rs, "Exploracao"));
    ExpDesignacao->setText(Mod_Data::DesignacaoDaExploracao(proprietario, ExpMarca->text()));
    const qint32 parque = GravacaoFicha::NumeroInicial(texto(rs, "Parque"));
    ParqueNumero->setText(QString::number(parque));
    ParqueDesignacao->setText(Mod_Data::DesignacaoDoParque(proprietario, ExpMarca->text(), parque));
    UltimaGuia->setText(texto(rs, "UltimaGuia"));
    DtUltimaGuia->setText(dataCurta(rs.dateValue("DtUltimaGuia")));
    const RegrasFicha::Modelo modelo = RegrasFicha::ModeloGuia(GravacaoFicha::NumeroInicial(texto(rs, "UltimaGuiaTipo")));
    ModUltimaGuia->setText(modelo.texto);
    ModUltimaGuia->setProperty("Tag", modelo.tag);
    DtEntrada->setText(dataCurta(rs.dateValue("DtEntrada")));
    Obs->setPlainText(texto(rs, "Obs"));
    Sigla->setText(texto(rs, "Sigla"));
    Chip->setText(texto(rs, "Chip"));
}

void fAnimal::mostrarEstatisticaVaca()
{
    for (QLineEdit* caixa : {dtPriParto, dtUltParto, txtIntervaloUltimo, txtIntervaloMedio, txtNumFilhos})
        caixa->clear();
    if (DN->value("Sexo").toString().toUpper() != QLatin1String("F"))
        return;
    clsEstatisticaVaca vaca;
    vaca.CalcularEstatistica(Auricular->text(), Arranque::DBase());
    dtPriParto->setText(dataCurta(QDateTime(vaca.DtPrimeiroParto(), QTime())));
    dtUltParto->setText(dataCurta(QDateTime(vaca.DtUltimoParto(), QTime())));
    if (vaca.IntervaloMedioEntrePartos() > 0)
        txtIntervaloMedio->setText(QString::number(vaca.IntervaloMedioEntrePartos()));
    if (vaca.IntervaloUltimoParto() > 0)
        txtIntervaloUltimo->setText(QString::number(vaca.IntervaloUltimoParto()));
    txtNumFilhos->setText(QString::number(vaca.NumeroFilhos()));
}

void fAnimal::actualizarValido()
{
    bool valida = false;
    try {
        valida = Situacao->currentIndex() >= 0
                 && Mod_Data::SituacaoValida(static_cast<qint16>(Mod_Geral::ItemDataSeleccionado(Situacao)));
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    lValido->setVisible(!valida);
}

void fAnimal::LimparFicha()
{
    auto primeiro = [](const QComboBox* lista) -> std::optional<qint32> {
        if (lista->count() == 0)
            return std::nullopt;
        return lista->itemData(0).toInt();
    };
    ValoresFicha ficha;
    FichaAnimal::LimparFicha(ficha, primeiro(Aptidao), primeiro(Situacao));
    Aplicar(ficha);
    Sexo->setCurrentIndex(Sexo->count() > 0 ? 0 : -1);
    valoresCarregados_ = false;
}

void fAnimal::avisoDataNascimento(bool ligado)
{
    if (ligado) {
        Timer1->start();
    } else {
        Timer1->stop();
        pDtNascimento->hide();
    }
}

void fAnimal::mostrarData(const QDate& data)
{
    const QSignalBlocker semAviso(DtNascimento);
    DtNascimento->setDate(data);
}

void fAnimal::bloquearDadora()
{
    const bool bloqueadas = !chkTransferencia->isChecked();
    bloquear(DadoraSIA, bloqueadas);
    bloquear(DadoraNome, bloqueadas);
}

QList<std::pair<QString ValoresFicha::*, QLineEdit*>> fAnimal::caixasTexto() const
{
    return {{&ValoresFicha::Auricular, Auricular},
            {&ValoresFicha::NumCasa, NumCasa},
            {&ValoresFicha::Passaporte, Passaporte},
            {&ValoresFicha::AuricularMae, AuricularMae},
            {&ValoresFicha::AuricularPai, AuricularPai},
            {&ValoresFicha::NomePai, NomePai},
            {&ValoresFicha::NomeMae, NomeMae},
            {&ValoresFicha::Nome, Nome},
            {&ValoresFicha::PesoOrigem, PesoOrigem},
            {&ValoresFicha::PesoEntrada, PesoEntrada},
            {&ValoresFicha::PrecoCompra, PrecoCompra},
            {&ValoresFicha::GanhoDiario, GanhoDiario},
            {&ValoresFicha::Sigla, Sigla},
            {&ValoresFicha::Chip, Chip},
            {&ValoresFicha::DadoraSIA, DadoraSIA},
            {&ValoresFicha::DadoraNome, DadoraNome},
            {&ValoresFicha::PropNumero, PropNumero},
            {&ValoresFicha::PropNome, PropNome},
            {&ValoresFicha::ExpMarca, ExpMarca},
            {&ValoresFicha::ExpDesignacao, ExpDesignacao},
            {&ValoresFicha::ParqueNumero, ParqueNumero},
            {&ValoresFicha::ParqueDesignacao, ParqueDesignacao},
            {&ValoresFicha::UltimaGuia, UltimaGuia},
            {&ValoresFicha::DtUltimaGuia, DtUltimaGuia},
            {&ValoresFicha::ModUltimaGuia, ModUltimaGuia},
            {&ValoresFicha::DtEntrada, DtEntrada}};
}

QList<std::pair<std::optional<qint32> ValoresFicha::*, QComboBox*>> fAnimal::listasCodigo() const
{
    return {{&ValoresFicha::Aptidao, Aptidao}, {&ValoresFicha::Cor, Cor}, {&ValoresFicha::Situacao, Situacao}};
}

ValoresFicha fAnimal::Recolher() const
{
    ValoresFicha f;
    for (const auto& [campo, caixa] : caixasTexto())
        f.*campo = caixa->text();
    for (const auto& [campo, lista] : listasCodigo()) {
        if (lista->currentIndex() >= 0)
            f.*campo = Mod_Geral::ItemDataSeleccionado(lista);
    }
    f.DtNascimento = DtNascimento->date();
    f.Sexo = Sexo->currentIndex() < 0 ? QString() : Sexo->currentText();
    f.Raca = Raca->mValorNumero();
    f.Inseminacao = chkInseminacao->isChecked();
    f.Transferencia = chkTransferencia->isChecked();
    f.Obs = Obs->toPlainText();
    f.ModUltimaGuiaTag = ModUltimaGuia->property("Tag");
    return f;
}

void fAnimal::Aplicar(const ValoresFicha& f)
{
    for (const auto& [campo, caixa] : caixasTexto())
        caixa->setText(f.*campo);
    for (const auto& [campo, lista] : listasCodigo())
        lista->setCurrentIndex((f.*campo) ? Mod_Geral::IndiceItemData(lista, *(f.*campo)) : -1);
    mostrarData(f.DtNascimento.isValid() ? f.DtNascimento : Relogio::Hoje());
    Sexo->setCurrentIndex(Mod_Geral::IndiceTexto(Sexo, f.Sexo));
    Raca->setmValorNumero(f.Raca);
    chkInseminacao->setChecked(f.Inseminacao);
    chkTransferencia->setChecked(f.Transferencia);
    bloquearDadora();
    Obs->setPlainText(f.Obs);
    ModUltimaGuia->setProperty("Tag", f.ModUltimaGuiaTag);
    actualizarValido();
}

// --- Commands ---------------------------------------------------------------

void fAnimal::Gravar()
{
    if (!DN) {
        msg::Beep();
        return;
    }
    FichaAnimal::Gravacao gravacao;
    {
        CursorOcupado ampulheta;
        gravacao = FichaAnimal::GravarFicha(*DN, Arranque::DBase(), Recolher(), Timer1->isActive(),
                                            valoresCarregados_, mostrado_);
    }
    if (gravacao == FichaAnimal::Gravacao::Recarregar)
        DN->setBookmark(DN->bookmark());  // read afresh
    if (gravacao != FichaAnimal::Gravacao::NaoGravada)
        MostrarRegisto(0, 1);
}

void fAnimal::Buscas()
{
    try {
        Crivador->setArrayValores(RegrasFicha::CamposBusca(Arranque::DBase()));
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
        return;
    }
    Crivador->setOperadorJuncao(Crivex1::fltJuncao_E);
    Crivador->setTipoFiltro(Crivex1::fltTipoBusca);
    Crivador->Executar();
    if (Crivador->Accao() != Crivex1::FltFiltro || !DN)
        return;
    if (FichaAnimal::ProcurarRegisto(*DN, Crivador->Filtro()))
        MostrarRegisto(0, 1);
}

void fAnimal::EditarGuiaUltima()
{
    const qint32 tipo = GravacaoFicha::NumeroInicial(ModUltimaGuia->property("Tag").toString());
    if (tipo == 0 || UltimaGuia->text().isEmpty()) {
        msg::Beep();
        return;
    }
    JanelasAnimal::EditarGuia(tipo, UltimaGuia->text(), this);
}

void fAnimal::EditarGuiaDaLinha()
{
    const FichaAnimal::GuiaSeleccionada guia = FichaAnimal::GuiaDaLinha(*mGuias_);
    if (guia.Modelo != 0)
        JanelasAnimal::EditarGuia(guia.Modelo, guia.Numero, this);
}

void fAnimal::AdicionarOcorrencia()
{
    JanelasAnimal::Ocorrencia o;
    o.ModoNovo = true;
    o.sAuricular = Auricular->text();
    o.sDtOcorrencia = Relogio::Hoje();
    o.nProprietario = GravacaoFicha::NumeroInicial(PropNumero->text());
    o.sExploracao = ExpMarca->text();
    if (JanelasAnimal::AbrirOcorrencia.comLegenda(QStringLiteral("NOVA Ocorrência"))(o, this))
        recarregarOcorrencias();
}

void fAnimal::EditarOcorrencia()
{
    const std::optional<FichaAnimal::ChaveOcorrencia> chave = FichaAnimal::OcorrenciaSeleccionada(*mOcorrencias_);
    if (!chave) {
        msg::Beep();
        return;
    }
    JanelasAnimal::Ocorrencia o;
    o.sAuricular = Auricular->text();
    o.sDtOcorrencia = chave->DtOcorrencia;
    o.nOcorrencia = chave->Ocorrencia;
    if (JanelasAnimal::AbrirOcorrencia(o, this))
        recarregarOcorrencias();
}

void fAnimal::EliminarOcorrencia()
{
    FichaAnimal::EliminarOcorrencia(*mOcorrencias_, Arranque::DBase(), Auricular->text().trimmed());
}

void fAnimal::recarregarOcorrencias()
{
    CursorOcupado ampulheta;
    const int linha = gOcorrencias->currentIndex().row();
    try {
        FichaAnimal::CarregarOcorrencias(*mOcorrencias_, Arranque::DBase(), Auricular->text().trimmed());
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
        return;
    }
    // The row it was on, when the grid still has it.
    if (linha >= 0 && linha < mOcorrencias_->rowCount())
        gOcorrencias->setCurrentIndex(mOcorrencias_->index(linha, 0));
}

void fAnimal::Processamentos()
{
    JanelasAnimal::AlterarProcessamento(GravacaoFicha::NumeroInicial(PropNumero->text()), ExpMarca->text(),
                                        Auricular->text(), this);
    try {
        carregarValores();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void fAnimal::TabelaCores()
{
    const qint32 codigo = Mod_Geral::ItemDataSeleccionado(Cor);
    const bool escolhido = Cor->currentIndex() >= 0;
    editarTabela<fTbCores>(this, [this] { FichaAnimal::PreencherCores(*Cor, Arranque::DBase()); });
    Cor->setCurrentIndex(escolhido ? Mod_Geral::IndiceItemData(Cor, codigo) : -1);
}

void fAnimal::TabelaRacas()
{
    const qint32 codigo = Raca->mValorNumero();
    editarTabela<fTbRacas>(this, [this] { FichaAnimal::PreencherRacas(*Raca, Arranque::DBase()); });
    Raca->setmValorNumero(codigo);
}

// --- Field events -----------------------------------------------------------

void fAnimal::aoSairMae()
{
    if (!NomeMae->text().isEmpty())
        return;
    if (const std::optional<QString> nome = RegrasFicha::NomeDaMae(AuricularMae->text()))
        NomeMae->setText(*nome);
}

void fAnimal::aoSairPai()
{
    if (!NomePai->text().isEmpty())
        return;
    if (const std::optional<QString> nome = RegrasFicha::NomeDoPai(AuricularPai->text(), chkInseminacao->isChecked()))
        NomePai->setText(*nome);
}

void fAnimal::aoSairDadora()
{
    const RegrasFicha::Dadora dadora = RegrasFicha::NomeDaDadora(DadoraSIA->text(), DadoraNome->text());
    if (dadora.macho)
        msg::MsgBox("Existe um animal com o SIA da Dadora mas é Macho!...", msg::OKOnly | msg::Information,
                    "Nome da Dadora");
    else if (dadora.nome)
        DadoraNome->setText(*dadora.nome);
}

bool fAnimal::eventFilter(QObject* objecto, QEvent* event)
{
    const bool entra = event->type() == QEvent::FocusIn;
    const bool sai = event->type() == QEvent::FocusOut;
    if (!entra && !sai)
        return QDialog::eventFilter(objecto, event);
    try {
        if (sai && objecto == AuricularMae)
            aoSairMae();
        else if (sai && objecto == AuricularPai)
            aoSairPai();
        else if (sai && objecto == DadoraSIA)
            aoSairDadora();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    auto* caixa = qobject_cast<QLineEdit*>(objecto);
    const int decimais = caixa == PrecoCompra ? 2 : 3;
    if (caixa && QList<QLineEdit*>{PesoOrigem, PesoEntrada, PrecoCompra, GanhoDiario}.contains(caixa)) {
        if (entra) {
            if (const std::optional<QString> simples = RegrasFicha::TextoParaEditar(caixa->text())) {
                caixa->setText(*simples);
                QTimer::singleShot(0, caixa, [caixa] { Mod_Geral::SeleccionarTexto(caixa); });
            }
        } else if (const std::optional<QString> formatado = RegrasFicha::TextoFormatado(caixa->text(), decimais)) {
            caixa->setText(*formatado);
        }
    }
    return QDialog::eventFilter(objecto, event);
}
