// The animal card: its controls, the header's boxes and the six tabs' pages, laid out.

#include "masters/animals/fAnimal.h"

#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "controls/combo/ComboNum.h"
#include "controls/navigator/VolanteV3.h"
#include "filter/Crivador.h"
#include "ui/Twips.h"
#include "masters/animals/GrelhaCongelada.h"
#include "masters/animals/card/GrelhaFicha.h"
#include "masters/animals/RegrasFicha.h"
#include "ui/SeletorData.h"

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
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using ui::named;

namespace {

// A read-only box: locked, in the button-face colour.
void bloquear(QLineEdit* caixa, bool bloqueada = true)
{
    // A locked box takes the button colour, and unlocking restores the application's base colour
    // rather than the box's previous one.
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

// With autoDefault off, none of the card's buttons becomes the default button that Enter presses.
QPushButton* botao(QWidget* pai, const char* nome, const QString& legenda)
{
    auto* b = named<QPushButton>(pai, nome, legenda);
    b->setAutoDefault(false);
    return b;
}

QTableView* grelha(QWidget* pai, const char* nome, GrelhaFicha* modelo)
{
    // The grids are read-only and select one whole row at a time.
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
    // Grid row 0 is the heading, so view row 0 is grid row 1. With no current row, the grid's row
    // is 0.
    QObject::connect(vista->selectionModel(), &QItemSelectionModel::currentRowChanged, vista,
                     [modelo](const QModelIndex& actual) { modelo->setRow(actual.isValid() ? actual.row() + 1 : 0); });
    // After every reload the grid's row goes back to the heading, and the column widths (twips
    // converted to pixels) and hidden columns are reapplied from the grid's layout.
    QObject::connect(modelo, &QAbstractItemModel::modelReset, vista, [vista, modelo] {
        modelo->setRow(0);
        // The layout's widths (twips) and hidden columns.
        for (int c = 0; c < modelo->Cols(); ++c) {
            vista->setColumnHidden(c, modelo->ColHidden(c));
            vista->setColumnWidth(c, Twips::px(modelo->ColWidth(c)));
        }
    });
}

}  // namespace

void fAnimal::construirCabecalho()
{
    // The ear tag is read-only: it is shown from the record, never typed.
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
    // The situation is display-only; mostrarCampos sets it from the record.
    Situacao->setEnabled(false);
    lValido = named<QLabel>(this, "lValido", "Animal Inválido");
    lValido->setFont(negrito);
    QPalette realce = lValido->palette();
    realce.setColor(QPalette::WindowText, realce.color(QPalette::Highlight));
    lValido->setPalette(realce);
    // Hidden until actualizarValido finds the selected situation invalid.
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
    // The filter builder is never shown on the card; Buscas uses it only through Buscar.
    Crivador->hide();
    pHistorico = named<QLabel>(this, "pHistorico");
    pHistorico->setPixmap(style()->standardIcon(QStyle::SP_FileDialogBack).pixmap(12, 12));
    // Stays hidden; its pixmap is passed to CarregarMovimentos when the Movimentos page is read.
    pHistorico->hide();
}

QFrame* fAnimal::construirLocalizacao()
{
    auto* pagina = named<QFrame>(this, "Fr0");
    PropNumero = caixaLeitura(pagina, "PropNumero");
    // The owner and pen numbers show 0 until a record fills them.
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
    // Each row holds a label in column 0, the number in column 1, its description across columns 2
    // to 4 and the file button in column 5.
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
    // The empty stretch row keeps the rows packed at the top of the page.
    g->setRowStretch(7, 1);
    return pagina;
}

QFrame* fAnimal::construirEstatisticas()
{
    auto* pagina = named<QFrame>(this, "Fr1");
    auto* valores = named<QFrame>(pagina, "frEst0");
    auto* pesagens = named<QFrame>(pagina, "frEst1");
    // frEst[0] is the values page and frEst[1] is the weighings grid; the constructor shows only
    // one of them.
    frEst = {valores, pesagens};
    auto numero = [](QWidget* pai, const char* nome, int decimais) {
        // The initial text is zero in the box's own format, or plain "0" when formatting gives
        // nothing.
        auto* caixa = named<QLineEdit>(pai, nome, RegrasFicha::TextoFormatado("0", decimais).value_or("0"));
        caixa->setAlignment(Qt::AlignRight);
        return caixa;
    };
    PesoOrigem = numero(valores, "PesoOrigem", 3);
    PesoEntrada = numero(valores, "PesoEntrada", 3);
    PrecoCompra = numero(valores, "PrecoCompra", 2);
    GanhoDiario = numero(valores, "GanhoDiario", 3);
    // The current values are read-only and drawn in the highlight colour, as figures the card
    // computes.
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

    // Both frames go into the same cell, one over the other, so the visible one fills the page.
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
    // The tab order matches Separador and Fr, so tab index i shows Fr[i].
    for (const char* legenda : {"Localização Actual", "Estatísticas", "Movimentos", "Todas as Guias",
                                "Ocorrências", "Observações"})
        Tb->addTab(QString::fromUtf8(legenda));

    // Wraps one widget in its own page frame, moving it from the dialog into that frame.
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
    // gMov and gGuias are wired here because they are built in this method.
    seguirLinha(gMov, mMov_);
    gGuias = grelha(this, "gGuias", mGuias_);
    seguirLinha(gGuias, mGuias_);
    Obs = named<QPlainTextEdit>(this, "Obs");
    Obs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Fr = {construirLocalizacao(), construirEstatisticas(), simples("Fr2", gMov), simples("Fr3", gGuias),
          construirOcorrencias(), simples("Fr5", Obs)};
    // gPesagens and gOcorrencias exist only once construirEstatisticas and construirOcorrencias
    // have run inside the Fr list, so they are wired after it.
    seguirLinha(gPesagens, mPesagens_);
    seguirLinha(gOcorrencias, mOcorrencias_);

    auto* paginas = new QGridLayout;
    for (QFrame* f : Fr) {
        f->setFrameStyle(QFrame::NoFrame);
        // All six pages share cell 0,0; Tb_Click decides which one is seen.
        paginas->addWidget(f, 0, 0);
    }

    // The header's boxes.
    auto* c = new QGridLayout;
    c->setVerticalSpacing(2);
    int r = 0;
    // Puts the label in the given column and the box in the next one, with an optional button
    // beside the box in its own row layout.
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
    // The second pair of each row uses r++, so the row advances after both pairs are placed.
    par(r++, 2, "Num.Casa:", NumCasa);
    par(r, 0, "Dt.Nascimento:", DtNascimento, pDtNascimento);
    par(r++, 2, "Sexo:", Sexo);
    par(r, 0, "Raça:", Raca, bTbRacas);
    par(r++, 2, "Aptidão Animal:", Aptidao);
    par(r, 0, "Situação:", Situacao);
    // The invalid label sits in column 3, beside the situation list.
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

void fAnimal::bloquearDadora()
{
    // The donor's SIA and name can be edited only while embryo transfer is checked.
    const bool bloqueadas = !chkTransferencia->isChecked();
    bloquear(DadoraSIA, bloqueadas);
    bloquear(DadoraNome, bloqueadas);
}
