/*
 * Modal editor of a saved Mod.253 guide, mostly read-only. The constructor builds the widgets and
 * restores the window's place. The first activation with CarregaPendente set reads the header and
 * lines of cClasse's number through EdicaoGuia253, so cClasse must be set before exec. The header
 * fills boxes on four frames that share one area; the tab bar and Destino choose which frame
 * shows. Lines go into the FlexGrid model grelha_ shown by GrelhaFlex Grelha, and each row's
 * later-document value, kept as cell data, drives the tooltip, the "Guia Seg." panel and the line
 * buttons.
 */
#include "documents/editarguia/fEditaGuia253.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "controls/grid/PrintableGrid.h"
#include "controls/printouts/PainelImpressora.h"
#include "core/DateText.h"
#include "data/lookups/Mod_Data_Guias.h"
#include "documents/editarguia/EdicaoGuia253.h"
#include "documents/editarguia/JanelasCorreccao.h"
#include "documents/editarguia/clsEditarGuia.h"
#include "documents/guias253/ImpressaoGuia253.h"
#include "documents/guideadd/fGuia253Adicionar.h"
#include "documents/guideprint/clsImprimirGuia.h"
#include "masters/animals/clsFicAnimais.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QApplication>
#include <array>
#include <functional>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>

using ui::placed;

namespace {

// One grid column: its heading, its key and its alignment. The order of kColunas must match the
// cell order passed to AddItem in LerLinhasGuia and the kCol constants.
struct ColunaEditor {
    const char* titulo;
    const char* chave;
    int alinhamento;
};

const ColunaEditor kColunas[] = {
    {"L.", "Linha", grid::AlinhaDireita},
    {"Auricular", "Auricular", grid::AlinhaGeral},
    {"M.", "Posterior", grid::AlinhaCentro},
    {"Dt.Nascimento", "DtNascimento", grid::AlinhaCentro},
    {"Sexo", "Sexo", grid::AlinhaGeral},
    {"Num.Casa", "NumCasa", grid::AlinhaGeral},
    {"Aptidão", "Aptidao", grid::AlinhaGeral},
    {"Raça", "Raca", grid::AlinhaGeral},
    {"Passaporte", "Passaporte", grid::AlinhaEsquerda},
    {"Situação", "Situacao", grid::AlinhaGeral},
    {"Marca Mãe", "MarcaMae", grid::AlinhaGeral},
};
// Indexes into kColunas. The mark column (index 2) carries a picture and hidden cell data instead
// of text.
constexpr int kColLinha = 0;
constexpr int kColAuricular = 1;
constexpr int kColPosterior = 2;

// Returns a transparent pixmap of the given size, drawn by the callback with antialiasing on.
QPixmap desenho(int largura, int altura, const std::function<void(QPainter&)>& desenhar)
{
    QPixmap p(largura, altura);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    desenhar(pintor);
    return p;
}

// "Guia Posterior": a red arrow pointing right.
QPixmap setaVermelha()
{
    // Static, so it is drawn on the first call and the same pixmap is returned afterwards. The
    // other pixmap helpers work the same way.
    static const QPixmap p = desenho(11, 9, [](QPainter& q) {
        q.setPen(Qt::NoPen);
        q.setBrush(QColor(220, 0, 0));
        q.drawRect(0, 3, 6, 3);
        q.drawPolygon(QPolygon({QPoint(5, 0), QPoint(10, 4), QPoint(5, 8)}));
    });
    return p;
}

// "Guia Final": a blue ring.
QPixmap anelAzul()
{
    static const QPixmap p = desenho(11, 9, [](QPainter& q) {
        q.setPen(QPen(QColor(0, 0, 220), 2));
        q.setBrush(Qt::NoBrush);
        q.drawEllipse(QRectF(2, 1, 7, 7));
    });
    return p;
}

// A printer with a sheet coming out.
QPixmap impressora()
{
    static const QPixmap p = desenho(16, 16, [](QPainter& q) {
        q.setPen(Qt::black);
        q.setBrush(Qt::white);
        q.drawRect(4, 1, 8, 6);
        q.setBrush(QColor(160, 160, 160));
        q.drawRect(1, 6, 14, 6);
        q.setBrush(Qt::white);
        q.drawRect(4, 10, 8, 5);
    });
    return p;
}

// The line's marker in the fixed column.
QPixmap marcador()
{
    static const QPixmap p = desenho(7, 7, [](QPainter& q) {
        q.setPen(Qt::NoPen);
        q.setBrush(Qt::black);
        q.drawPolygon(QPolygon({QPoint(1, 0), QPoint(6, 3), QPoint(1, 6)}));
    });
    return p;
}

// The base colour is replaced by the window colour, so the read-only, unfocusable box looks like
// part of the form. Bold is used only for Numero.
QLineEdit* caixa(QWidget* pai, const char* nome, const QRect& lugar, bool negrito = false)
{
    auto* c = placed<QLineEdit>(pai, nome, lugar);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    QPalette p = c->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    c->setPalette(p);
    if (negrito) {
        QFont f = c->font();
        f.setBold(true);
        c->setFont(f);
    }
    return c;
}

// Each item's data is its own index, so seleccionar(c, 2) picks the third item. The combo stays
// disabled and only shows values.
QComboBox* lista(QWidget* pai, const char* nome, const QRect& lugar, const QStringList& itens)
{
    auto* c = placed<QComboBox>(pai, nome, lugar);
    for (int i = 0; i < itens.size(); ++i)
        c->addItem(itens[i], i);
    c->setEnabled(false);
    return c;
}

void rotulo(QWidget* pai, const QString& texto, const QRect& lugar)
{
    auto* l = new QLabel(texto, pai);
    l->setGeometry(lugar);
}

// An invalid or null date shows as an empty box instead of being formatted.
QString dataCurta(const QDate& d)
{
    return d.isValid() ? DateText::shortDate(d) : QString();
}

// The item that carries the value, none when no item does.
void seleccionar(QComboBox* c, int valor)
{
    // findData gives -1 when no item holds the value, which leaves the combo blank; for example,
    // Pais 5 shows nothing.
    c->setCurrentIndex(c->findData(valor));
}

}  // namespace

// The controls must exist before LugarJanela::Restaurar and MostrarPagina touch them.
// MostrarPagina starts on the origin frame, because the tab index is 0.
fEditaGuia253::fEditaGuia253(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fEditaGuia253"));
    setWindowTitle(QStringLiteral("Guia Modelo 253/DGV"));
    resize(Twips::px(9270), Twips::px(6135));
    criarControlos();
    LugarJanela::Restaurar(this);
    MostrarPagina();
}

fEditaGuia253::~fEditaGuia253() = default;

void fEditaGuia253::criarControlos()
{
    criarCabecalho();
    criarPaginas();
    criarGrelha();
    criarEstado();
    const struct {
        QPushButton** botao;
        const char* nome;
        const char* texto;
        int topo;
        void (fEditaGuia253::*accao)();
    } coluna[] = {
        {&bCorrigirNum, "bCorrigirNum", "Corrigir Num.Guia", 855, &fEditaGuia253::CorrigirNumGuia},
        {&bCorrigirDt, "bCorrigirDt", "Corrigir Dt.Saída", 1215, &fEditaGuia253::CorrigirDtSaida},
        {&bEliminarGuia, "bEliminarGuia", "Eliminar Guia", 1575, &fEditaGuia253::EliminarGuia},
        {&bImprimirGSaida, "bImprimirGSaida", "Imprimir G.Saída", 1935, &fEditaGuia253::ImprimirGSaida},
        {&bImprimirGuia, "bImprimirGuia", "&Imprimir Guia", 2295, &fEditaGuia253::ImprimirGuia},
    };
    // The tops are in twips, 360 apart. Each button's click calls the member named in its row of
    // the table.
    for (const auto& b : coluna) {
        *b.botao = placed<QPushButton>(this, b.nome, Twips::rect(7425, b.topo, 1545, 320), QString::fromUtf8(b.texto));
        connect(*b.botao, &QPushButton::clicked, this, b.accao);
    }
    bSair = placed<QPushButton>(this, "bSair", Twips::rect(7425, 2665, 1545, 320), QStringLiteral("&Sair"));
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    const struct {
        QPushButton** botao;
        const char* nome;
        const char* texto;
        int esquerda;
        void (fEditaGuia253::*accao)();
    } linha[] = {
        {&bFichaAnimal, "bFichaAnimal", "&Ficha Animal", 2115, &fEditaGuia253::FichaAnimal},
        {&bGuiaSeguinte, "bGuiaSeguinte", "&Guia Seguinte", 3690, &fEditaGuia253::GuiaSeguinte},
        {&bAnularLinha, "bAnularLinha", "A&nular Linha", 5355, &fEditaGuia253::AnularLinha},
        {&bAdicionar, "bAdicionar", "A&dicionar Linhas", 6975, &fEditaGuia253::AdicionarLinhas},
    };
    for (const auto& b : linha) {
        *b.botao = placed<QPushButton>(this, b.nome, Twips::rect(b.esquerda, 3060, 1545, 270), QString::fromUtf8(b.texto));
        connect(*b.botao, &QPushButton::clicked, this, b.accao);
    }
    // These stay disabled until RegraLinha sees a current line, or a line with a later document.
    bFichaAnimal->setEnabled(false);
    bGuiaSeguinte->setEnabled(false);
}

void fEditaGuia253::criarCabecalho()
{
    auto* frNumero = placed<QGroupBox>(this, "FrNumero", Twips::rect(225, 90, 2085, 690), QStringLiteral("Número:"));
    Numero = caixa(frNumero, "Numero", Twips::rect(120, 270, 1845, 315), true);
    FrDestino = placed<QGroupBox>(this, "FrDestino", Twips::rect(2340, 90, 2085, 690), QStringLiteral("Destino:"));
    Destino = lista(FrDestino, "Destino", Twips::rect(120, 270, 1845, 315),
                    {QStringLiteral("Matadouro"), QStringLiteral("Cliente"), QStringLiteral("Exploração Interna")});
    // Until a header is read, the destination shows Exploração Interna, so the destination tab
    // shows Fr[1].
    Destino->setCurrentIndex(2);
    auto* frMov = placed<QGroupBox>(this, "FrMovimento", Twips::rect(225, 810, 4200, 735), QStringLiteral("Movimento:"));
    Sentido = lista(frMov, "Sentido", Twips::rect(120, 300, 1900, 315), {QStringLiteral("Entrada"), QStringLiteral("Saída")});
    Pais = lista(frMov, "Pais", Twips::rect(2140, 300, 1940, 315),
                 {QStringLiteral("Portugal"), QStringLiteral("País Comunitário"), QStringLiteral("País Terceiro")});
    auto* frCert =
        placed<QGroupBox>(this, "FrCertificado", Twips::rect(4500, 90, 2625, 1455), QStringLiteral("Guia/Certificado:"));
    rotulo(frCert, QStringLiteral("Número:"), Twips::rect(120, 270, 2300, 240));
    Certificado = caixa(frCert, "Certificado", Twips::rect(120, 510, 2385, 315));
    rotulo(frCert, QStringLiteral("Data de Emissão:"), Twips::rect(120, 870, 2300, 240));
    DtCertificado = caixa(frCert, "DtCertificado", Twips::rect(120, 1080, 1300, 315));
}

void fEditaGuia253::criarPaginas()
{
    Tb = placed<QTabBar>(this, "Tb", Twips::rect(225, 1620, 6600, 330));
    for (const char* t : {"Origem dos Animais", "Destino dos Animais", "Transportador"})
        Tb->addTab(QString::fromUtf8(t));
    connect(Tb, &QTabBar::currentChanged, this, &fEditaGuia253::MostrarPagina);
    const QRect area = Twips::rect(225, 1950, 6900, 1035);
    // All four frames share the same area: Fr[0] origin, Fr[1] destination holding, Fr[2]
    // slaughterhouse, Fr[3] transporter. MostrarPagina leaves exactly one visible.
    for (int i = 0; i < 4; ++i) {
        Fr[i] = new QFrame(this);
        Fr[i]->setObjectName(QStringLiteral("Fr(%1)").arg(i));
        Fr[i]->setGeometry(area);
        Fr[i]->setFrameShape(QFrame::StyledPanel);
    }
    // Detentor, Exploração and a date: the rows of the origin and destination pages.
    const auto pagina = [](QFrame* f, std::array<QLineEdit**, 6> caixas, std::array<const char*, 6> nomes,
                           const char* data) {
        rotulo(f, QStringLiteral("Detentor:"), Twips::rect(90, 90, 1300, 240));
        *caixas[0] = caixa(f, nomes[0], Twips::rect(1400, 60, 700, 315));
        *caixas[1] = caixa(f, nomes[1], Twips::rect(2150, 60, 2800, 315));
        *caixas[2] = caixa(f, nomes[2], Twips::rect(5000, 60, 1800, 315));
        rotulo(f, QStringLiteral("Exploração:"), Twips::rect(90, 420, 1300, 240));
        *caixas[3] = caixa(f, nomes[3], Twips::rect(1400, 390, 1400, 315));
        *caixas[4] = caixa(f, nomes[4], Twips::rect(2850, 390, 3950, 315));
        rotulo(f, QString::fromUtf8(data), Twips::rect(90, 750, 1300, 240));
        *caixas[5] = caixa(f, nomes[5], Twips::rect(1400, 720, 1300, 315));
    };
    // The boxes are filled in the lambda's row order: holder number, name, contact, holding mark,
    // designation, then the page's date.
    pagina(Fr[0], {&OrigemDetNum, &OrigemDetNome, &OrigemDetCont, &OrigemExpMarca, &OrigemExpDesigna, &DtSaida},
           {"OrigemDetNum", "OrigemDetNome", "OrigemDetCont", "OrigemExpMarca", "OrigemExpDesigna", "DtSaida"},
           "Data de Saída:");
    pagina(Fr[1],
           {&DestinoDetNum, &DestinoDetNome, &DestinoDetCont, &DestinoExpMarca, &DestinoExpDesigna, &DtEntrada},
           {"DestinoDetNum", "DestinoDetNome", "DestinoDetCont", "DestinoExpMarca", "DestinoExpDesigna", "DtEntrada"},
           "Data de Entrada:");
    rotulo(Fr[2], QStringLiteral("Matadouro:"), Twips::rect(90, 90, 1300, 240));
    MatCodigo = caixa(Fr[2], "MatCodigo", Twips::rect(1400, 60, 900, 315));
    MatDesigna = caixa(Fr[2], "MatDesigna", Twips::rect(2350, 60, 2600, 315));
    MatCont = caixa(Fr[2], "MatCont", Twips::rect(5000, 60, 1800, 315));
    rotulo(Fr[3], QStringLiteral("Transportador:"), Twips::rect(90, 90, 1300, 240));
    TranspNum = caixa(Fr[3], "TranspNum", Twips::rect(1400, 60, 700, 315));
    TranspDesigna = caixa(Fr[3], "TranspDesigna", Twips::rect(2150, 60, 2800, 315));
    TranspCont = caixa(Fr[3], "TranspCont", Twips::rect(5000, 60, 1800, 315));
    rotulo(Fr[3], QStringLiteral("Matrícula:"), Twips::rect(90, 420, 1300, 240));
    TranspMatricula = caixa(Fr[3], "TranspMatricula", Twips::rect(1400, 390, 1300, 315));
    rotulo(Fr[3], QStringLiteral("Número de Aprovação:"), Twips::rect(2800, 420, 1900, 240));
    TranspAprova = caixa(Fr[3], "TranspAprova", Twips::rect(4750, 390, 2050, 315));
    // The number boxes start at "0". LerCabecalhoGuia keeps that "0" for the origin and
    // destination holder numbers when the read number is empty.
    OrigemDetNum->setText(QStringLiteral("0"));
    DestinoDetNum->setText(QStringLiteral("0"));
    TranspNum->setText(QStringLiteral("0"));
    // The printed icon stays hidden until MostrarEstadoImpressa finds the guide printed.
    pImpressa = placed<QLabel>(this, "pImpressa", Twips::rect(6885, 1645, 240, 240));
    pImpressa->setPixmap(impressora());
    pImpressa->setToolTip(QStringLiteral("Guia já impressa."));
    pImpressa->hide();
}

void fEditaGuia253::criarGrelha()
{
    Tb1 = placed<QTabBar>(this, "Tb1", Twips::rect(225, 3060, 6900, 300));
    Tb1->addTab(QStringLiteral("Animais Movimentados"));
    Tb1->setExpanding(false);
    Tb1->setDrawBase(false);
    // The model's parent is this dialog. PrepararGrelha and LerLinhasGuia rebuild it in place, and
    // fGuia253Adicionar receives it as gOriginal.
    grelha_ = new FlexGrid(this);
    Grelha = placed<GrelhaFlex>(this, "Grelha", Twips::rect(225, 3360, 6900, 2460));
    Grelha->setModel(grelha_);
    Grelha->setEditavel(false);
    Grelha->setMouseTracking(true);
    // Mouse moves over the viewport feed the mark tooltip. The header's events reach eventFilter
    // and fall through to QDialog.
    Grelha->viewport()->installEventFilter(this);
    Grelha->horizontalHeader()->installEventFilter(this);
    connect(Grelha, &GrelhaFlex::RowColChange, this, [this] { linhaActual(Grelha->Row()); });
    connect(Grelha, &GrelhaFlex::DblClick, this, [this](int, int) { FichaAnimal(); });
    // The legend is placed with an empty rectangle and only sized here. resizeEvent moves it into
    // the strip under the grid.
    Image1 = placed<QLabel>(this, "Image1", QRect());
    Image1->setPixmap(setaVermelha());
    Image2 = placed<QLabel>(this, "Image2", QRect());
    Image2->setPixmap(anelAzul());
    lImagem[0] = placed<QLabel>(this, "lImagem(0)", QRect(), QStringLiteral("Guia Posterior"));
    lImagem[1] = placed<QLabel>(this, "lImagem(1)", QRect(), QStringLiteral("Guia Final"));
    for (QLabel* l : {Image1, Image2, lImagem[0], lImagem[1]})
        l->adjustSize();
}

void fEditaGuia253::criarEstado()
{
    Estado = ui::named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    const struct {
        QLabel** painel;
        const char* chave;
        const char* texto;
    } paineis[] = {
        {&painelAnimais, "animais", "Número de Animais: 0"},
        {&painelImpressora, "impressora", "Impressora:"},
        {&painelSeguinte, "seguinte", "Guia Seg.: "},
        {&painelConfImpressora, "confimpressora", " Conf.Impressora "},
    };
    for (const auto& p : paineis) {
        *p.painel = new QLabel(QString::fromUtf8(p.texto), Estado);
        (*p.painel)->setObjectName(QString::fromLatin1(p.chave));
        (*p.painel)->setToolTip(QString::fromUtf8(p.texto));
        (*p.painel)->setFrameShape(QFrame::Panel);
        (*p.painel)->setFrameShadow(QFrame::Sunken);
        // The printer panel gets stretch 1 and takes the width the other panels leave.
        Estado->addWidget(*p.painel, p.painel == &painelImpressora ? 1 : 0);
    }
    // Shown only while the current line has a later document.
    painelSeguinte->hide();
    painelConfImpressora->setCursor(Qt::PointingHandCursor);
    // Without the orientation, the printer left as it is.
    impressora_ = new PainelImpressora(painelImpressora, this, false);
    // A click on "Conf.Impressora" configures the printer; one on the
    // printer's own panel does nothing here.
    painelImpressora->removeEventFilter(impressora_);
    // Clicks on "Conf.Impressora" reach eventFilter below.
    painelConfImpressora->installEventFilter(this);
}

void fEditaGuia253::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Both showing and every activation call activar; CarregaPendente keeps the guide's reading to
    // a single time.
    activar();
}

void fEditaGuia253::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activar();
}

void fEditaGuia253::activar()
{
    ui::LimitarTamanho(this, 9315, 4905);
    if (!CarregaPendente)
        return;
    // The flag is cleared before loading, so an activation raised by the processEvents below does
    // not load a second time.
    CarregaPendente = false;
    PrepararGrelha();
    Numero->setText(cClasse ? cClasse->NumeroGuia : QString());
    LerCabecalhoGuia(Numero->text());
    QApplication::processEvents();
}

void fEditaGuia253::LerCabecalhoGuia(const QString& numero)
{
    CursorOcupado ocupado;
    // When no header is read, the boxes keep what they had, but the lines are still read and the
    // line rules applied.
    if (const auto c = EdicaoGuia253::LerCabecalho(numero)) {
        seleccionar(Sentido, c->sentido);
        seleccionar(Pais, c->pais);
        // Sentido 0 is the first item, "Entrada". For it the destination combo is blanked and its
        // frame disabled; otherwise saiPara picks Matadouro, Cliente or Exploração Interna.
        if (c->sentido == 0) {
            Destino->setCurrentIndex(-1);
            FrDestino->setEnabled(false);
        } else {
            seleccionar(Destino, c->saiPara);
            FrDestino->setEnabled(true);
        }
        Certificado->setText(c->certificado);
        DtCertificado->setText(dataCurta(c->dtCertificado));
        const std::pair<QLineEdit*, QString> caixas[] = {
            {OrigemDetNum, c->origemDetNum},       {OrigemDetNome, c->origemDetNome},
            {OrigemDetCont, c->origemDetCont},     {OrigemExpMarca, c->origemExpMarca},
            {OrigemExpDesigna, c->origemExpDesigna}, {DtSaida, dataCurta(c->dtSaida)},
            {DestinoDetNum, c->destinoDetNum},     {DestinoDetNome, c->destinoDetNome},
            {DestinoDetCont, c->destinoDetCont},   {DestinoExpMarca, c->destinoExpMarca},
            {DestinoExpDesigna, c->destinoExpDesigna}, {DtEntrada, dataCurta(c->dtEntrada)},
            {MatCodigo, c->matCodigo},             {MatDesigna, c->matDesigna},
            {MatCont, c->matCont},                 {TranspNum, c->transpNum},
            {TranspDesigna, c->transpDesigna},     {TranspCont, c->transpCont},
            {TranspMatricula, c->transpMatricula}, {TranspAprova, c->transpAprova},
        };
        // Empty text overwrites every box except the two holder numbers, which keep their "0". For
        // example, an empty origemDetNum leaves "0", while an empty matCodigo clears that box.
        for (const auto& [caixa, texto] : caixas)
            if (!texto.isEmpty() || (caixa != DestinoDetNum && caixa != OrigemDetNum))
                caixa->setText(texto);
        MostrarEstadoImpressa();
        // Run again because Destino may now be Matadouro, which moves the destination tab to
        // Fr[2].
        MostrarPagina();
    }
    LerLinhasGuia(numero);
    RegraLinha();
}

void fEditaGuia253::MostrarEstadoImpressa()
{
    // The printed state is read from the database and cached in impressa_. A printed guide locks
    // line changes and both corrections.
    impressa_ = Mod_Data::GuiaImpressa253(Numero->text());
    pImpressa->setVisible(impressa_);
    for (QPushButton* b : {bAnularLinha, bAdicionar, bCorrigirDt, bCorrigirNum})
        b->setEnabled(!impressa_);
}

// Resets the model to the heading row alone, dropping any lines. Only column 3 is typed as a date.
void fEditaGuia253::PrepararGrelha()
{
    grelha_->setRedraw(false);
    grelha_->setFixedRows(1);
    grelha_->setRows(1);
    grelha_->setCols(static_cast<int>(std::size(kColunas)));
    for (int c = 0; c < grelha_->Cols(); ++c) {
        grelha_->setTextMatrix(0, c, QString::fromUtf8(kColunas[c].titulo));
        grelha_->setColKey(c, QString::fromLatin1(kColunas[c].chave));
        grelha_->setColAlignment(c, kColunas[c].alinhamento);
    }
    grelha_->setColDataType(3, grid::TipoData);
    grelha_->setColFormat(3, QStringLiteral("dd-mm-yyyy"));
    grelha_->setFixedAlignment(grid::AlinhaCentro);
    grelha_->setRow(0);
    grelha_->AutoSize(0, grelha_->Cols() - 1);
    grelha_->setRedraw(true);
    Grelha->setFrozenCols(1);
    // The user may not resize column 0 nor the mark.
    for (int col : {kColLinha, kColPosterior})
        if (col < Grelha->horizontalHeader()->count())
            Grelha->horizontalHeader()->setSectionResizeMode(col, QHeaderView::Fixed);
}

// Rebuilds the whole grid, so every caller that changes the guide calls this to show the result.
// Redraw stays off while rows are added, and linhaActual skips its work during that time.
void fEditaGuia253::LerLinhasGuia(const QString& numero)
{
    CursorOcupado ocupado;
    PrepararGrelha();
    grelha_->setRedraw(false);
    for (const EdicaoGuia253::Linha& l : EdicaoGuia253::LerLinhas(numero)) {
        grelha_->AddItem({QString::number(l.linha), l.auricular, QString(),
                          l.dtNascimento.isValid() ? QVariant(l.dtNascimento) : QVariant(), l.sexo, l.numCasa,
                          l.aptidao, l.raca, l.passaporte, l.situacao, l.marcaMae});
        // The line just added is always the last row.
        const int row = grelha_->Rows() - 1;
        grelha_->setCellFontBold(row, kColAuricular, true);
        grelha_->setCellForeColor(row, kColLinha, QColor(96, 96, 96));
        // An empty mark means this guide is the animal's last movement (blue ring); otherwise a
        // red arrow. The mark cell's text stays empty.
        grelha_->setCellPicture(row, kColPosterior, l.posterior.isEmpty() ? anelAzul() : setaVermelha());
        grelha_->setCellPictureAlignment(row, kColPosterior, grid::AlinhaCentro);
        // The raw "number|type" value is kept as cell data for ValorPosterior.
        grelha_->setCellData(row, kColPosterior, l.posterior);
    }
    grelha_->AutoSize(0, grelha_->Cols() - 1, 100);
    grelha_->AutoSize(kColLinha, kColLinha);
    grelha_->AutoSize(kColPosterior, kColPosterior);
    // Counts rows below the heading; for example, 13 rows with 1 fixed row gives "Número de
    // Animais: 12 ".
    painelAnimais->setText("Número de Animais: " + QString::number(grelha_->Rows() - grelha_->FixedRows()) + " ");
    grelha_->setRedraw(true);
}

// A row outside the lines answers empty, the same as a line with no later document.
QString fEditaGuia253::ValorPosterior(int row) const
{
    if (row < grelha_->FixedRows() || row >= grelha_->Rows())
        return {};
    return grelha_->CellData(row, kColPosterior).toString();
}

void fEditaGuia253::linhaActual(int row)
{
    // Skipped while the grid redraws are off, that is, while it is being filled.
    if (!grelha_->Redraw())
        return;
    // Only the current row shows the marker in column 0; every other line's picture is cleared.
    for (int r = grelha_->FixedRows(); r < grelha_->Rows(); ++r)
        grelha_->setCellPicture(r, kColLinha, r == row ? marcador() : QPixmap());
    const int col = Grelha->Col();
    // The current column's heading turns blue and the others black.
    grelha_->setHeadingForeColors([col](int, int c) { return c == col ? QColor(Qt::blue) : QColor(Qt::black); });
    RegraLinha();
}

// A line with a later document may not be annulled but can open that document. Otherwise annulling
// follows the printed icon; isVisibleTo(this) answers even before the dialog is shown.
void fEditaGuia253::RegraLinha()
{
    const int row = Grelha->Row();
    bFichaAnimal->setEnabled(row >= grelha_->FixedRows() && row < grelha_->Rows());
    const QString valor = ValorPosterior(row);
    if (!valor.isEmpty()) {
        painelSeguinte->setText("Guia Seg.: " + EdicaoGuia253::TextoGuiaPosterior(valor) + " ");
        painelSeguinte->show();
        bGuiaSeguinte->setEnabled(true);
        bAnularLinha->setEnabled(false);
    } else {
        painelSeguinte->clear();
        painelSeguinte->hide();
        bGuiaSeguinte->setEnabled(false);
        bAnularLinha->setEnabled(!pImpressa->isVisibleTo(this));
    }
}

// Tab 0 shows Fr[0] and tab 2 shows Fr[3]. Tab 1 shows Fr[2] when Destino is Matadouro (index 0),
// and Fr[1] for any other index, blank included.
void fEditaGuia253::MostrarPagina()
{
    int pagina = 0;
    switch (Tb->currentIndex()) {
    case 1:
        pagina = Destino->currentIndex() == 0 ? 2 : 1;
        break;
    case 2:
        pagina = 3;
        break;
    default:
        break;
    }
    for (int i = 0; i < 4; ++i)
        Fr[i]->setVisible(i == pagina);
    Fr[pagina]->raise();
}

// The view's row excludes the heading row, so FixedRows is added back; view row 0 is grid row 1.
// Only the mark column gets a tooltip.
void fEditaGuia253::dicaGrelha(const QPoint& pos)
{
    const QModelIndex i = Grelha->indexAt(pos);
    const int row = i.isValid() ? i.row() + grelha_->FixedRows() : -1;
    const QString valor = i.isValid() && i.column() == kColPosterior ? ValorPosterior(row) : QString();
    Grelha->setToolTip(valor.isEmpty() ? QString() : EdicaoGuia253::TextoGuiaPosterior(valor));
}

bool fEditaGuia253::eventFilter(QObject* objecto, QEvent* evento)
{
    // Mouse moves are only watched, not consumed.
    if (objecto == Grelha->viewport() && evento->type() == QEvent::MouseMove)
        dicaGrelha(static_cast<QMouseEvent*>(evento)->position().toPoint());
    // The click is consumed. The panel shows pressed while the printer is configured, and raised
    // afterwards.
    if (objecto == painelConfImpressora && evento->type() == QEvent::MouseButtonRelease) {
        painelConfImpressora->setFrameShadow(QFrame::Sunken);
        QApplication::processEvents();
        impressora_->Configurar();
        painelConfImpressora->setFrameShadow(QFrame::Raised);
        return true;
    }
    return QDialog::eventFilter(objecto, evento);
}

// The grid fills the space from Tb1 down to the status bar, less a margin, and is never shorter
// than 600 twips. The legend sits in that margin strip, centred on Image1's height.
void fEditaGuia253::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int margem = Twips::px(225);
    const int altoEstado = Estado->sizeHint().height();
    Estado->setGeometry(0, height() - altoEstado, width(), altoEstado);
    const int topo = Tb1->y();
    const int largura = std::max(0, width() - 2 * margem);
    const int altura = std::max(Twips::px(600), height() - topo - altoEstado - margem);
    Tb1->setGeometry(margem, topo, largura, Tb1->height());
    Grelha->setGeometry(margem, topo + Tb1->height(), largura, altura - Tb1->height());
    const int faixa = topo + altura;
    Image1->move(margem, faixa + (margem - Image1->height()) / 2);
    lImagem[0]->move(Image1->x() + Image1->width() + Twips::px(35),
                     Image1->y() + (Image1->height() - lImagem[0]->height()) / 2);
    Image2->move(lImagem[0]->x() + lImagem[0]->width() + Twips::px(200), Image1->y());
    lImagem[1]->move(Image2->x() + Image2->width() + Twips::px(35), lImagem[0]->y());
    // Adicionar is right-aligned with the grid and Anular Linha sits left of it, both on the same
    // row as Guia Seguinte.
    bAdicionar->move(margem + largura - bAdicionar->width(), bGuiaSeguinte->y());
    bAnularLinha->move(bAdicionar->x() - bAnularLinha->width() - Twips::px(35), bAdicionar->y());
}

void fEditaGuia253::done(int resultado)
{
    // Runs for accept and reject alike, so the window's place is saved on every close.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

void fEditaGuia253::fNumGuia_Alterou(const QString&, const QString& sNovoNumero)
{
    Numero->setText(sNovoNumero);
}

void fEditaGuia253::fDtSaida_Alterou(const QString&, const QString& sDtGuia)
{
    DtSaida->setText(sDtGuia);
}

// Only the shown number changes; the lines are not reread.
void fEditaGuia253::CorrigirNumGuia()
{
    const QString novo = JanelasCorreccao::CorrigirNumGuia253(Numero->text(), this);
    if (!novo.isEmpty())
        fNumGuia_Alterou(Numero->text(), novo);
}

void fEditaGuia253::CorrigirDtSaida()
{
    const QString nova = JanelasCorreccao::CorrigirDtSaida(Numero->text(), this);
    if (!nova.isEmpty())
        fDtSaida_Alterou(Numero->text(), nova);
}

void fEditaGuia253::ImprimirGSaida()
{
    ImpressaoGuia253::porOmissao().ImprimirGuiaSaida(Numero->text());
}

void fEditaGuia253::AdicionarLinhas()
{
    // The printed state is asked of the database again instead of trusting the cached flag.
    if (Mod_Data::GuiaImpressa253(Numero->text())) {
        msg::MsgBox(QStringLiteral("A Guia seleccionada já foi impressa!\r\nUma guia impressa não pode ser alterada..."),
                    msg::OKOnly | msg::Exclamation, QStringLiteral("Guia Impressa"));
        return;
    }
    {
        fGuia253Adicionar janela(this);
        janela.NumGuia = Numero->text();
        janela.gOriginal = grelha_;
        janela.exec();
    }
    QApplication::processEvents();
    LerLinhasGuia(Numero->text());
}

void fEditaGuia253::AnularLinha()
{
    // Refuses when only one line is left: for example, 2 rows with 1 fixed row.
    if (grelha_->Rows() == grelha_->FixedRows() + 1) {
        msg::MsgBox(QStringLiteral("Não poderá anular a última linha da Guia...\r\n"
                                   "Se ainda pretender anular a linha, deverá\r\n"
                                   "apagar a Guia na sua totalidade..."),
                    msg::OKOnly | msg::Exclamation, QStringLiteral("Anulação de Linhas"));
        return;
    }
    const int row = Grelha->Row();
    if (row >= grelha_->FixedRows() && row < grelha_->Rows()) {
        // The book line number is read from column 0's text, not from the grid row.
        const qint32 linha = grelha_->TextMatrix(row, kColLinha).trimmed().toInt();
        if (msg::MsgBox(QStringLiteral("Confirma a eliminação da Linha seleccionada?"),
                        msg::YesNo | msg::Question | msg::DefaultButton2,
                        QStringLiteral("Eliminar Guia")) != msg::Answer::Yes)
            return;
        CursorOcupado ocupado;
        clsEditarGuia guia;
        guia.NumeroGuia = Numero->text();
        guia.TipoGuia = 253;
        guia.EliminarLinha(linha, 0);
    }
    // The lines are reread whatever the annulment's outcome, and also when no line is current.
    LerLinhasGuia(Numero->text());
}

void fEditaGuia253::GuiaSeguinte()
{
    const int row = Grelha->Row();
    // The later document's number and model come from the current line's mark. An empty number
    // opens nothing.
    const EdicaoGuia253::Documento d = EdicaoGuia253::DocumentoPosterior(ValorPosterior(row));
    if (!d.numero.isEmpty()) {
        clsEditarGuia guia;
        guia.NumeroGuia = d.numero;
        guia.TipoGuia = d.tipo;
        guia.Editar(this);
    }
    // Reread after the later editor closes, since it may have annulled the document that changed
    // this line's mark. The same row is then reselected when it still exists.
    LerLinhasGuia(Numero->text());
    QApplication::processEvents();
    if (row >= grelha_->FixedRows() && row < grelha_->Rows()) {
        Grelha->setCurrentCell(row, kColAuricular);
        Grelha->scrollTo(grelha_->index(row - grelha_->FixedRows(), kColAuricular));
    }
    RegraLinha();
}

// Opens the animal's file for the current line's tag. Does nothing without a line or without a
// tag.
void fEditaGuia253::FichaAnimal()
{
    const int row = Grelha->Row();
    if (row < grelha_->FixedRows() || row >= grelha_->Rows())
        return;
    const QString auricular = grelha_->TextMatrix(row, kColAuricular);
    if (auricular.isEmpty())
        return;
    clsFicAnimais ficha;
    ficha.AnimaisValidos = false;
    ficha.BuscaAuricular = auricular;
    ficha.Metodo = 0;
    ficha.ModoNovo = false;
    ficha.Executar(false, this);
}

void fEditaGuia253::EliminarGuia()
{
    if (msg::MsgBox(QStringLiteral("Confirma a eliminação da Guia?"), msg::YesNo | msg::Question | msg::DefaultButton2,
                    QStringLiteral("Eliminar Guia")) != msg::Answer::Yes)
        return;
    bool anulada = false;
    {
        CursorOcupado ocupado;
        clsEditarGuia guia;
        guia.NumeroGuia = Numero->text();
        guia.TipoGuia = 253;
        anulada = guia.Eliminar();
    }
    // The editor closes only when the annulment committed.
    if (anulada)
        accept();
}

void fEditaGuia253::ImprimirGuia()
{
    clsImprimirGuia imprimir;
    imprimir.setTipoGuia(253);
    imprimir.setNumero(Numero->text());
    imprimir.Executar();
    // The printer panel is refreshed after printing. The printed state is shown again only when
    // the guide is now printed.
    impressora_->Actualizar();
    if (Mod_Data::GuiaImpressa253(Numero->text()))
        MostrarEstadoImpressa();
}
