/*
 * Base dialog shared by listing windows; the constructor lays out the body, the mouse-hint row,
 * the grid area, the button row and the status bar. Subclasses host a grid, add buttons, menu
 * items and controls, and override Preencher, which runs once through a zero-delay timer after the
 * first show. All fills funnel into PreencherAte, which stacks RAII guards in a fixed order.
 * Ocupacao turns the registered commands off and hides the strip afterwards, the busy pointer is
 * set, and grid redraw is suspended. The guards share the ocupada_ counter, which also blocks
 * closing, the right-click menu and done().
 */
#include "controls/listings/JanelaListagem.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "controls/printouts/ExecucaoListagem.h"
#include "controls/printouts/Mod_Impressora.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/LimitarTamanho.h"
#include "ui/VezDosEventos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

using ui::named;

namespace {

// Long fills let the window's events through this often.
constexpr qint64 intervaloEventosMs = 100;

// The grid's drawing off while it fills, back on along every path.
class RedesenhoSuspenso {
public:
    // A null grid is allowed: the guard then does nothing, so fills run before a grid is hosted.
    explicit RedesenhoSuspenso(FlexGrid* linhas) : linhas_(linhas)
    {
        if (linhas_)
            linhas_->setRedraw(false);
    }
    ~RedesenhoSuspenso()
    {
        if (linhas_)
            linhas_->setRedraw(true);
    }
    RedesenhoSuspenso(const RedesenhoSuspenso&) = delete;
    RedesenhoSuspenso& operator=(const RedesenhoSuspenso&) = delete;

private:
    FlexGrid* linhas_;
};

// The strip's value follows every row, but the strip is drawn only when
// pending events run: a progress bar repaints at once at each new percent,
// which costs more than the rows of a long listing.
class FitaSemDesenho {
public:
    // The constructor turns painting off and the destructor turns it on again, so the strip is
    // never left frozen.
    explicit FitaSemDesenho(QWidget* fita) : fita_(fita) { fita_->setUpdatesEnabled(false); }
    ~FitaSemDesenho() { fita_->setUpdatesEnabled(true); }
    FitaSemDesenho(const FitaSemDesenho&) = delete;
    FitaSemDesenho& operator=(const FitaSemDesenho&) = delete;

    // Painting is enabled only around processEvents, so the strip repaints once per pass with its
    // latest value.
    void EventosPendentes()
    {
        fita_->setUpdatesEnabled(true);
        QApplication::processEvents();
        fita_->setUpdatesEnabled(false);
    }

private:
    QWidget* fita_;
};

}  // namespace

// The commands off and the window held open while it lives; the strip
// hidden and the commands as they were afterwards, errors included.
class JanelaListagem::Ocupacao {
public:
    // ocupada_ counts nested guards. Only the outermost one records each command's current enabled
    // state and disables it, so a control already off stays off afterwards.
    explicit Ocupacao(JanelaListagem& janela) : janela_(janela)
    {
        if (janela_.ocupada_++ > 0)
            return;
        for (QWidget* c : janela_.comandos_) {
            activos_ << c->isEnabled();
            c->setEnabled(false);
        }
    }
    // Only the last guard to leave restores states, by index into comandos_ in the order they were
    // recorded, then hides and zeroes the strip.
    ~Ocupacao()
    {
        if (--janela_.ocupada_ > 0)
            return;
        for (int i = 0; i < activos_.size(); ++i)
            janela_.comandos_[i]->setEnabled(activos_[i]);
        janela_.MostrarFita(false);
        janela_.Fita->setValue(0);
    }
    Ocupacao(const Ocupacao&) = delete;
    Ocupacao& operator=(const Ocupacao&) = delete;

private:
    JanelaListagem& janela_;
    QList<bool> activos_;
};

// "nome" becomes the object name, and the printer reference is kept for the life of the window.
JanelaListagem::JanelaListagem(QWidget* parent, const char* nome, const QString& titulo, const QSize& minimo,
                               prn::Printer& destino)
    : QDialog(parent), impressora_(destino)
{
    setObjectName(QString::fromLatin1(nome));
    setWindowTitle(titulo);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    mnu = named<QMenu>(this, "mnu");
    bConfPRN = named<QPushButton>(this, "bConfPRN", QStringLiteral("Conf.Impressora"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    Estado = named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    registos = Mod_Geral::PainelEstado(Estado, "registos", QStringLiteral("Registos: 0"));
    impressora = Mod_Geral::PainelEstado(Estado, "impressora", QStringLiteral("Impressora:"));
    Estado->addWidget(registos);
    Estado->addWidget(impressora, 1);
    Fita = named<QProgressBar>(this, "Fita");
    Fita->setRange(0, 100);
    Fita->setTextVisible(false);
    Fita->hide();

    auto* raiz = new QVBoxLayout(this);
    corpo_ = new QVBoxLayout;
    linhaMouse_ = new QHBoxLayout;
    linhaMouse_->addStretch();
    zonaGrelha_ = new QVBoxLayout;
    botoes_ = new QHBoxLayout;
    botoes_->addWidget(bConfPRN);
    botoes_->addStretch();
    botoes_->addWidget(bSair);
    raiz->addLayout(corpo_);
    raiz->addLayout(linhaMouse_);
    raiz->addLayout(zonaGrelha_, 1);
    raiz->addLayout(botoes_);
    raiz->addWidget(Estado);

    Comando(bConfPRN);
    Comando(bSair);
    // With auto-default off, Enter in a criteria field does not click these buttons.
    for (QPushButton* b : {bConfPRN, bSair})
        b->setAutoDefault(false);
    connect(bConfPRN, &QPushButton::clicked, this, &JanelaListagem::ConfImpressora);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    ui::LimitarTamanho(this, minimo.width(), minimo.height());
    MostrarImpressora();
}

JanelaListagem::~JanelaListagem() = default;

void JanelaListagem::MostrarErro(const db::Error& erro)
{
    msg::MsgBox(QStringLiteral("Ocorreu o Erro: %1\r\n%2").arg(erro.number()).arg(erro.description()),
                msg::OKOnly | msg::Critical, QStringLiteral("E R R O"));
}

void JanelaListagem::Hospedar(GrelhaGrupos* grelha)
{
    Hospedar(grelha, grelha->FlexGrid());
    connect(grelha, &GrelhaGrupos::MouseClick, this, &JanelaListagem::RatoNaGrelha);
}

void JanelaListagem::Hospedar(QWidget* grelha, FlexGrid* linhas)
{
    grelha->setParent(this);
    grelha->setObjectName(QStringLiteral("Grelha"));
    zonaGrelha_->addWidget(grelha);
    linhas_ = linhas;
}

// The button row holds bConfPRN, a stretch and bSair, so inserting at count() - 1 places each new
// button just before bSair, after the stretch and after earlier added buttons.
QPushButton* JanelaListagem::Botao(const char* nome, const QString& texto)
{
    auto* b = named<QPushButton>(this, nome, texto);
    b->setAutoDefault(false);
    botoes_->insertWidget(botoes_->count() - 1, b);
    Comando(b);
    return b;
}

void JanelaListagem::Comando(QWidget* controlo)
{
    comandos_ << controlo;
}

// The hint label is created with the first menu item only, so windows without a menu never show
// it. The lambda copies accao, so the caller's function object need not outlive the call.
QAction* JanelaListagem::ItemMenu(const char* nome, const QString& texto, const std::function<void()>& accao)
{
    if (!lMouse) {
        lMouse = named<QLabel>(this, "lMouse", QStringLiteral("Click com a tecla direita do mouse p/ menu"));
        QFont italico = lMouse->font();
        italico.setItalic(true);
        lMouse->setFont(italico);
        linhaMouse_->addWidget(lMouse);
    }
    QAction* item = mnu->addAction(texto);
    item->setObjectName(QString::fromLatin1(nome));
    connect(item, &QAction::triggered, this, [accao] { accao(); });
    return item;
}

void JanelaListagem::MostrarRegistos(int n)
{
    registos->setText(QStringLiteral("Registos: ") + QString::number(n));
}

void JanelaListagem::MostrarImpressora()
{
    impressora->setText(Mod_Impressora::DescricaoImpressora(true, true, true, false, impressora_));
}

void JanelaListagem::ConfImpressora()
{
    bConfPRN->setEnabled(false);
    Mod_Impressora::ConfigurarImpressora(this, Mod_Impressora::PD_PRINTSETUP, impressora_);
    MostrarImpressora();
    QApplication::processEvents();
    bConfPRN->setEnabled(true);
}

void JanelaListagem::MostrarFita(bool mostrar)
{
    Mod_Geral::ColocarNoPainel(Fita, Estado, impressora, QFrame::Sunken, mostrar);
}

// Only button 2 reacts. Clicks are ignored while busy, with an empty menu, without a grid, on
// heading rows below FixedRows, or past the last row. On a subtotal row the menu still pops up,
// but with every item disabled and PrepararMenu not called.
void JanelaListagem::RatoNaGrelha(int Button, int nRow, int /*nCol*/, int /*nMouseRow*/, int /*nMouseCol*/)
{
    if (Button != 2 || Ocupada() || mnu->isEmpty() || !linhas_ || nRow < linhas_->FixedRows()
        || nRow >= linhas_->Rows())
        return;
    const bool grupo = linhas_->IsSubtotal(nRow);
    for (QAction* item : mnu->actions())
        item->setEnabled(!grupo);
    if (!grupo)
        PrepararMenu(nRow);
    mnu->popup(QCursor::pos());
}

// A failure reading the count shows the error and "Registos: 0" without starting the fill.
// moveFirst is called only when there are records, and each row advances the recordset after
// `linha` reads it.
void JanelaListagem::PreencherDe(db::Recordset& sn, const std::function<void(const db::Recordset&)>& linha)
{
    int n = 0;
    try {
        n = sn.recordCount();
        if (n > 0)
            sn.moveFirst();
    } catch (const db::Error& erro) {
        MostrarErro(erro);
        MostrarRegistos(0);
        return;
    }
    PreencherDe(n, [&sn, &linha](int) {
        linha(sn);
        sn.moveNext();
    });
}

void JanelaListagem::PreencherDe(int n, const std::function<void(int)>& linha)
{
    PreencherAte(n, [&linha](int i) {
        linha(i);
        return true;
    }, false);
}

// The guards are destroyed in reverse order: redraw back on, pointer restored, then commands
// restored and the strip hidden. The catch sits outside their scope, so the window is usable again
// before the error box shows. The percentage uses double so (i + 1) * 100 cannot overflow. For n =
// 3, the rows give 33, 66 and 100. The count shown is always n, even if `linha` stopped early or
// an error cut the loop.
int JanelaListagem::PreencherAte(int n, const std::function<bool(int)>& linha, bool eventosNaPrimeira)
{
    int lidas = 0;
    try {
        const Ocupacao ocupada(*this);
        const CursorOcupado cursor;
        const RedesenhoSuspenso redesenho(linhas_);
        if (n > 0) {
            Fita->setValue(0);
            MostrarFita(true);
            FitaSemDesenho fita(Fita);
            VezDosEventos eventos(intervaloEventosMs);
            for (int i = 0; i < n; ++i) {
                if (!linha(i))
                    break;
                ++lidas;
                Fita->setValue(int(double(i + 1) * 100 / n));
                if (eventos.Agora(lidas) || (eventosNaPrimeira && i == 0))
                    fita.EventosPendentes();
            }
        }
    } catch (const db::Error& erro) {
        MostrarErro(erro);
    }
    MostrarRegistos(n);
    return lidas;
}

// There is no catch here: an exception from `imprimir` passes to the caller, but the guard still
// turns the commands back on and hides the strip.
void JanelaListagem::Imprimir(const std::function<void()>& imprimir)
{
    const Ocupacao ocupada(*this);
    Fita->setValue(0);
    MostrarFita(true);
    imprimir();
}

// Clamped to the strip's range: 120.5 shows 100 and -3 shows 0.
void JanelaListagem::Percentagem(double percentagem)
{
    Fita->setValue(qBound(0, int(percentagem), 100));
}

// The stored place is restored once only, before the first show, so later hide/show cycles keep
// the user's current position.
void JanelaListagem::setVisible(bool visible)
{
    if (visible && !colocada_) {
        colocada_ = true;
        LugarJanela::Restaurar(this);
    }
    QDialog::setVisible(visible);
}

void JanelaListagem::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (primeiraVez_) {
        primeiraVez_ = false;
        // Once the window shows, so that the strip is seen.
        QTimer::singleShot(0, this, &JanelaListagem::primeiraActivacao);
    }
}

// preenchida_ is set even when Preencher threw, so Preenchida() means the first fill has ended,
// not that it succeeded.
void JanelaListagem::primeiraActivacao()
{
    try {
        Preencher();
    } catch (const db::Error& erro) {
        MostrarErro(erro);
    }
    preenchida_ = true;
}

// The strip sits over the printer panel, so it is placed again whenever the window's size changes.
void JanelaListagem::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (Fita->isVisible())
        MostrarFita(true);
}

// Closing is refused while a fill or printout runs here, or while printouts::ListagemEmCurso()
// answers true.
void JanelaListagem::closeEvent(QCloseEvent* event)
{
    if (Ocupada() || printouts::ListagemEmCurso())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

// The same block applies to reject() from bSair. The place is saved only when the dialog really
// ends.
void JanelaListagem::done(int resultado)
{
    if (Ocupada() || printouts::ListagemEmCurso())
        return;
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
