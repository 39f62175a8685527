/*
 * Edits the general configuration in a dialog. Values come from ConfiguraValores::LerConfigura
 * into the controls through Mostrar and go back through Valores to GravarConfigura. The three
 * number boxes are normalised when they lose focus, and the consanguinity box shows or hides its
 * level and place controls. The folder button accepts only a drive root that holds a data file. A
 * failed save ends the application, and any close saves the window place.
 */
#include "app/maintenance/fConfigura.h"

#include "core/ProgramState.h"
#include "core/basFile.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "app/maintenance/Locations.h"
#include "app/start/Arranque.h"
#include "app/start/ModBrowse.h"
#include "controls/Bevel.h"
#include "platform/msg/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using ui::named;

namespace {

// The captions swapped by cVerSangue_Click: the long one while the level and place controls are
// shown.
const QString legendaSangue = QStringLiteral("Verificação de Consanguinidade");
const QString legendaSangueNivel = QStringLiteral("Verificação de Consanguinidade até ao nível");

// The stored states 0, 1 and 2 are unticked, ticked and greyed.
Qt::CheckState estadoQt(int estado)
{
    switch (estado) {
    case 1:
        return Qt::Checked;
    case 2:
        return Qt::PartiallyChecked;
    // Any other stored number shows as unticked, so a stored 5 is saved back as 0.
    default:
        return Qt::Unchecked;
    }
}

// The reverse of estadoQt, so 0, 1 and 2 come through a load and save unchanged.
int estadoGuardado(const QCheckBox* caixa)
{
    switch (caixa->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

// A greyed box can be shown, but a click only ticks or unticks it (see
// criarControlos).
void mostrarEstado(QCheckBox* caixa, int estado)
{
    // Tristate is set only for a stored 2, so a box loaded ticked or unticked never offers the
    // greyed state.
    caixa->setTristate(estado == 2);
    caixa->setCheckState(estadoQt(estado));
}

// A right-aligned number box; its text is stored as text and normalised on leaving by eventFilter.
QLineEdit* caixaNumero(QWidget* parent, const char* name, const QString& texto)
{
    auto* caixa = named<QLineEdit>(parent, name, texto);
    caixa->setAlignment(Qt::AlignRight);
    caixa->setMaximumWidth(60);
    return caixa;
}

// A fixed list whose selected index, not its text, is what Mostrar and Valores exchange.
QComboBox* lista(QWidget* parent, const char* name, const QStringList& itens)
{
    auto* caixa = named<QComboBox>(parent, name);
    caixa->setEditable(false);
    caixa->addItems(itens);
    return caixa;
}

// The trailing stretch keeps the row's controls packed to the left.
QHBoxLayout* linha(std::initializer_list<QWidget*> controlos)
{
    auto* layout = new QHBoxLayout;
    for (QWidget* controlo : controlos)
        layout->addWidget(controlo);
    layout->addStretch();
    return layout;
}

}  // namespace

fConfigura::fConfigura(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fConfigura"));
    setWindowTitle(QStringLiteral("Configuração Geral"));
    criarControlos();
    dispor();
    connect(bDados, &QPushButton::clicked, this, &fConfigura::bDados_Click);
    connect(bGravar, &QPushButton::clicked, this, &fConfigura::bGravar_Click);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after the handler made in criarControlos, so on a click the greyed state is
    // dropped before cVerSangue_Click reads the state.
    connect(cVerSangue, &QCheckBox::clicked, this, &fConfigura::cVerSangue_Click);
    Form_Load();
    LugarJanela::Restaurar(this);
}

void fConfigura::Executar(QWidget* parent)
{
    // The hourglass covers only the construction, which reads the configuration; the window is
    // deleted when exec returns.
    std::unique_ptr<fConfigura> janela;
    {
        const maintenance::BusyCursor busy;
        janela = std::make_unique<fConfigura>(parent);
    }
    janela->exec();
}

void fConfigura::criarControlos()
{
    lLocDados = named<QLabel>(this, "lLocDados", QStringLiteral("Localização das Bases de Dados:"));
    LocDados = named<QLineEdit>(this, "LocDados");
    LocDados->setReadOnly(true);
    // Read-only with the button colour, so the location changes only through bDados.
    LocDados->setBackgroundRole(QPalette::Button);
    LocDados->setStyleSheet(QStringLiteral("QLineEdit { background: palette(button); }"));
    bDados = named<QPushButton>(this, "bDados");
    bDados->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    bDados->setToolTip(QStringLiteral("Seleccionar Drive..."));
    cValidarCD = named<QCheckBox>(this, "cValidarCD", QStringLiteral("Validação do \"CheckDigit\" dos Auriculares"));
    cControloProducao = named<QCheckBox>(this, "cControloProducao", QStringLiteral("Utilização do Controlo de Produção"));
    cPartosInvalidos = named<QCheckBox>(this, "cPartosInvalidos",
                                        QStringLiteral("Impedir Partos Inválidos (Guias 255 - Nascimentos)"));
    lIntPartos = named<QLabel>(this, "lIntPartos", QStringLiteral("Intervalo de tempo mínimo entre partos:"));
    IntPartos = caixaNumero(this, "IntPartos", QStringLiteral("280"));
    lIntPartosDias = named<QLabel>(this, "lIntPartosDias", QStringLiteral("dias."));
    lIdadeParir = named<QLabel>(this, "lIdadeParir", QStringLiteral("Idade mínima para uma vaca parir:"));
    IdadeParir = caixaNumero(this, "IdadeParir", QStringLiteral("15"));
    lIdadeParirMeses = named<QLabel>(this, "lIdadeParirMeses", QStringLiteral("meses."));
    cManterNumCasa = named<QCheckBox>(this, "cManterNumCasa",
                                      QStringLiteral("Manter o mesmo Número de Casa nas transferências inter-explorações"));
    cVerSangue = named<QCheckBox>(this, "cVerSangue", legendaSangueNivel);
    NivelSangue = caixaNumero(this, "NivelSangue", QStringLiteral("4"));
    Label5 = named<QLabel>(this, "Label5", QStringLiteral("em"));
    LocalSangue = lista(this, "LocalSangue", ConfiguraValores::itensLocalSangue());
    cPremios = named<QCheckBox>(this, "cPremios",
                                QStringLiteral("Verificar/Avisar os Períodos de Retenção nas deslocações de animais"));
    FrameLivros = named<QGroupBox>(this, "FrameLivros", QStringLiteral("Impressão do RED e Anexo:"));
    cModelo = named<QCheckBox>(FrameLivros, "cModelo",
                               QStringLiteral("Impressão do Modelo da DGV nos Livros de Existências (RED)"));
    cModeloINGA = named<QCheckBox>(FrameLivros, "cModeloINGA", QStringLiteral("Impressão do Modelo do INGA nos Livros Anexos"));
    cLivroPaginas = named<QCheckBox>(FrameLivros, "cLivroPaginas",
                                     QStringLiteral("Impressão do número total de páginas no Rosto dos Livros"));
    lColDesaparecidos = named<QLabel>(FrameLivros, "lColDesaparecidos", QStringLiteral("Coluna do Livro p/Desaparecidos:"));
    ColDesaparecidos = lista(FrameLivros, "ColDesaparecidos", ConfiguraValores::itensColDesaparecidos());
    FrameImpressora = named<QGroupBox>(this, "FrameImpressora", QStringLiteral("Impressora:"));
    lMargemEsq = named<QLabel>(FrameImpressora, "lMargemEsq", QStringLiteral("Margem da Esquerda:"));
    MargemEsq = lista(FrameImpressora, "MargemEsq", ConfiguraValores::itensMargem());
    lMargemTop = named<QLabel>(FrameImpressora, "lMargemTop", QStringLiteral("Margem do Topo:"));
    MargemTop = lista(FrameImpressora, "MargemTop", ConfiguraValores::itensMargem());
    Bevel2 = named<Bevel>(this, "Bevel2");
    Bevel2->setTipo(Bevel::Linha);
    Bevel2->setFixedHeight(2);
    bGravar = named<QPushButton>(this, "bGravar", QStringLiteral("&Gravar/Sair"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    // The filter selects the text of these three boxes on gaining focus and normalises it on
    // losing focus.
    for (QLineEdit* caixa : {IntPartos, IdadeParir, NivelSangue})
        caixa->installEventFilter(this);
    // This must stay the last step, because findChildren searches the whole tree, including the
    // boxes inside the two group boxes. That way every checkbox created above gets the handler. A
    // click on a greyed box first moves it to ticked, the next state in Qt's three-state cycle,
    // and tristate is then dropped, so later clicks only toggle.
    for (QCheckBox* caixa : findChildren<QCheckBox*>())
        connect(caixa, &QCheckBox::clicked, caixa, [caixa] { caixa->setTristate(false); });
}

void fConfigura::dispor()
{
    auto* livros = new QVBoxLayout(FrameLivros);
    livros->addWidget(cModelo);
    livros->addWidget(cModeloINGA);
    livros->addWidget(cLivroPaginas);
    livros->addLayout(linha({lColDesaparecidos, ColDesaparecidos}));

    auto* impressora = new QVBoxLayout(FrameImpressora);
    impressora->addLayout(linha({lMargemEsq, MargemEsq}));
    impressora->addLayout(linha({lMargemTop, MargemTop}));
    impressora->addStretch();

    auto* molduras = new QHBoxLayout;
    // The books frame takes three parts of the width, the printer frame one.
    molduras->addWidget(FrameLivros, 3);
    molduras->addWidget(FrameImpressora, 1);

    auto* local = new QHBoxLayout;
    local->addWidget(LocDados, 1);
    local->addWidget(bDados);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bGravar);
    botoes->addWidget(bSair);

    auto* janela = new QVBoxLayout(this);
    janela->addWidget(lLocDados);
    janela->addLayout(local);
    janela->addWidget(cValidarCD);
    janela->addWidget(cControloProducao);
    janela->addWidget(cPartosInvalidos);
    janela->addLayout(linha({lIntPartos, IntPartos, lIntPartosDias}));
    janela->addLayout(linha({lIdadeParir, IdadeParir, lIdadeParirMeses}));
    janela->addWidget(cManterNumCasa);
    janela->addLayout(linha({cVerSangue, NivelSangue, Label5, LocalSangue}));
    janela->addWidget(cPremios);
    janela->addLayout(molduras);
    janela->addWidget(Bevel2);
    janela->addLayout(botoes);
}

void fConfigura::Form_Load()
{
    Mostrar(ConfiguraValores::LerConfigura());
    // Sets the consanguinity caption and controls for the loaded state; for a stored 2 it leaves
    // them as created, with the long caption and the controls shown.
    cVerSangue_Click();
}

void fConfigura::Mostrar(const ValoresConfigura& v)
{
    LocDados->setText(v.LocDados);
    mostrarEstado(cValidarCD, v.cValidarCD);
    ColDesaparecidos->setCurrentIndex(v.ColDesaparecidos);
    MargemEsq->setCurrentIndex(v.MargemEsq);
    MargemTop->setCurrentIndex(v.MargemTop);
    mostrarEstado(cModelo, v.cModelo);
    mostrarEstado(cModeloINGA, v.cModeloINGA);
    mostrarEstado(cLivroPaginas, v.cLivroPaginas);
    mostrarEstado(cPartosInvalidos, v.cPartosInvalidos);
    IntPartos->setText(v.IntPartos);
    mostrarEstado(cControloProducao, v.cControloProducao);
    IdadeParir->setText(v.IdadeParir);
    mostrarEstado(cManterNumCasa, v.cManterNumCasa);
    mostrarEstado(cVerSangue, v.cVerSangue);
    NivelSangue->setText(v.NivelSangue);
    LocalSangue->setCurrentIndex(v.LocalSangue);
    mostrarEstado(cPremios, v.cPremios);
}

// Mirrors Mostrar field for field, so a value added to one needs the same in the other.
ValoresConfigura fConfigura::Valores() const
{
    ValoresConfigura v;
    v.LocDados = LocDados->text();
    v.cValidarCD = estadoGuardado(cValidarCD);
    v.ColDesaparecidos = ColDesaparecidos->currentIndex();
    v.MargemEsq = MargemEsq->currentIndex();
    v.MargemTop = MargemTop->currentIndex();
    v.cModelo = estadoGuardado(cModelo);
    v.cModeloINGA = estadoGuardado(cModeloINGA);
    v.cLivroPaginas = estadoGuardado(cLivroPaginas);
    v.cPartosInvalidos = estadoGuardado(cPartosInvalidos);
    v.IntPartos = IntPartos->text();
    v.cControloProducao = estadoGuardado(cControloProducao);
    v.IdadeParir = IdadeParir->text();
    v.cManterNumCasa = estadoGuardado(cManterNumCasa);
    v.cVerSangue = estadoGuardado(cVerSangue);
    v.NivelSangue = NivelSangue->text();
    v.LocalSangue = LocalSangue->currentIndex();
    v.cPremios = estadoGuardado(cPremios);
    return v;
}

void fConfigura::cVerSangue_Click()
{
    // A greyed state reaches here only from Form_Load, since a click has already dropped it; the
    // caption and controls are then left as they are.
    if (cVerSangue->checkState() == Qt::PartiallyChecked)
        return;
    // Example: ticked gives the caption ending in "até ao nível" and shows the level, "em" and
    // place; unticked gives the short caption and hides all three.
    const bool nivel = cVerSangue->checkState() == Qt::Checked;
    cVerSangue->setText(nivel ? legendaSangueNivel : legendaSangue);
    for (QWidget* controlo : {static_cast<QWidget*>(NivelSangue), static_cast<QWidget*>(Label5),
                              static_cast<QWidget*>(LocalSangue)})
        controlo->setHidden(!nivel);
}

bool fConfigura::eventFilter(QObject* watched, QEvent* event)
{
    // Only the three number boxes have this filter installed, so any line edit here is one of
    // them.
    auto* caixa = qobject_cast<QLineEdit*>(watched);
    if (caixa && event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, caixa, [caixa] { Mod_Geral::SeleccionarTexto(caixa); });
    } else if (caixa && event->type() == QEvent::FocusOut) {
        // On leaving, each box's text is replaced by what its own Sair function returns for it.
        if (caixa == IdadeParir)
            caixa->setText(ConfiguraValores::SairIdadeParir(caixa->text()));
        else if (caixa == IntPartos)
            caixa->setText(ConfiguraValores::SairIntPartos(caixa->text()));
        else if (caixa == NivelSangue)
            caixa->setText(ConfiguraValores::SairNivelSangue(caixa->text()));
    }
    // The event is passed on, not consumed, so the box still handles its own focus change.
    return QDialog::eventFilter(watched, event);
}

void fConfigura::bDados_Click()
{
    // Browsing starts from the current location.
    const QString pasta =
        ModBrowse::ProcurarPasta(LocDados->text(), this, QStringLiteral("Indique nova localização:"));
    QString raiz;
    // A cancelled browse, or a path whose root cannot be found, leaves the field as it was.
    if (pasta.isEmpty() || !basFile::RaizCaminho(pasta, raiz))
        return;
    // Only the root of the chosen folder is checked and stored, through shownLocation, not the
    // folder itself.
    if (ConfiguraValores::TemFicheiroDados(raiz)) {
        LocDados->setText(maintenance::shownLocation(raiz, true));
        return;
    }
    // With no data file the message is shown and the field keeps its old value.
    msg::MsgBox(QStringLiteral("Não existe um ficheiro de dados na drive indicada..."), msg::Information,
                QStringLiteral("Ficheiro Não Existe"));
}

void fConfigura::bGravar_Click()
{
    // A failed save ends the application instead of leaving the dialog open.
    if (!ConfiguraValores::GravarConfigura(Valores())) {
        Arranque::TerminarAplicacao();
        return;
    }
    accept();
}

void fConfigura::done(int resultado)
{
    // Accept, reject and closing the window all pass through done, so the window place is saved on
    // every close.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
