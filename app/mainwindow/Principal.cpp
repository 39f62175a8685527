/*
 * Builds the main window from the menu and toolbar data, runs each command through the command
 * table after a rights check, and keeps the status box, status panels and logo current. The
 * constructor builds the menus, toolbar, status bar and controls in that order, then places the
 * window and starts a one-second clock; the general timer starts only once Activar reads a usable
 * interval. Activar runs on each activation that comes from another window of the program and
 * refreshes the user, drive, rights and last-processing dates. Dispor does the layout by hand and
 * runs whenever sizes or the toolbar change.
 */
#include "app/mainwindow/Principal.h"

#include "ui/ImagensBarra.h"
#include "ui/JanelaPrincipal.h"
#include "core/DateText.h"
#include "core/Mod_Geral_Texto.h"
#include "core/Numeros.h"
#include "core/Partilhados.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "core/basFile.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/TitlePicture.h"
#include "ui/Twips.h"
#include "app/mainwindow/CalculosPrincipal.h"
#include "app/mainwindow/Comandos.h"
#include "app/mainwindow/Imagens.h"
#include "app/mainwindow/MenuPrincipal.h"
#include "app/start/Arranque.h"
#include "app/start/Arranque_Personal.h"
#include "controls/Bevel.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "data/lookups/Mod_Data_Perfis.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"
#include "data/lookups/Relogio.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

using ui::placed;

namespace {

// The rectangle fixes only the top-left corner in practice: adjustSize then sizes the label to its
// text.
QLabel* etiqueta(QWidget* dono, const char* nome, const QRect& lugar, const QString& texto)
{
    QLabel* l = placed<QLabel>(dono, nome, lugar);
    l->setText(texto);
    l->adjustSize();
    return l;
}

// These texts go in the last-processing box: the first when production control is off, the second
// when a table gives no date.
const QString kSemProducao = QStringLiteral("<Não Faz>");
const QString kSemData = QStringLiteral("<N/D>");

// The latest date of a column of the work file, shown as a short date.
QString ultimaData(const QString& tabela, const QString& campo)
{
    // The column name is quoted and the table qualified through the database objects. A table with
    // no rows gives a null maximum, which shows as <N/D>, and so does a text that does not convert
    // to a valid date.
    const QVariant ultimo = Arranque::Dados().connection().scalar(
        QStringLiteral("SELECT Max(%1) FROM %2").arg(db::Database::quote(campo), Arranque::DBase().qualify(tabela)));
    const QDateTime data = ultimo.isNull() ? QDateTime() : db::textToDateTime(ultimo.toString());
    return data.isValid() ? DateText::shortDate(data.date()) : kSemData;
}

}  // namespace

Principal::Principal(QWidget* parent)
    : QMainWindow(parent), calculos_(std::make_unique<CalculosPrincipal>(*this))
{
    setObjectName(QStringLiteral("Principal"));
    // Closing deletes the window, and its destructor takes it off the JanelaPrincipal
    // registration.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Arranque::TituloPrograma());
    setWindowIcon(Imagens::IconePrograma());
    // The order matters. criarControlos ends in ajustarCaixaEstado, whose Dispor reads the
    // toolbar, Bevel1 and the central widget, so the toolbar must exist first.
    criarMenus();
    criarBarra();
    criarEstado();
    criarControlos();
    primeiroLugar();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Principal::Timer1_Timer);
    Timer1->start();
    // Called once straight away, so the date panel is filled before the first tick a second later.
    Timer1_Timer();
    TimerGeral = new QTimer(this);
    TimerGeral->setObjectName(QStringLiteral("TimerGeral"));
    // The general timer is only configured here. lerIntervalo, called from Activar, replaces the
    // 5000 with the stored setting, and Activar starts the timer.
    TimerGeral->setInterval(5000);
    connect(TimerGeral, &QTimer::timeout, this, &Principal::TimerGeral_Timer);

    Mod_Geral::FormatarBotaoPlano(bProcessar);
    bProcessar->setCursor(Qt::PointingHandCursor);
    connect(bProcessar, &QPushButton::clicked, this, &Principal::bProcessar_Click);
    // actualizarBotoes returns early while the toolbar or button does not exist yet; this call
    // sets the first enabled states once both exist.
    actualizarBotoes();
    // The rights and the start find the main window, however it was built.
    JanelaPrincipal::Registar(this);
}

Principal::~Principal()
{
    JanelaPrincipal::Retirar(this);
}

// The designed size, or most of the screen when it is larger, centred.
void Principal::primeiroLugar()
{
    // The result is the larger of the design size and 85% of the free area in each dimension,
    // capped at the free area. If the design comes to 724x448 pixels on a free area of 1920x1040,
    // 85% is 1632x884, and that becomes the size.
    const QSize desenho = Twips::rect(0, 0, 10860, 6720).size();
    const QScreen* ecra = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect livre = ecra->availableGeometry();
    resize(desenho.expandedTo(livre.size() * 0.85).boundedTo(livre.size()));
    // Centres the window by moving its own centre onto the centre of the free area.
    move(livre.center() - rect().center());
}

// Menus and sub-menus are QMenus named after their entry; items are actions.
void Principal::criarMenus()
{
    const QList<MenuPrincipal::Entrada>& entradas = MenuPrincipal::entradas();
    // abertos holds the chain of open menus, one for each depth above the current entry.
    QList<QMenu*> abertos;  // the menu open at each depth
    for (qsizetype i = 0; i < entradas.size(); ++i) {
        const MenuPrincipal::Entrada& e = entradas[i];
        // Trimming the list to depth-1 closes the deeper menus. A depth-2 entry that follows a
        // depth-3 item trims the list to one menu, so the entry goes into its title's menu.
        abertos.resize(e.profundidade - 1);
        QMenu* dono = abertos.isEmpty() ? nullptr : abertos.last();
        if (e.tipo == MenuPrincipal::Entrada::Separador) {
            dono->addSeparator();
            continue;
        }
        // An entry becomes a menu exactly when the entry after it is deeper; otherwise it becomes
        // an action in the menu open above it.
        const bool temItens = i + 1 < entradas.size() && entradas[i + 1].profundidade > e.profundidade;
        QAction* accao = nullptr;
        if (temItens) {
            QMenu* menu = dono ? dono->addMenu(e.legenda) : menuBar()->addMenu(e.legenda);
            menu->setObjectName(e.nome);
            accao = menu->menuAction();
            abertos.append(menu);
        } else {
            accao = dono->addAction(e.legenda);
            accao->setObjectName(e.nome);
            accao->setVisible(e.tipo != MenuPrincipal::Entrada::Oculto);
            accao->setCheckable(e.tipo == MenuPrincipal::Entrada::Marca);
            // Marca items start ticked. Oculto items exist, with their names and captions
            // registered, but are not shown.
            accao->setChecked(e.tipo == MenuPrincipal::Entrada::Marca);
            // Qt has already flipped a checkable action before triggered is emitted. Flipping it
            // back leaves one toggle, the command's own, as Geral_Barra shows.
            connect(accao, &QAction::triggered, this, [this, accao, nome = e.nome] {
                // The command itself decides the tick, as when it is run
                // from anywhere else.
                if (accao->isCheckable())
                    accao->setChecked(!accao->isChecked());
                Executar(nome);
            });
        }
        // Any later change to an item re-runs actualizarBotoes, so the toolbar and the feed button
        // follow changes to the menu.
        connect(accao, &QAction::changed, this, &Principal::actualizarBotoes);
        // Menus are registered too, under their own names, so Item finds them as well. A duplicate
        // name keeps only the last entry's action and caption.
        itens_.insert(e.nome, accao);
        legendas_.insert(e.nome, e.legenda);
    }
}

void Principal::criarBarra()
{
    Barra = addToolBar(QStringLiteral("Barra"));
    Barra->setObjectName(QStringLiteral("Barra"));
    // The toolbar cannot be moved, floated or switched off from its context menu; its visibility
    // is set by AplicarBarraAtalhos.
    Barra->setMovable(false);
    Barra->setFloatable(false);
    Barra->toggleViewAction()->setVisible(false);
    Barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Barra->setMinimumHeight(Twips::px(810));
    for (const MenuPrincipal::Botao& b : MenuPrincipal::botoes()) {
        // An empty key marks a separator.
        if (b.chave.isEmpty()) {
            Barra->addSeparator();
            continue;
        }
        QAction* botao = Barra->addAction(ui::ImagemBarra(b.imagem), b.legenda);
        botao->setObjectName(b.chave);
        botao->setToolTip(b.dica);
        // A button holds only its key; its command is looked up through ComandoDaChave on each
        // click.
        connect(botao, &QAction::triggered, this, [this, chave = b.chave] { BarraClick(chave); });
    }
}

void Principal::criarEstado()
{
    QStatusBar* estado = statusBar();
    estado->setObjectName(QStringLiteral("Estado"));
    estado->setSizeGripEnabled(true);
    // The first panel, with an empty key, stretches over the free width and holds the company name
    // that Activar writes. The others keep their natural width.
    const QList<std::pair<QString, QString>> paineis = {
        {QString(), QString()},
        {QStringLiteral("versao"), QString()},
        {QStringLiteral("datadia"), QString()},
        {QStringLiteral("utilizador"), QStringLiteral("Utilizador:")},
        {QStringLiteral("drive"), QStringLiteral("Drive:")},
    };
    for (const auto& [chave, texto] : paineis) {
        auto* painel = new QLabel(texto, estado);
        // The stretching panel is named Estado_1 but is registered under the empty key, which is
        // how Painel(QString()) finds it.
        painel->setObjectName(chave.isEmpty() ? QStringLiteral("Estado_1") : chave);
        painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        estado->addWidget(painel, chave.isEmpty() ? 1 : 0);
        paineis_.insert(chave, painel);
    }
}

void Principal::criarControlos()
{
    auto* fundo = new QWidget(this);
    fundo->setObjectName(QStringLiteral("Fundo"));
    setCentralWidget(fundo);
    Logo_fundo = placed<QLabel>(fundo, "Logo_fundo", Twips::rect(0, 0, 3000, 1500));
    Logo_fundo->setPixmap(ui::titlePicture(Logo_fundo->size(), 28, false));
    logo_pers = placed<QLabel>(fundo, "logo_pers", Twips::rect(0, 0, 3000, 3000));
    logo_pers->setAlignment(Qt::AlignCenter);
    Bevel1 = placed<Bevel>(fundo, "Bevel1", Twips::rect(0, 0, 10860, 105));
    Bevel1->setTipo(Bevel::Linha);

    BevEstado = placed<Bevel>(fundo, "BevEstado", Twips::rect(0, 0, 2940, 1365));
    BevEstado->setTipo(Bevel::Caixa);
    BevEstado->setEstilo(Bevel::Elevado);
    BevEstado->setFocusPolicy(Qt::StrongFocus);
    QFont letraCaixa = BevEstado->font();
    letraCaixa.setPointSize(8);
    BevEstado->setFont(letraCaixa);
    Label2 = etiqueta(BevEstado, "Label2", Twips::rect(135, 90, 2500, 240), QStringLiteral("Ultimos Processamentos:"));
    QFont negrito = Label2->font();
    negrito.setBold(true);
    Label2->setFont(negrito);
    // Sized again because the bold font widens the text.
    Label2->adjustSize();
    Label1_0 = etiqueta(BevEstado, "Label1_0", Twips::rect(270, 405, 1400, 240), QStringLiteral("Automáticos:"));
    UltProcessamento = etiqueta(BevEstado, "UltProcessamento", Twips::rect(1755, 405, 1100, 240),
                                QStringLiteral("00-00-0000"));
    Label1_1 = etiqueta(BevEstado, "Label1_1", Twips::rect(270, 630, 1400, 240), QStringLiteral("Alimentação/Extras:"));
    UltRacao = etiqueta(BevEstado, "UltRacao", Twips::rect(1755, 630, 1100, 240), QStringLiteral("00-00-0000"));
    bProcessar = placed<QPushButton>(BevEstado, "bProcessar", Twips::rect(255, 900, 2310, 285));
    bProcessar->setText(QStringLiteral("Alimentação / Extras"));
    pProcs = placed<QLabel>(BevEstado, "pProcs", Twips::rect(2655, 45, 225, 225));
    pProcs->setPixmap(Imagens::Ocupado(pProcs->width()));
    pProcs->hide();
    // Run last, once every label of the box exists.
    ajustarCaixaEstado();
}

// The box was drawn for a narrower face: the dates stand clear of their
// captions, in one column as designed, and the box widens to hold its
// texts whole, keeping its right edge where the layout puts it; the button
// widens with it.
void Principal::ajustarCaixaEstado()
{
    constexpr int larguraDesenho = 2940;
    constexpr int margem = 85;  // the design's room right of the dates
    // The dates start at the designed 1755 twips, or 6 pixels past the wider caption, whichever is
    // further right.
    const int coluna = std::max({Twips::px(1755), Label1_0->geometry().right() + 6, Label1_1->geometry().right() + 6});
    int direita = Label2->geometry().right();
    for (QLabel* data : {UltProcessamento, UltRacao}) {
        data->adjustSize();
        data->move(coluna, data->y());
        direita = qMax(direita, data->geometry().right());
    }
    // If the dates end at pixel 230 and the margin comes to 6 pixels, the box becomes 237 pixels
    // wide, unless the design width is larger. The button grows by as much as the box grows beyond
    // the design.
    const int largura = qMax(Twips::px(larguraDesenho), direita + 1 + Twips::px(margem));
    // Only the width changes; Dispor then moves the box so that its right edge stays 45 twips from
    // the window's edge.
    BevEstado->resize(largura, BevEstado->height());
    bProcessar->resize(Twips::px(2310) + largura - Twips::px(larguraDesenho), bProcessar->height());
    Dispor();
}

QAction* Principal::Item(const QString& nome) const
{
    // Null for a name with no menu entry.
    return itens_.value(nome);
}

QAction* Principal::BotaoBarra(const QString& chave) const
{
    // A linear scan over the toolbar's actions that skips separators and compares keys without
    // regard to case.
    for (QAction* botao : Barra->actions()) {
        if (!botao->isSeparator() && botao->objectName().compare(chave, Qt::CaseInsensitive) == 0)
            return botao;
    }
    return nullptr;
}

QLabel* Principal::Painel(const QString& chave) const
{
    return paineis_.value(chave);
}

bool Principal::ComandoPermitido(const QString& comando) const
{
    return JanelaPrincipal::ComandoPermitido(*this, comando);
}

void Principal::Executar(const QString& comando)
{
    // A name that is not in the command table does nothing and shows no message; the rights are
    // not checked.
    const Comandos::Accao accao = Comandos::tabela().value(comando);
    if (!accao)
        return;
    const QString legenda = legendas_.value(comando);
    // The denial message takes the item's caption as its title.
    if (!ComandoPermitido(comando)) {
        msg::MsgBox(QStringLiteral("O seu perfil de utilização não permite o acesso a esta função."),
                    msg::Exclamation, legenda);
        return;
    }
    // The handler runs synchronously, so a modal window it opens returns here only when it is
    // closed.
    accao({*this, comando, legenda});
    // The command's window has closed: the main window is the active one
    // again, also where no window manager hands the focus back.
    if (isVisible() && !isActiveWindow())
        activateWindow();
}

void Principal::BarraClick(const QString& chave)
{
    // An unknown key ends without a message.
    const QString comando = Comandos::ComandoDaChave(chave);
    if (comando.isEmpty())
        return;
    // Only exceptions derived from std::exception are caught.
    try {
        Executar(comando);
    } catch (const std::exception&) {
        // A toolbar command ends quietly whatever went wrong in it.
    }
}

// The toolbar buttons and the daily-feed button follow their commands'
// rights, so that a denied command offers nothing to click.
void Principal::actualizarBotoes()
{
    if (!Barra || !bProcessar)
        return;
    for (const MenuPrincipal::Botao& b : MenuPrincipal::botoes()) {
        // Separators have no button to update. Each button is found again by its key, and a key
        // with no button is skipped.
        if (QAction* botao = b.chave.isEmpty() ? nullptr : BotaoBarra(b.chave))
            botao->setEnabled(ComandoPermitido(b.comando));
    }
    // The feed button shares its command, and so its right, with the menu item.
    bProcessar->setEnabled(ComandoPermitido(QStringLiteral("Animais_ProcessaRacao")));
}

QString Principal::TextoVersao(const schema::Version& versao)
{
    // Version 3.2.15 gives "Versão: 3.2.15 ", with a trailing space.
    return QStringLiteral("Versão: %1.%2.%3 ").arg(versao.major).arg(versao.minor).arg(versao.revision);
}

QString Principal::TextoDataHora(const QDateTime& momento)
{
    static const QStringList dias = {
        QStringLiteral("Segunda-feira"), QStringLiteral("Terça-feira"), QStringLiteral("Quarta-feira"),
        QStringLiteral("Quinta-feira"),  QStringLiteral("Sexta-feira"), QStringLiteral("Sábado"),
        QStringLiteral("Domingo"),
    };
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so subtracting one indexes the list. An
    // invalid date gives 0, and value(-1) returns an empty name.
    return dias.value(momento.date().dayOfWeek() - 1) + QStringLiteral(", ") + DateText::shortDate(momento.date()) + u' '
           + DateText::longTime(momento.time()) + u' ';
}

void Principal::Activar()
{
    // Guards against re-entry: ActualizarUltimosProcessamentos processes events, and an activation
    // delivered then would call Activar again. The rollback clears the flag however this method
    // ends.
    if (activando_)
        return;
    QScopedValueRollback<bool> emCurso(activando_, true);
    Painel(QStringLiteral("versao"))->setText(TextoVersao(schema::programVersion));
    lerIntervalo();
    Arranque::CarregarDadosPersonal();
    actualizarUtilizador();
    // Called with true here; the general timer calls it with no argument.
    calculos_->Verificar(true);
    ActualizarUltimosProcessamentos();
    // Started only after the interval is read, so an interval of 0 leaves the timer stopped.
    if (TimerGeral->interval() > 0)
        TimerGeral->start();
    actualizarDrive();
    actualizarLogo();
    // The rights are applied before the layout and the toolbar choice. AplicarBarraAtalhos comes
    // last and lays out again with the final toolbar state.
    Arranque::AplicarPermissoes();
    Dispor();
    Painel(QString())->setText(Arranque::DadosPersonal.Nome);
    AplicarBarraAtalhos();
}

// A period of 0 (or no number) leaves the general timer without ticks
// until a later activation reads a usable value.
void Principal::lerIntervalo()
{
    const double segundos = Numeros::LerNumero(LerIni(QStringLiteral("Configuracao"), QStringLiteral("Intervalo"),
                                                      QStringLiteral("5")));
    // A setting of "2.5" gives 2500 ms. A value that does not round to a 32-bit integer gives 0,
    // which stops the timer; a negative value sets an interval of 0 and stops it too.
    const qint32 ms = Numeros::ArredondarLong(segundos * 1000).value_or(0);
    TimerGeral->setInterval(qMax(ms, 0));
    if (ms <= 0)
        TimerGeral->stop();
}

void Principal::actualizarUtilizador()
{
    // Without the users database open, the panel keeps its text.
    if (!Arranque::Dados().isOpen(db::Workspace::Users))
        return;
    try {
        // The profile's designation is shown in initial capitals, in brackets after the user name.
        const QString perfil = Mod_Geral::IniciaisMaiusculas(Mod_Data::DesignacaoPerfil(Arranque::PerfilUtilizador));
        Painel(QStringLiteral("utilizador"))
            ->setText(QStringLiteral("Utilizador: ") + Arranque::NomeUtilizador + QStringLiteral(" [") + perfil
                      + QStringLiteral("] "));
    } catch (const db::Error&) {
        // The panel keeps the user it showed.
    }
}

// Drives and shares are shown in initial capitals; a folder of this system
// keeps its case, which is part of its name.
void Principal::actualizarDrive()
{
    // A trailing separator is added before the local-folder check.
    const QString drive = basFile::AcrescentarBarra(Arranque::DriveTrabalhoActual);
    const QString mostrada = basFile::isLocalFolder(drive) ? drive : Mod_Geral::IniciaisMaiusculas(drive, true);
    Painel(QStringLiteral("drive"))->setText(QStringLiteral("Drive de Trabalho: ") + mostrada + u' ');
}

void Principal::actualizarLogo()
{
    QPixmap logo;
    // Without UsaLogo, or with bytes that do not load, the pixmap is null and the label is
    // cleared; its size is then left as it was.
    if (Arranque::DadosPersonal.UsaLogo)
        logo.loadFromData(Arranque::DadosPersonal.Logo);
    logo_pers->setPixmap(logo);
    if (!logo.isNull())
        logo_pers->resize(logo.size());
}

void Principal::ActualizarUltimosProcessamentos()
{
    // With production control off, the box hides and both dates read <Não Faz>.
    if (!Mod_Data::ControloProducaoActivo()) {
        UltProcessamento->setText(kSemProducao);
        UltRacao->setText(kSemProducao);
        BevEstado->hide();
        return;
    }
    BevEstado->show();
    // Pending events are processed so that the box is painted before the queries run.
    QCoreApplication::processEvents();
    // With the work file closed the dates keep their texts.
    if (Arranque::Dados().isOpen(db::Workspace::Work)) {
        try {
            UltProcessamento->setText(ultimaData(QStringLiteral("AnimaisAcumAuto"), QStringLiteral("DtCalculo")));
            UltRacao->setText(ultimaData(QStringLiteral("AnimaisLancamentosDiarios"), QStringLiteral("DtLancamento")));
        } catch (const db::Error&) {
            // The box keeps the dates it showed.
        }
    }
    // The box is laid out again because the new date texts can change width.
    ajustarCaixaEstado();
}

void Principal::AplicarBarraAtalhos()
{
    // With no user logged in, the toolbar keeps its state and only the layout is redone.
    if (!Arranque::NomeUtilizador.isEmpty()) {
        // A missing setting reads as -1, so the toolbar shows by default; only a stored 0 hides
        // it, together with the line under it.
        const bool mostrar =
            Numeros::LerNumero(LerIni(Arranque::NomeUtilizador, QStringLiteral("Barra"), QStringLiteral("-1"))) != 0;
        Item(QStringLiteral("Geral_Barra"))->setChecked(mostrar);
        Barra->setVisible(mostrar);
        Bevel1->setVisible(mostrar);
    }
    Dispor();
}

void Principal::TimerGeral_Timer()
{
    calculos_->Verificar();
}

void Principal::Dispor()
{
    const QWidget* fundo = centralWidget();
    const int largura = fundo->width();
    const int altura = fundo->height();
    Bevel1->setGeometry(0, 0, largura, Twips::px(105));
    // With the toolbar shown, the box sits just under the line; without it, the box sits 90 twips
    // from the top.
    const int topo = !Barra->isHidden() ? Bevel1->height() + Twips::px(25) : Twips::px(90);
    BevEstado->move(largura - BevEstado->width() - Twips::px(45), topo);
    // The title picture stays 500 twips from the bottom-right corner, and the company logo is
    // centred.
    Logo_fundo->move(largura - Logo_fundo->width() - Twips::px(500), altura - Logo_fundo->height() - Twips::px(500));
    logo_pers->move(largura / 2 - logo_pers->width() / 2, altura / 2 - logo_pers->height() / 2);
}

void Principal::Timer1_Timer()
{
    // The time is read through Relogio on each one-second tick.
    Painel(QStringLiteral("datadia"))->setText(TextoDataHora(Relogio::Agora()));
}

void Principal::bProcessar_Click()
{
    Executar(QStringLiteral("Animais_ProcessaRacao"));
    // After the feed window closes, focus goes to the box, which accepts it, and not to the
    // button.
    BevEstado->setFocus();
}

// Activations count only between windows of the program: coming back from
// another application neither refreshes the window nor stops its timer.
void Principal::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Activar runs only when the window becomes active after another window of this program was
    // active.
    if (isActiveWindow()) {
        if (activacaoDoPrograma_)
            Activar();
        return;
    }
    // On losing activation: if another window of the program takes it, the next activation here
    // counts and the general timer pauses. If another application takes it, activeWindow is null,
    // the timer runs on and the return does not refresh.
    activacaoDoPrograma_ = QApplication::activeWindow() != nullptr;
    if (activacaoDoPrograma_)
        TimerGeral->stop();
}

void Principal::closeEvent(QCloseEvent* event)
{
    // The general timer is stopped and pending events handled before the program ends, so no
    // general check fires while it ends.
    TimerGeral->stop();
    QCoreApplication::processEvents();
    Arranque::TerminarAplicacao();
    event->accept();
}

void Principal::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Every resize places the box and both logos again.
    Dispor();
}
