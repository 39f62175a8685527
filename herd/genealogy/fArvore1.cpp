/*
 * A dialog shows an animal's family as panels on a drawing surface, with a toolbar, a popup menu
 * and a colour button. It holds one GenPainel per ancestor place and a pool of offspring panels.
 * On first show, CarregarArvore reads the family of AnimalBase, writes it into the panels and
 * selects the centre. DesenharArvore then lays everything out for the surface's current size and
 * hands the lines to the surface. Selecting a panel sets PainelActual and enables the four animal
 * commands only when its animal exists. Those commands run through comando, which checks existence
 * again and reports database errors. While a fill runs, the enchendo_ flag makes clicks and
 * commands return at once.
 */
#include "herd/genealogy/fArvore1.h"

#include "data/lookups/Mod_Data_Animais.h"
#include "data/posting/Mod_Data_Auxiliares.h"
#include "herd/genealogy/DesenhoArvore.h"
#include "herd/genealogy/GenPainel.h"
#include "herd/genealogy/SuperficieArvore.h"
#include "herd/genealogy/fArvore3.h"
#include "herd/genealogy/fArvoreCores.h"
#include "masters/animals/JanelasAnimal.h"
#include "masters/animals/clsFicAnimais.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "ui/CursorOcupado.h"
#include "ui/ImagensBarra.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <optional>

namespace {

namespace FA = FamiliaArvore;

// Each coordinate is rounded on its own. With porPixel 15, a rect at x=100 and width=100 twips
// gives x=7 and width=7, so the right edge is at 14 rather than 200/15 rounded, which is 13.
QRect emPixels(const QRectF& twips)
{
    const double p = Twips::porPixel;
    return QRect(qRound(twips.left() / p), qRound(twips.top() / p), qRound(twips.width() / p),
                 qRound(twips.height() / p));
}

// The colour button: bars of the tree's colours, 135 x 315 twips.
QPixmap imagemCores()
{
    // The pixmap is seven 3-pixel rows stacked into 21 pixels (7 × 3). Row i fills y from 3i to
    // 3i+2.
    QPixmap imagem(9, 21);
    QPainter p(&imagem);
    const QList<QColor> cores = {Qt::red, QColor(255, 160, 0), Qt::yellow, Qt::green, Qt::blue, Qt::magenta, Qt::gray};
    for (int i = 0; i < cores.size(); ++i)
        p.fillRect(0, i * 3, 9, 3, cores[i]);
    return imagem;
}

}  // namespace

fArvore1::fArvore1(QWidget* parent) : QDialog(parent)
{
    setObjectName("fArvore1");
    setWindowTitle(QStringLiteral("Árvore Genealógica"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    // The toolbar must exist before it is added to the layout below, and pBase must exist before
    // the panels and pCores are parented to it.
    criarBarra();
    pBase = ui::named<SuperficieArvore>(this, "pBase");
    // This filter makes every resize of the surface run DesenharArvore again. It also lets clicks
    // on pCores open the colour dialog.
    pBase->installEventFilter(this);
    Estado = ui::named<QStatusBar>(this, "Estado");
    Estado->setFixedHeight(Twips::px(240));
    Estado->setSizeGripEnabled(false);
    raiz->addWidget(Barra);
    raiz->addWidget(pBase, 1);
    raiz->addWidget(Estado);
    // pCores is a child of pBase, so it sits on the drawing. DesenharArvore keeps it in the
    // bottom-right corner.
    pCores = ui::named<QLabel>(pBase, "pCores");
    pCores->setPixmap(imagemCores());
    pCores->setFixedSize(9, 21);
    pCores->setToolTip(QStringLiteral("Definições de Cores"));
    pCores->setCursor(Qt::PointingHandCursor);
    pCores->installEventFilter(this);
    criarPaineis();
    criarMenu();
    resize(Twips::px(9945), Twips::px(7470));
    TabelaCodigos::RestaurarLugar(this);
    // The panels stay empty here. The family is loaded only on the first show, so AnimalBase can
    // still be set after construction.
    Cores = LerCoresArvore();
}

void fArvore1::criarBarra()
{
    Barra = ui::named<QToolBar>(this, "Barra");
    Barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Barra->setIconSize(QSize(16, 16));
    Barra->setMinimumHeight(Twips::px(570));
    auto botao = [this](const char* nome, const QString& legenda, const QString& dica, const QIcon& icone) {
        QAction* a = Barra->addAction(icone, legenda);
        a->setObjectName(nome);
        a->setToolTip(dica);
        return a;
    };
    bCentrar = botao("bCentrar", "Centrar", "Centrar Animal", ui::ImagemDoEstilo(QStyle::SP_ArrowUp));
    Barra->addSeparator();
    bAnimal = botao("bAnimal", "Animal", "Ficha de Animal", ui::ImagemDoEstilo(QStyle::SP_FileIcon));
    bExploracao =
        botao("bExploracao", "Exploração", "Ficha da Exploração", ui::ImagemDoEstilo(QStyle::SP_DirHomeIcon));
    bProprietario = botao("bProprietario", "Proprietário", "Ficha do Proprietário",
                          ui::ImagemDoEstilo(QStyle::SP_DirIcon));
    Barra->addSeparator();
    bCores = botao("bCores", "Cores", "Alterar Cores", ui::ImagemDoEstilo(QStyle::SP_DesktopIcon));
    bLegenda = botao("bLegenda", "Legenda", "Legenda", ui::ImagemDoEstilo(QStyle::SP_MessageBoxInformation));
    Barra->addSeparator();
    bSair = botao("bSair", "Sair", "Sair da Árvore Genealógica", ui::ImagemDoEstilo(QStyle::SP_DialogCloseButton));
    // The four animal commands go through comando and act on PainelActual. Colours, legend and
    // exit do not depend on any selection.
    connect(bCentrar, &QAction::triggered, this, [this] { comando(&fArvore1::centrar); });
    connect(bAnimal, &QAction::triggered, this, [this] { comando(&fArvore1::fichaAnimal); });
    connect(bExploracao, &QAction::triggered, this, [this] { comando(&fArvore1::fichaExploracao); });
    connect(bProprietario, &QAction::triggered, this, [this] { comando(&fArvore1::fichaProprietario); });
    connect(bCores, &QAction::triggered, this, &fArvore1::MostrarCores);
    connect(bLegenda, &QAction::triggered, this, &fArvore1::MostrarLegenda);
    connect(bSair, &QAction::triggered, this, &QDialog::close);
}

void fArvore1::criarMenu()
{
    mnu = new QMenu(QStringLiteral("Árvore"), this);
    mnu->setObjectName("mnu");
    auto item = [this](const char* nome, const QString& legenda) {
        QAction* a = mnu->addAction(legenda);
        a->setObjectName(nome);
        return a;
    };
    mnu_Centrar = item("mnu_Centrar", "Centrar Animal");
    mnu->addSeparator()->setObjectName("mnu_sep1");
    mnu_Animal = item("mnu_Animal", "Ficha do Animal");
    mnu_Exploracao = item("mnu_Exploracao", "Exploração Actual");
    mnu_Proprietario = item("mnu_Proprietario", "Proprietário Actual");
    mnu->setDefaultAction(mnu_Centrar);
    // Each menu item calls the same method as its toolbar twin, so both behave the same.
    connect(mnu_Centrar, &QAction::triggered, this, [this] { comando(&fArvore1::centrar); });
    connect(mnu_Animal, &QAction::triggered, this, [this] { comando(&fArvore1::fichaAnimal); });
    connect(mnu_Exploracao, &QAction::triggered, this, [this] { comando(&fArvore1::fichaExploracao); });
    connect(mnu_Proprietario, &QAction::triggered, this, [this] { comando(&fArvore1::fichaProprietario); });
}

GenPainel* fArvore1::novoPainel(const QString& nome, bool estreito)
{
    auto* p = new GenPainel(pBase);
    p->setObjectName(nome);
    p->setMostraClick(false);
    // Narrow panels start at 690 x 1500 twips and the others at 1590 x 1050. These sizes hold only
    // until DesenharArvore sets the real geometry.
    p->resize(estreito ? Twips::px(690) : Twips::px(1590), estreito ? Twips::px(1500) : Twips::px(1050));
    return p;
}

void fArvore1::criarPaineis()
{
    for (int i = 0; i < FA::NumLugares; ++i) {
        // The array index equals the FA::Lugar value, so Paineis[FA::Animal] is the centre. Places
        // from FA::MaeAFM onward get narrow panels.
        Paineis[i] = novoPainel(FA::Nome(FA::Lugar(i)), i >= FA::MaeAFM);
        ligarPainel(Paineis[i], i == FA::Animal);
    }
    Animal = Paineis[FA::Animal];
    // This loop makes MaximoFilhos+1 panels. Offspring fill Filho[1] to Filho[NumFilhos]. Filho[0]
    // is never filled and only receives a template size in DesenharArvore.
    for (int i = 0; i <= FA::MaximoFilhos; ++i) {
        Filho[i] = novoPainel(QStringLiteral("Filho%1").arg(i), false);
        Filho[i]->hide();
        ligarPainel(Filho[i], false);
    }
}

void fArvore1::ligarPainel(GenPainel* painel, bool centro)
{
    // A press during a fill is ignored. Otherwise it selects the panel, and a button value of 2
    // also opens the popup menu at the cursor.
    connect(painel, &GenPainel::MouseDown, this, [this, painel](int botao, int, double, double) {
        if (enchendo_)
            return;
        SeleccionarPainel(painel);
        if (botao == 2)
            mnu->popup(QCursor::pos());
    });
    // A double-click on the centre only selects it.
    if (centro)
        return;
    connect(painel, &GenPainel::DblClick, this, [this, painel] {
        if (enchendo_)
            return;
        try {
            // The tree is recentred on the relative only when ExisteAnimal confirms the animal. A
            // database error is shown and the tree stays as it is.
            if (Mod_Data::ExisteAnimal(painel->Auricular(), true))
                centrarEm(painel->Auricular());
        } catch (const db::Error& erro) {
            TabelaCodigos::MostrarErro(erro);
        }
    });
}

void fArvore1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The tree loads only once, on the first show; later shows keep the current tree.
    if (!primeiraActivacao_)
        return;
    CarregarArvore();
    primeiraActivacao_ = false;
}

void fArvore1::keyPressEvent(QKeyEvent* event)
{
    // Esc does not close the tree.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool fArvore1::eventFilter(QObject* objecto, QEvent* event)
{
    // The resize is not consumed, so the surface still handles it itself after the relayout.
    if (objecto == pBase && event->type() == QEvent::Resize)
        DesenharArvore();
    if (objecto == pCores && event->type() == QEvent::MouseButtonPress) {
        MostrarCores();
        // Returning true consumes the press, so the label does not handle it.
        return true;
    }
    return QDialog::eventFilter(objecto, event);
}

void fArvore1::done(int resultado)
{
    // Sair and the title-bar close both end here via reject, so the window's place is saved on
    // each of these exits.
    TabelaCodigos::GravarLugar(this);
    QDialog::done(resultado);
}

void fArvore1::CarregarArvore()
{
    // This is a reentry guard: a load asked for by events processed during another load is
    // dropped.
    if (enchendo_)
        return;
    // The busy cursor is held in an optional so it can be ended before the error box appears. On
    // success it lasts until the function returns.
    std::optional<CursorOcupado> ocupado(std::in_place);
    FA::Familia familia;
    try {
        // If Ler throws, the panels keep the previous family and enchendo_ is never set.
        familia = FA::Ler(AnimalBase);
    } catch (const db::Error& erro) {
        ocupado.reset();
        TabelaCodigos::MostrarErro(erro);
        return;
    }
    enchendo_ = true;
    mostrarFamilia(familia);
    SeleccionarPainel(Animal);
    // processEvents lets pending paints and clicks run while enchendo_ is true. Handlers that
    // check the flag return at once.
    QApplication::processEvents();
    enchendo_ = false;
    // The layout runs after the flag is cleared and places and shows the offspring panels just
    // filled.
    DesenharArvore();
}

void fArvore1::mostrarFamilia(const FA::Familia& familia)
{
    auto escrever = [](GenPainel* p, const FA::Painel& d) {
        p->setAuricular(d.Auricular);
        p->setParentesco(d.Parentesco);
        p->setSexo(d.Sexo);
        p->setParametro1(d.Parametro1);
        p->setParametro2(d.Parametro2);
        p->setParametro3(d.Parametro3);
        p->setTipoAscendente(d.TipoAscendente);
        p->setVertical(d.Vertical);
    };
    for (int i = 0; i < FA::NumLugares; ++i)
        escrever(Paineis[i], familia.ascendencia[i]);
    Animal->setBackColor(Cores.CorAnimalBase);
    // All offspring panels are hidden first, so a smaller family leaves none of the previous ones
    // visible. DesenharArvore shows again only those it lays out.
    for (GenPainel* f : Filho)
        f->hide();
    NumFilhos = int(familia.filhos.size());
    // The offset of one leaves Filho[0] unused. Child 0 goes into Filho[1].
    for (int i = 0; i < NumFilhos; ++i)
        escrever(Filho[i + 1], familia.filhos[i]);
}

void fArvore1::SeleccionarPainel(GenPainel* painel)
{
    // The loop walks every GenPainel under pBase, hidden ones included, and clears the ball on all
    // but the chosen one. PainelActual moves only when the chosen panel is visible.
    for (GenPainel* p : pBase->findChildren<GenPainel*>()) {
        if (p != painel) {
            p->setMostradaBola(false);
            continue;
        }
        p->MostrarBola();
        if (!p->isHidden())
            PainelActual = p;
    }
    // A hidden panel falls back to the centre panel. This class never hides Animal, so the
    // recursion stops after one step.
    if (painel->isHidden()) {
        SeleccionarPainel(Animal);
        return;
    }
    ActivarComandos(painel);
}

void fArvore1::ActivarComandos(GenPainel* painel)
{
    bool existe = false;
    try {
        // If the database check fails, existe stays false and all four commands are disabled.
        existe = Mod_Data::ExisteAnimal(painel->Auricular(), false);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    const std::array<std::pair<QAction*, QAction*>, 4> pares = {{{mnu_Centrar, bCentrar},
                                                                 {mnu_Animal, bAnimal},
                                                                 {mnu_Exploracao, bExploracao},
                                                                 {mnu_Proprietario, bProprietario}}};
    // Each menu item is enabled or disabled first, and its toolbar button then copies that state.
    for (auto [item, botao] : pares) {
        item->setEnabled(existe);
        botao->setEnabled(item->isEnabled());
    }
}

void fArvore1::DesenharArvore()
{
    // The centre is recoloured on each layout, so a colour change from MostrarCores shows without
    // reloading the family.
    Animal->setBackColor(Cores.CorAnimalBase);
    const double p = Twips::porPixel;
    // The layout is computed in twips: the surface size and the font line height are multiplied by
    // porPixel. emPixels converts the results back.
    const DesenhoArvore::Desenho d =
        DesenhoArvore::Calcular(pBase->width() * p, pBase->height() * p, NumFilhos,
                                QFontMetrics(pBase->font()).height() * p);
    for (int i = 0; i < FA::NumLugares; ++i)
        Paineis[i]->setGeometry(emPixels(d.ascendencia[i]));
    // Filho[0] is only a size template. It takes the size of a narrow ancestor panel when
    // offspring stand vertically, and the centre's size otherwise.
    const QSize molde = d.filhosVerticais ? Paineis[FA::MaeAFM]->size() : Animal->size();
    Filho[0]->resize(molde);
    // The count comes from the laid-out rects in d.filhos, not from NumFilhos.
    for (int i = 0; i < d.filhos.size(); ++i) {
        GenPainel* f = Filho[i + 1];
        f->setVertical(d.filhosVerticais);
        f->setGeometry(emPixels(d.filhos[i]));
        f->show();
    }
    pBase->Desenhar(d, Cores);
    // The colour button sits one pixel in from the bottom-right corner. raise() keeps it above any
    // panel placed there.
    pCores->move(pBase->width() - pCores->width() - 1, pBase->height() - pCores->height() - 1);
    pCores->raise();
}

void fArvore1::centrarEm(const QString& auricular)
{
    AnimalBase = auricular;
    CarregarArvore();
}

void fArvore1::comando(void (fArvore1::*accao)(const QString& auricular))
{
    // Nothing happens while no panel is selected or while a fill is running.
    if (!PainelActual || enchendo_)
        return;
    // The tag is read once, so the check and the command use the same animal even if the selection
    // changes while a card is open.
    const QString tag = PainelActual->Auricular();
    try {
        // An animal that is not found is skipped without any message.
        if (!Mod_Data::ExisteAnimal(tag, true))
            return;
        (this->*accao)(tag);
    } catch (const db::Error& erro) {
        // A db::Error from the check or from the command itself, such as the owner lookups below,
        // is shown here.
        TabelaCodigos::MostrarErro(erro);
    }
}

void fArvore1::centrar(const QString& auricular)
{
    centrarEm(auricular);
}

void fArvore1::fichaAnimal(const QString& auricular)
{
    clsFicAnimais abridor;
    abridor.AnimaisValidos = false;
    abridor.BuscaAuricular = auricular;
    abridor.Metodo = 0;
    abridor.ModoNovo = false;
    abridor.Executar(false, this);
}

void fArvore1::fichaExploracao(const QString& auricular)
{
    // Both lookups run before the window opens. An error from either reaches comando's handler.
    JanelasAnimal::AbrirExploracao(Mod_Data::ProprietarioDoAnimal(auricular), Mod_Data::ExploracaoDoAnimal(auricular),
                                   this);
}

void fArvore1::fichaProprietario(const QString& auricular)
{
    JanelasAnimal::AbrirProprietario(Mod_Data::ProprietarioDoAnimal(auricular), this);
}

void fArvore1::MostrarCores()
{
    {
        // The inner scope destroys the dialog before the colours are read again. After Confirmar,
        // the reread picks up what the dialog saved; after Cancelar, it gets the unchanged stored
        // colours.
        fArvoreCores dialogo(this);
        dialogo.exec();
    }
    Cores = LerCoresArvore();
    DesenharArvore();
}

void fArvore1::MostrarLegenda()
{
    // The legend is modal and has no effect on the tree.
    fArvore3 legenda(this);
    legenda.exec();
}
