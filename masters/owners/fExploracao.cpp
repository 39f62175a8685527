/*
 * The holding record card, a FichaRegisto. It has a fixed owner header, the mark and production
 * type on top, and four pages behind a tab bar: identification, stock book, area and stocking
 * density, and notes. The constructor builds and wires the widgets and then loads the code lists.
 * mostrarCampos shows the record under DN, and a save gathers the boxes into an Exploracoes::Ficha
 * that Exploracoes checks and writes. The district, municipality and parish boxes cascade. Each
 * territory and postal code goes through a tracker: Mudou on every change, Mostrado when a record
 * is shown, AGravar on save.
 */
#include "masters/owners/fExploracao.h"

#include "ui/CursorOcupado.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "controls/Bevel.h"
#include "controls/combo/ComboCPO.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ModeloCodigos.h"
#include "controls/navigator/VolanteV3.h"
#include "core/FormatoNumero.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/lookups/Relogio.h"
#include "filter/Crivador.h"
#include "masters/owners/ControlosFicha.h"
#include "masters/owners/DataComVisto.h"
#include "masters/owners/Encabecamento.h"
#include "masters/owners/JanelasDaExploracao.h"
#include "masters/pens/clsFicParques.h"
#include "masters/reference/TabelaCodigos.h"
#include "masters/reference/clsTbINE.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

using ui::named;

namespace {

using ControlosFicha::CaixaTexto;

// Locked, right-aligned, on the button face (the density results and the
// owner's boxes); `destaque` in the highlight colour.
QLineEdit* caixaFixa(QWidget* dono, const char* nome, bool destaque = false)
{
    // The text stays selectable but not editable. The base takes the button colour, so the box
    // reads as a computed result.
    auto* caixa = CaixaTexto(dono, nome);
    caixa->setReadOnly(true);
    caixa->setAlignment(Qt::AlignRight);
    QPalette p = caixa->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    if (destaque)
        p.setColor(QPalette::Text, p.color(QPalette::Highlight));
    caixa->setPalette(p);
    return caixa;
}

QPlainTextEdit* notas(QWidget* dono, const char* nome, int limite)
{
    auto* caixa = named<QPlainTextEdit>(dono, nome);
    caixa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A limit of 0 or less means no cap. Above it, the text is cut back: 300 characters pasted
    // into a 255 box keep the first 255. Setting the text fires textChanged again, but the cut
    // text is within the limit, so that second call stops.
    if (limite > 0)
        QObject::connect(caixa, &QPlainTextEdit::textChanged, caixa, [caixa, limite] {
            if (caixa->toPlainText().size() > limite)
                caixa->setPlainText(caixa->toPlainText().left(limite));
        });
    return caixa;
}

void negrito(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

ComboNum* caixaCodigo(QWidget* dono, const char* nome, const QString& numero, const QString& lista)
{
    auto* caixa = named<ComboNum>(dono, nome);
    caixa->setmCampoNumero(numero);
    caixa->setmCampoLista(lista);
    return caixa;
}

QString textoDe(const db::Recordset& rs, const char* campo)
{
    return rs.value(campo).toString();
}

QLabel* rotulo(QWidget* dono, const QString& texto)
{
    return named<QLabel>(dono, "Label1", texto);
}

// A grid of "caption: control" rows.
class Linhas {
public:
    explicit Linhas(QWidget* pagina) : pagina_(pagina), grelha_(new QGridLayout(pagina)) {}
    // Each call takes the next grid row. With esticar 0, a trailing stretch keeps the controls at
    // their own width on the left; any other value lets them fill the row.
    void fila(const QString& legenda, std::initializer_list<QWidget*> controlos, int esticar = 1)
    {
        grelha_->addWidget(rotulo(pagina_, legenda), linha_, 0);
        auto* h = new QHBoxLayout;
        for (QWidget* c : controlos)
            h->addWidget(c);
        if (esticar == 0)
            h->addStretch();
        grelha_->addLayout(h, linha_++, 1);
    }
    QGridLayout* grelha() const { return grelha_; }
    int linha() const { return linha_; }
    void saltar() { ++linha_; }

private:
    QWidget* pagina_;
    QGridLayout* grelha_;
    int linha_ = 0;
};

}  // namespace

// bNova is the frame's bNovo under this card's name. The widgets are built, then wired, then the
// defaults are set, and only then are the code lists loaded. A failed list load is shown, and the
// card still opens on the first page.
fExploracao::fExploracao(QWidget* parent) : FichaRegisto("Ficha de Exploração", "Proprietarios", parent)
{
    setObjectName("fExploracao");
    bNova = bNovo;
    bNova->setObjectName("bNova");
    bNova->setText(legendaNovo());
    construir();
    ligar();
    Carregar();
    valoresIniciais();
    try {
        CarregarCodigosPostais();
        CarregarDistritos();
        CarregarTiposProducao();
        CarregarDRA();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    mostrarSeparador(0);
}

QWidget* fExploracao::construirIdentificacao()
{
    auto* pagina = named<QFrame>(this, "Fr");
    Designacao = CaixaTexto(pagina, "Designacao", 50);
    Morada = CaixaTexto(pagina, "Morada", 50);
    Localidade = CaixaTexto(pagina, "Localidade", 50);
    CPO = ControlosFicha::CaixaPostal(pagina, "CPO", bTbCPO);
    Distrito = caixaCodigo(pagina, "Distrito", "Distrito", "DesDist");
    Concelho = caixaCodigo(pagina, "Concelho", "Concelho", "DesConc");
    Freguesia = caixaCodigo(pagina, "Freguesia", "Freguesia", "DesFreg");
    bTbINE = named<QPushButton>(pagina, "bTbINE", "...");
    bTbINE->setToolTip("Tabela do Território");
    bTbINE->setFixedWidth(24);
    bTbINE->setAutoDefault(false);
    LocalProducao = CaixaTexto(pagina, "LocalProducao", 50);
    Inicio = named<DataComVisto>(pagina, "Inicio");
    Mod256 = CaixaTexto(pagina, "Mod256", 15);

    Linhas l(pagina);
    l.fila("Designação:", {Designacao});
    l.fila("Morada:", {Morada});
    l.fila("Localidade:", {Localidade});
    l.fila("Cod. Postal:", {CPO, bTbCPO});
    l.fila("Distrito:", {Distrito});
    l.fila("Concelho:", {Concelho});
    l.fila("Freguesia:", {Freguesia, bTbINE});
    l.fila("Local de Produção:", {LocalProducao});
    // Esticar 0 keeps the date and the Mod.256 box side by side at their natural width.
    l.fila("Início de Actividade:", {Inicio, rotulo(pagina, "Nº Mod.256:"), Mod256}, 0);
    return pagina;
}

QWidget* fExploracao::construirLivro()
{
    auto* pagina = named<QFrame>(this, "Fr");
    LivroNumero = CaixaTexto(pagina, "LivroNumero", 15);
    LivroAnexo = CaixaTexto(pagina, "LivroAnexo", 15);
    LivroDtAbertura = named<DataComVisto>(pagina, "LivroDtAbertura");
    LivroAutorizacao = CaixaTexto(pagina, "LivroAutorizacao", 15);
    LivroDRA = named<QComboBox>(pagina, "LivroDRA");
    LivroEmissor = CaixaTexto(pagina, "LivroEmissor", 50);
    // The book notes are capped at 255 characters; the general notes (Obs) have no cap.
    LivroObs = notas(pagina, "LivroObs", 255);
    LivroObs->setFixedHeight(60);
    for (QLineEdit* c : {LivroNumero, LivroAnexo, LivroAutorizacao})
        c->setMinimumWidth(140);
    bConsultarLivro = named<QPushButton>(pagina, "bConsultarLivro", "Consultar");
    bEmitirLivro = named<QPushButton>(pagina, "bEmitirLivro", "Emitir Livro");
    bAlteracoeslivro = named<QPushButton>(pagina, "bAlteracoeslivro", "Alterações");

    Linhas l(pagina);
    l.fila("Número do Livro:", {LivroNumero}, 0);
    l.fila("Número do Livro Anexo:", {LivroAnexo}, 0);
    l.fila("Data do Termo de Abertura:", {LivroDtAbertura}, 0);
    l.fila("Número de Autorização de Informatização:", {LivroAutorizacao}, 0);
    l.fila("Direcção Regional de Agricultura:", {LivroDRA});
    l.fila("Entidade Emissora:", {LivroEmissor});
    l.fila("Observações do Livro:", {LivroObs});
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {bConsultarLivro, bEmitirLivro, bAlteracoeslivro}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    // The button row spans both columns in the row after the last caption row.
    l.grelha()->addLayout(botoes, l.linha(), 0, 1, 2);
    return pagina;
}

QWidget* fExploracao::construirArea()
{
    auto* pagina = named<QFrame>(this, "Fr");
    AreaTotal = CaixaTexto(pagina, "AreaTotal");
    AreaTotal->setAlignment(Qt::AlignRight);
    EfectTotal = caixaFixa(pagina, "EfectTotal");
    Efect0to6 = caixaFixa(pagina, "Efect0to6");
    Efect6to24 = caixaFixa(pagina, "Efect6to24");
    Efect24toN = caixaFixa(pagina, "Efect24toN");
    Coef0to6 = caixaFixa(pagina, "Coef0to6");
    Coef6to24 = caixaFixa(pagina, "Coef6to24");
    Coef24toN = caixaFixa(pagina, "Coef24toN");
    Valor0to6 = caixaFixa(pagina, "Valor0to6");
    Valor6to24 = caixaFixa(pagina, "Valor6to24");
    Valor24toN = caixaFixa(pagina, "Valor24toN");
    Cabecas = caixaFixa(pagina, "Cabecas");
    Encabecamento = caixaFixa(pagina, "Encabecamento");
    negrito(Encabecamento);
    bCalculos = named<QPushButton>(pagina, "bCalculos", "Efectuar Cálculos");
    bCalculos->setAutoDefault(false);
    Mod_Geral::FormatarBotaoPlano(bCalculos);
    bCalculos->setCursor(Qt::PointingHandCursor);

    auto* grelha = new QGridLayout(pagina);
    int linha = 0;
    grelha->addWidget(rotulo(pagina, "Área Total da Exploração:"), linha, 0);
    grelha->addWidget(AreaTotal, linha, 1, 1, 2);
    grelha->addWidget(rotulo(pagina, "ha"), linha++, 3);
    auto* linhaEtched = named<Bevel>(pagina, "Bevel1");
    linhaEtched->setTipo(Bevel::Linha);
    linhaEtched->setFixedHeight(4);
    grelha->addWidget(linhaEtched, linha++, 0, 1, 7);
    grelha->addWidget(rotulo(pagina, "Efectivo Total:"), linha, 0);
    grelha->addWidget(EfectTotal, linha++, 1);
    // Each age class is one row laid out as "count x coefficient = value", with the three boxes in
    // columns 1, 3 and 5.
    const QList<std::tuple<const char*, QLineEdit*, QLineEdit*, QLineEdit*>> classes = {
        {"Idade até 6 meses:", Efect0to6, Coef0to6, Valor0to6},
        {"Idade de 6 a 24 meses:", Efect6to24, Coef6to24, Valor6to24},
        {"Idade superior a 24 meses:", Efect24toN, Coef24toN, Valor24toN}};
    for (const auto& [legenda, efectivo, coeficiente, valor] : classes) {
        grelha->addWidget(rotulo(pagina, QString::fromUtf8(legenda)), linha, 0);
        grelha->addWidget(efectivo, linha, 1);
        grelha->addWidget(rotulo(pagina, "x"), linha, 2, Qt::AlignCenter);
        grelha->addWidget(coeficiente, linha, 3);
        grelha->addWidget(rotulo(pagina, "="), linha, 4, Qt::AlignCenter);
        grelha->addWidget(valor, linha++, 5);
    }
    grelha->addWidget(rotulo(pagina, "Número de Cabeças Normais:"), linha, 0, 1, 5, Qt::AlignRight);
    grelha->addWidget(Cabecas, linha++, 5);
    auto* legendaDensidade = rotulo(pagina, "Valor do Encabeçamento:");
    negrito(legendaDensidade);
    grelha->addWidget(legendaDensidade, linha, 0, 1, 5, Qt::AlignRight);
    grelha->addWidget(Encabecamento, linha++, 5);
    grelha->addWidget(bCalculos, linha++, 5);
    // The stretch row under the last widget keeps the grid packed at the top of the page.
    grelha->setRowStretch(linha, 1);
    return pagina;
}

void fExploracao::construir()
{
    auto* detentor = named<QGroupBox>(this, "Frame1", "Proprietário (Detentor)");
    DetNumero = caixaFixa(detentor, "DetNumero", true);
    DetNome = caixaFixa(detentor, "DetNome", true);
    DetContrib = caixaFixa(detentor, "DetContrib", true);
    // The owner boxes never take focus, because the owner is fixed by the caller and not typed.
    for (QLineEdit* c : {DetNumero, DetNome, DetContrib})
        c->setFocusPolicy(Qt::NoFocus);
    DetNome->setAlignment(Qt::AlignLeft);
    DetContrib->setAlignment(Qt::AlignLeft);
    auto* filaDetentor = new QGridLayout(detentor);
    filaDetentor->addWidget(rotulo(detentor, "Número"), 0, 0);
    filaDetentor->addWidget(rotulo(detentor, "Nome"), 0, 1);
    filaDetentor->addWidget(rotulo(detentor, "Contribuinte"), 0, 2);
    filaDetentor->addWidget(DetNumero, 1, 0);
    filaDetentor->addWidget(DetNome, 1, 1);
    filaDetentor->addWidget(DetContrib, 1, 2);
    filaDetentor->setColumnStretch(1, 1);

    MarcaExp = CaixaTexto(this, "MarcaExp", 8);
    negrito(MarcaExp);
    QPalette destaque = MarcaExp->palette();
    destaque.setColor(QPalette::Text, destaque.color(QPalette::Highlight));
    MarcaExp->setPalette(destaque);
    TipoProducao = named<QComboBox>(this, "TipoProducao");
    Custo = CaixaTexto(this, "Custo");
    Custo->setAlignment(Qt::AlignRight);
    negrito(Custo);
    auto* cabecalho = new QGridLayout;
    cabecalho->addWidget(rotulo(this, "Marca de Exploração:"), 0, 0);
    cabecalho->addWidget(MarcaExp, 0, 1);
    cabecalho->addWidget(rotulo(this, "Tipo de Produção:"), 0, 2);
    cabecalho->addWidget(TipoProducao, 0, 3);
    cabecalho->addWidget(rotulo(this, "Custo administrativo diário aproximado (€):"), 1, 0, 1, 3, Qt::AlignRight);
    cabecalho->addWidget(Custo, 1, 3);
    cabecalho->setColumnStretch(3, 1);

    Tb = named<QTabBar>(this, "Tb");
    for (const char* legenda : {"Identificação", "Livro de Existências", "Área/Encabeçamento", "Observações"})
        Tb->addTab(QString::fromUtf8(legenda));
    Tb->setExpanding(false);
    auto* observacoes = named<QFrame>(this, "Fr");
    Obs = notas(observacoes, "Obs", 0);
    (new QVBoxLayout(observacoes))->addWidget(Obs);
    // Fr must follow the order of the tab captions above, because tab index i shows Fr[i] through
    // mostrarSeparador.
    Fr = {qobject_cast<QFrame*>(construirIdentificacao()), qobject_cast<QFrame*>(construirLivro()),
          qobject_cast<QFrame*>(construirArea()), observacoes};
    // The four pages share the tab strip's client area.
    auto* paginas = new QGridLayout;
    for (QFrame* f : Fr) {
        f->setFrameShape(QFrame::NoFrame);
        paginas->addWidget(f, 0, 0);
    }
    auto* separadores = new QFrame(this);
    separadores->setObjectName("Separadores");
    separadores->setFrameShape(QFrame::StyledPanel);
    separadores->setLayout(paginas);

    bBuscas = named<QPushButton>(this, "bBuscas", "&Buscas");
    bParques = named<QPushButton>(this, "bParques", "&Parques");
    bParques->setToolTip("Tabela de Parques");
    bAnimais = named<QPushButton>(this, "bAnimais", "&Animais");
    bAnimais->setToolTip("Consultar os Animais desta Exploração");
    for (QPushButton* b : {bBuscas, bParques, bAnimais}) {
        b->setAutoDefault(false);
        // The three buttons join the frame's own button column.
        colunaBotoes()->addWidget(b);
    }
    // The search component stays hidden; Buscas only asks it for a condition.
    Crivador = named<Crivex1::Crivador>(this, "Crivador");
    Crivador->hide();

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(detentor);
    esquerda->addLayout(cabecalho);
    esquerda->addSpacing(6);
    esquerda->addWidget(Tb);
    esquerda->addWidget(separadores, 1);
    auto* topo = new QHBoxLayout(this);
    topo->addLayout(esquerda, 1);
    topo->addLayout(colunaBotoes());
    setFixedSize(760, 520);
}

void fExploracao::ligar()
{
    // Index 2 is the area page, so switching to it always recomputes the density.
    connect(Tb, &QTabBar::currentChanged, this, [this](int indice) {
        mostrarSeparador(indice);
        if (indice == 2)
            calcular();
    });
    // After the frame's own handler has moved DN.
    connect(Volante, &VolanteV3::Deslocou, this, [this](qint16& sentido, qint16&) {
        // Only moves of 1 to 3 steps either way recompute. A move of 0 is no move, and larger
        // jumps are skipped.
        if (Tb->currentIndex() == 2 && sentido != 0 && std::abs(sentido) <= 3)
            calcular();
    });
    connect(bCalculos, &QPushButton::clicked, this, [this] {
        // Focus goes to the tab bar first, so the area box loses focus and its FocusOut
        // reformatting runs before the calculation reads its text.
        Tb->setFocus();
        calcular();
    });
    connect(Distrito, &ComboNum::mValorAlterou, this, [this](qint32& novo, qint32& ultimo, const QVariant&) {
        // The tracker hears every event, even one that repeats the same code. On a real change,
        // setting the municipality to 0 runs that box's own handler first (when it was not 0
        // already). That handler empties the parish in the same way, and then the new district's
        // municipalities are loaded.
        distrito_.Mudou();
        if (novo == ultimo)
            return;
        Concelho->setmValorNumero(0);
        CarregarConcelhos(novo);
    });
    connect(Concelho, &ComboNum::mValorAlterou, this, [this](qint32& novo, qint32& ultimo, const QVariant&) {
        concelho_.Mudou();
        if (novo == ultimo)
            return;
        // The parish list depends on both codes, so the district is read from its box, which
        // already holds the new value.
        Freguesia->setmValorNumero(0);
        CarregarFreguesias(Distrito->mValorNumero(), novo);
    });
    connect(Freguesia, &ComboNum::mValorAlterou, this, [this] { freguesia_.Mudou(); });
    connect(CPO, &ComboNum::mValorAlterou, this, [this] { cpo_.Mudou(); });
    connect(bBuscas, &QPushButton::clicked, this, &fExploracao::Buscas);
    connect(bTbCPO, &QPushButton::clicked, this, [this] { ControlosFicha::AbrirTabelaPostal(this, CPO); });
    connect(bTbINE, &QPushButton::clicked, this, &fExploracao::TbINE);
    connect(bParques, &QPushButton::clicked, this, &fExploracao::Parques);
    connect(bAnimais, &QPushButton::clicked, this,
            [this] { JanelasDaExploracao::AbrirAnimais(numeroProprietario(), marca()); });
    connect(bConsultarLivro, &QPushButton::clicked, this,
            [this] { JanelasDaExploracao::AbrirLivro(numeroProprietario(), marca()); });
    // The book's printing takes the mark as the box holds it.
    connect(bEmitirLivro, &QPushButton::clicked, this,
            [this] { JanelasDaExploracao::ImprimirLivro(numeroProprietario(), MarcaExp->text()); });
    connect(bAlteracoeslivro, &QPushButton::clicked, this,
            [this] { JanelasDaExploracao::AbrirAlteracoesLivro(numeroProprietario(), marca()); });
    // Custo and AreaTotal switch between edit form and display form in eventFilter as they gain
    // and lose focus.
    for (QLineEdit* c : {Custo, AreaTotal})
        c->installEventFilter(this);
}

void fExploracao::valoresIniciais()
{
    const QDate hoje = Relogio::Hoje();
    Inicio->Mostrar(QDate(), hoje);
    LivroDtAbertura->Mostrar(QDate(), hoje);
    AreaTotal->setText(Exploracoes::FormatarArea(0));
    Custo->setText(Exploracoes::FormatarCusto(0));
    // The coefficients are shown with one decimal. The density calculation reads these boxes
    // rather than the settings.
    Coef0to6->setText(FormatoNumero::Formatar(Arranque::CoefEncabec0to6, "0.0"));
    Coef6to24->setText(FormatoNumero::Formatar(Arranque::CoefEncabec6to24, "0.0"));
    Coef24toN->setText(FormatoNumero::Formatar(Arranque::CoefEncabec24toN, "0.0"));
    for (QLineEdit* c : {Cabecas, Encabecamento, Valor0to6, Valor6to24, Valor24toN})
        c->setText(FormatoNumero::Formatar(0.0, "0.00"));
    for (QLineEdit* c : {EfectTotal, Efect0to6, Efect6to24, Efect24toN})
        c->setText("0");
}

void fExploracao::CarregarCodigosPostais()
{
    ControlosFicha::CarregarCodigosPostais(CPO);
}

void fExploracao::CarregarDistritos()
{
    // GROUP BY gives each district once from the territory table, sorted by name.
    Distrito->setmRecordSet(ModeloCodigos::daConsulta(
        Arranque::DBase().connection(), "SELECT Distrito, DesDist FROM " + Arranque::DBase().qualify("TbTerritorio")
                                            + " GROUP BY Distrito, DesDist ORDER BY DesDist COLLATE PT"));
}

void fExploracao::CarregarConcelhos(qint32 nDistrito)
{
    // GROUP BY collapses repeated territory rows into one entry per municipality of the given
    // district.
    carregarTerritorio(Concelho,
                       "SELECT Concelho, DesConc FROM %1 WHERE Distrito = ?"
                       " GROUP BY Distrito, Concelho, DesConc ORDER BY DesConc COLLATE PT",
                       {nDistrito});
}

void fExploracao::CarregarFreguesias(qint32 nDistrito, qint32 nConcelho)
{
    carregarTerritorio(Freguesia,
                       "SELECT Freguesia, DesFreg FROM %1 WHERE Distrito = ? AND Concelho = ?"
                       " GROUP BY Freguesia, DesFreg ORDER BY DesFreg COLLATE PT",
                       {nDistrito, nConcelho});
}

// %1 takes the qualified table name. Errors are shown here, so a cascade started from a box's
// change handler never throws out of it.
void fExploracao::carregarTerritorio(ComboNum* caixa, const QString& sql, const QVariantList& valores)
{
    try {
        caixa->setmRecordSet(ModeloCodigos::daConsulta(
            Arranque::DBase().connection(), sql.arg(Arranque::DBase().qualify("TbTerritorio")), valores));
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void fExploracao::CarregarDRA()
{
    // Each item keeps the region code as data and the name as text. Index -1 shows no choice until
    // a record selects one.
    LivroDRA->clear();
    db::Statement consulta(Arranque::DBase().connection(),
                           "SELECT RegiaoAgraria, DesRA FROM " + Arranque::DBase().qualify("TbTerritorio")
                               + " GROUP BY RegiaoAgraria, DesRA ORDER BY DesRA COLLATE PT");
    while (consulta.step())
        LivroDRA->addItem(consulta.value(1).toString(), consulta.value(0).toInt());
    LivroDRA->setCurrentIndex(-1);
}

void fExploracao::CarregarTiposProducao()
{
    TipoProducao->clear();
    db::Statement consulta(Arranque::DBase().connection(),
                           "SELECT Codigo, Designacao FROM " + Arranque::DBase().qualify("TbTiposProducao")
                               + " ORDER BY Codigo");
    while (consulta.step())
        TipoProducao->addItem(consulta.value(0).toString() + " - " + consulta.value(1).toString(),
                              consulta.value(0).toInt());
    TipoProducao->setCurrentIndex(-1);
}

QList<QWidget*> fExploracao::botoesDaNavegacao() const
{
    return {bBuscas, bParques, bAnimais, bConsultarLivro, bEmitirLivro, bAlteracoeslivro};
}

void fExploracao::aoPrimeiraActivacao()
{
    // The header comes from nProprietario, which clsFicExploracao sets through AbridorFicha's
    // callback. The number is shown even when the name lookup fails.
    DetNumero->setText(QString::number(nProprietario));
    try {
        DetNome->setText(Mod_Data::NomeDoProprietario(nProprietario));
        DetContrib->setText(Mod_Data::ContribuinteDoProprietario(nProprietario));
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void fExploracao::aoModoNovo()
{
    // A new record starts on the identification page with the cursor on the mark, the field the
    // save checks.
    Tb->setCurrentIndex(0);
    mostrarSeparador(0);
    MarcaExp->setFocus();
}

void fExploracao::mostrarSeparador(int indice)
{
    Mod_Geral::MostrarSeparador(QList<QWidget*>(Fr.cbegin(), Fr.cend()), indice);
}

void fExploracao::LimparCampos()
{
    for (QLineEdit* c : {MarcaExp, Designacao, Morada, Localidade, LocalProducao, Mod256, LivroNumero, LivroAnexo,
                         LivroAutorizacao})
        c->clear();
    LivroObs->clear();
    Obs->clear();
    TipoProducao->setCurrentIndex(-1);
    LivroDRA->setCurrentIndex(-1);
    Custo->setText(Exploracoes::FormatarCusto(0));
    AreaTotal->setText(Exploracoes::FormatarArea(0));
    const QDate hoje = Relogio::Hoje();
    Inicio->Mostrar(QDate(), hoje);
    LivroDtAbertura->Mostrar(QDate(), hoje);
    // The postal code, the territory and the issuing entity stay: a new
    // holding usually shares them with the one shown before.
    codigosMostrados();
    // The density results are recomputed for the cleared mark, so no figures from the previous
    // holding stay on screen.
    calcular();
}

void fExploracao::codigosMostrados()
{
    cpo_.Mostrado(CPO->mValorNumero());
    distrito_.Mostrado(Distrito->mValorNumero());
    concelho_.Mostrado(Concelho->mValorNumero());
    freguesia_.Mostrado(Freguesia->mValorNumero());
}

void fExploracao::mostrarCampos()
{
    const db::Recordset& rs = *DN;
    MarcaExp->setText(textoDe(rs, "Exploracao"));
    // A Null type shows no choice; otherwise the item is the one whose data equals the stored
    // code.
    TipoProducao->setCurrentIndex(
        rs.isNull("TipoProducao") ? -1 : Mod_Geral::IndiceItemData(TipoProducao, rs.value("TipoProducao").toInt()));
    // A Null cost leaves the box blank rather than showing a formatted 0.
    Custo->setText(rs.isNull("CustoDiario") ? QString()
                                            : Exploracoes::FormatarCusto(rs.value("CustoDiario").toDouble()));
    Designacao->setText(textoDe(rs, "Designacao"));
    Morada->setText(textoDe(rs, "Morada"));
    Localidade->setText(textoDe(rs, "Localidade"));
    // Each territory box raises its event at once, reloading the list below
    // it before that code is set.
    CPO->setmValorNumero(rs.value("CodPostal").toInt());
    Distrito->setmValorNumero(rs.value("Distrito").toInt());
    Concelho->setmValorNumero(rs.value("Concelho").toInt());
    Freguesia->setmValorNumero(rs.value("Freguesia").toInt());
    // Mostrado runs after the boxes are set, so each tracker ends up on the loaded value rather
    // than on the Mudou calls those sets raised.
    cpo_.Mostrado(rs.value("CodPostal").toInt());
    distrito_.Mostrado(rs.value("Distrito").toInt());
    concelho_.Mostrado(rs.value("Concelho").toInt());
    freguesia_.Mostrado(rs.value("Freguesia").toInt());
    LocalProducao->setText(textoDe(rs, "LocProducao"));
    const QDate hoje = Relogio::Hoje();
    Inicio->Mostrar(rs.dateValue("Inicio").date(), hoje);
    Mod256->setText(textoDe(rs, "Mod256"));
    LivroNumero->setText(textoDe(rs, "LivroNumero"));
    LivroAnexo->setText(textoDe(rs, "LivroAnexo"));
    LivroDtAbertura->Mostrar(rs.dateValue("LivroDtAbertura").date(), hoje);
    LivroAutorizacao->setText(textoDe(rs, "LivroAutorizacao"));
    LivroDRA->setCurrentIndex(
        rs.isNull("LivroDRA") ? -1 : Mod_Geral::IndiceItemData(LivroDRA, rs.value("LivroDRA").toInt()));
    LivroEmissor->setText(textoDe(rs, "LivroEmissor"));
    LivroObs->setPlainText(textoDe(rs, "LivroObs"));
    Obs->setPlainText(textoDe(rs, "Obs"));
    // A Null area converts to 0 and shows as a formatted zero.
    AreaTotal->setText(Exploracoes::FormatarArea(rs.value("Area").toDouble()));
}

qint32 fExploracao::numeroProprietario() const
{
    // The owner is read back from the header box by NumeroInicial, not from nProprietario.
    return GravacaoFicha::NumeroInicial(DetNumero->text());
}

QString fExploracao::marca() const
{
    // The trimmed mark serves the lookups and child windows; the save and the book printing use
    // the box's raw text.
    return GravacaoFicha::Aparar(MarcaExp->text());
}

Exploracoes::Ficha fExploracao::Recolher() const
{
    Exploracoes::Ficha f;
    f.proprietario = numeroProprietario();
    f.marca = MarcaExp->text();
    // No production type chosen is written as 0; the same rule applies to the agricultural region
    // below.
    f.tipoProducao = TipoProducao->currentIndex() < 0 ? 0 : Mod_Geral::ItemDataSeleccionado(TipoProducao);
    f.custo = Custo->text();
    f.designacao = Designacao->text();
    f.morada = Morada->text();
    f.localidade = Localidade->text();
    // Each code goes through its tracker's AGravar, so the value written is whatever the tracker
    // returns for the box's current code.
    f.codPostal = cpo_.AGravar(CPO->mValorNumero());
    f.distrito = distrito_.AGravar(Distrito->mValorNumero());
    f.concelho = concelho_.AGravar(Concelho->mValorNumero());
    f.freguesia = freguesia_.AGravar(Freguesia->mValorNumero());
    f.locProducao = LocalProducao->text();
    f.inicio = Inicio->Valor();
    f.mod256 = Mod256->text();
    f.livroNumero = LivroNumero->text();
    f.livroAnexo = LivroAnexo->text();
    f.livroDtAbertura = LivroDtAbertura->Valor();
    f.livroAutorizacao = LivroAutorizacao->text();
    f.livroDRA = LivroDRA->currentIndex() < 0 ? 0 : Mod_Geral::ItemDataSeleccionado(LivroDRA);
    f.livroEmissor = LivroEmissor->text();
    f.livroObs = LivroObs->toPlainText();
    f.obs = Obs->toPlainText();
    f.area = AreaTotal->text();
    return f;
}

bool fExploracao::GravarRegisto()
{
    const Exploracoes::Ficha f = Recolher();
    // Only the first missing field is reported, and the owner is checked before the mark.
    switch (Exploracoes::CampoEmFalta(f)) {
    case Exploracoes::Falta::Proprietario:
        msg::Beep();
        msg::MsgBox("Falta o Número de Proprietário...", msg::Exclamation, "Gravação de Exploração");
        return false;
    case Exploracoes::Falta::Marca:
        msg::Beep();
        MarcaExp->setFocus();
        msg::MsgBox("Falta a Marca de Exploração...", msg::Exclamation, "Gravação de Exploração");
        return false;
    case Exploracoes::Falta::Nada:
        break;
    }
    // One moment for every log row of this save.
    const QDateTime momento = Relogio::Agora();
    // The lambda does the actual write for whatever mode gravarComPerguntas passes. The two texts
    // are the duplicate-mark message and its caption.
    return gravarComPerguntas(
        [&](const GravacaoFicha::Modo& modo) {
            return Exploracoes::GravarRegisto(*DN, Arranque::DBase(), f, modo, Arranque::NomeUtilizador, momento);
        },
        "Já existe uma Exploração com esta Marca Oficial\r\npara este Proprietário...", "Exploração Já Existe");
}

std::optional<GravacaoFicha::Aviso> fExploracao::impedimentoEliminar()
{
    // The check is keyed on the owner number and the trimmed mark.
    return Exploracoes::ImpedimentoEliminar(numeroProprietario(), marca());
}

QString fExploracao::perguntaEliminar() const
{
    return QStringLiteral("Confirma a eliminação desta ficha de Exploração?");
}

void fExploracao::calcular()
{
    // The busy cursor lasts until this call returns.
    CursorOcupado ampulheta;
    CalcularEncabecamento(numeroProprietario(), MarcaExp->text());
}

void fExploracao::CalcularEncabecamento(qint32 nProprietario, const QString& sExploracao)
{
    Encabecamento::Resultado r;
    try {
        // The area and coefficients go in as the boxes' texts, with today as the reference date.
        // On a database error the message is shown and the result boxes keep their previous
        // values.
        r = Encabecamento::CalcularEncabecamento(Arranque::DBase(),
                                                 {nProprietario, sExploracao, AreaTotal->text(), Coef0to6->text(),
                                                  Coef6to24->text(), Coef24toN->text(), Relogio::Hoje()});
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
        return;
    }
    EfectTotal->setText(r.EfectTotal);
    Efect0to6->setText(r.Efect0to6);
    Efect6to24->setText(r.Efect6to24);
    Efect24toN->setText(r.Efect24toN);
    Valor0to6->setText(r.Valor0to6);
    Valor6to24->setText(r.Valor6to24);
    Valor24toN->setText(r.Valor24toN);
    Cabecas->setText(r.Cabecas);
    Encabecamento->setText(r.Encabecamento);
}

bool fExploracao::eventFilter(QObject* objecto, QEvent* event)
{
    // On focus in, the box switches to its editing form, and its text is selected on the next
    // event-loop pass, after Qt has placed the cursor. On focus out, the text is put back in
    // display form.
    const bool entra = event->type() == QEvent::FocusIn;
    const bool sai = event->type() == QEvent::FocusOut;
    if ((entra || sai) && (objecto == Custo || objecto == AreaTotal)) {
        auto* caixa = static_cast<QLineEdit*>(objecto);
        const bool custo = caixa == Custo;
        if (entra) {
            caixa->setText(custo ? Exploracoes::CustoParaEditar(caixa->text())
                                 : Exploracoes::AreaParaEditar(caixa->text()));
            QTimer::singleShot(0, caixa, [caixa] { Mod_Geral::SeleccionarTexto(caixa); });
        } else {
            caixa->setText(custo ? Exploracoes::MostrarCusto(caixa->text()) : Exploracoes::MostrarArea(caixa->text()));
        }
    }
    // The event is always passed on, so the frame's own filtering still runs.
    return FichaRegisto::eventFilter(objecto, event);
}

void fExploracao::Buscas()
{
    Crivex1::FilterFields campos;
    try {
        // The search fields are read from the database each time, and a failure cancels the
        // search.
        campos = Exploracoes::CamposBusca(Arranque::DBase());
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
        return;
    }
    // An empty result, meaning the search was cancelled, leaves the current record where it is.
    if (const std::optional<QString> condicao = Crivador->Buscar(campos))
        BuscarRegisto(*condicao);
}

void fExploracao::TbINE()
{
    clsTbINE territorio(this);
    // The current codes seed the territory table. On confirmation, the three chosen codes replace
    // them, and each set runs the cascade.
    if (territorio.Executar(qint16(Distrito->mValorNumero()), qint16(Concelho->mValorNumero()),
                            qint16(Freguesia->mValorNumero()), true)) {
        Distrito->setmValorNumero(territorio.CopiaDistrito());
        Concelho->setmValorNumero(territorio.CopiaConcelho());
        Freguesia->setmValorNumero(territorio.CopiaFreguesia());
    }
    // The same codes again, for the names: no change of the boxes.
    for (ComboNum* caixa : {Distrito, Concelho, Freguesia}) {
        // The blocker silences mValorAlterou during the re-set, so the cascade does not clear the
        // lower boxes again.
        const QSignalBlocker semEvento(caixa);
        caixa->setmValorNumero(caixa->mValorNumero());
    }
}

void fExploracao::Parques()
{
    clsFicParques parques;
    // The pens window opens on this owner and the trimmed mark.
    parques.Proprietario = numeroProprietario();
    parques.Exploracao = marca();
    parques.Executar(this);
}
