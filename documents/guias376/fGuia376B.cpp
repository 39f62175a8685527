/*
 * The window for a new Mod.376-B record, built on JanelaGuia376: the constructor adds a blinking
 * mark before the ear-tag box and an animal picker after it, then loads the owners and the last
 * owner and holding stored under chavesGuia376. Leaving the number or ear-tag box runs that box's
 * check unless the focus goes to bSair; when it goes to bGravar, the box is kept in porVerificar_,
 * and bGravar_Click runs its check just before saving. Timer1 running is the "refused tag" state:
 * GravarFichaRecolha hands it to GravacaoGuia376::VerificarRegisto, so no record is saved while
 * the mark blinks.
 */
#include "documents/guias376/fGuia376B.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "data/posting/Mod_Data_Guias376.h"
#include "documents/comum/NumeroGuia.h"
#include "documents/comum/UltimaExploracao.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "ui/CaixaTextoLimitada.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using ui::named;

namespace {

// The one key for both reading and storing the last owner and holding, so the two calls always
// meet the same entry.
const QString chavesGuia376 = QStringLiteral("Guia376B");

// The 12 by 12 mark of a refused ear tag.
QPixmap marcaRecusa376()
{
    QPixmap m(12, 12);
    m.fill(Qt::transparent);
    QPainter p(&m);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(QRect(0, 0, 12, 12));
    // A white stroke and dot over the red disc; with a 2-pixel pen they stay inside the 12 pixel
    // square that setFixedSize keeps below.
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(6, 2, 6, 7);
    p.drawPoint(6, 10);
    return m;
}

// The user moves on inside the window: not a message box or another
// window taking the focus, nor the window closing.
bool saidaNaJanela376(const QEvent* evento)
{
    // The cast holds only because eventFilter calls this for FocusOut events alone. Popup and
    // window-activation reasons are left out, so a message box raised by a check does not start
    // another check.
    const Qt::FocusReason razao = static_cast<const QFocusEvent*>(evento)->reason();
    return razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason || razao == Qt::MouseFocusReason
           || razao == Qt::ShortcutFocusReason || razao == Qt::OtherFocusReason;
}

}  // namespace

fGuia376B::fGuia376B(QWidget* parent) : JanelaGuia376("fGuia376B", parent)
{
    pAuricular = named<QLabel>(this, "pAuricular");
    pAuricular->setPixmap(marcaRecusa376());
    pAuricular->setFixedSize(12, 12);
    pAuricular->hide();
    bAnimais = named<QToolButton>(this, "bAnimais");
    bAnimais->setText("...");
    bAnimais->setToolTip("Seleccionar Animal");
    // The mark goes first in the ear-tag row and the picker button last, so the box sits between
    // them.
    linhaAuricular->insertWidget(0, pAuricular);
    linhaAuricular->addWidget(bAnimais);
    // Owned by the window; each 350 ms tick flips the mark, so one full blink takes 700 ms.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(350);
    // The place of the mark is kept while it blinks.
    QSizePolicy politica = pAuricular->sizePolicy();
    // Without this the row would shift each time the blinking hides the mark.
    politica.setRetainSizeWhenHidden(true);
    pAuricular->setSizePolicy(politica);
    // Chains the tab order exit, owners, holdings, animal picker.
    setTabOrder(bSair, bProprietarios);
    setTabOrder(bProprietarios, bExploracoes);
    setTabOrder(bExploracoes, bAnimais);
    fixarTamanho();

    // The default picker; tests replace it through setSeleccionador.
    seleccionador_ = GrelhaMortes::SeleccionadorAnimais(this);
    connect(Timer1, &QTimer::timeout, this, [this] { pAuricular->setVisible(!pAuricular->isVisible()); });
    connect(bAnimais, &QToolButton::clicked, this, [this] { SeleccionarAnimal(); });
    connect(bGravar, &QPushButton::clicked, this, [this] { bGravar_Click(); });
    // Both boxes go through eventFilter, which checks them on FocusOut; Guia also has its text
    // selected on FocusIn.
    for (QLineEdit* c : {Guia, Auricular})
        c->installEventFilter(this);
    // A db::Error while loading owners or the stored choice is shown in a message, and the window
    // still opens.
    try {
        CarregarProprietarios();
        LerProprietarioExploracao();
    } catch (const db::Error& e) {
        // The window opens with what it could read, and says why the rest is missing.
        msg::MsgBox("Ocorreu o Erro: " + QString::number(e.number()) + "\r\n" + e.description(),
                    msg::OKOnly | msg::Exclamation, windowTitle());
    }
}

fGuia376B::~fGuia376B() = default;

void fGuia376B::LerProprietarioExploracao()
{
    UltimaExploracao::LerProprietarioExploracao(chavesGuia376, Proprietario, Exploracao);
}

void fGuia376B::GravarProprietarioExploracao()
{
    UltimaExploracao::GravarProprietarioExploracao(chavesGuia376, Proprietario, Exploracao);
}

void fGuia376B::IniciarNovaFicha()
{
    Guia->clear();
    datasDeHoje();
    Auricular->clear();
    cAlternativo->setChecked(false);
    NumAlternativo->clear();
    CodINGA->clear();
    Passaporte->setCurrentIndex(0);
    Motivo->clear();
    Obs->clear();
    // A new record starts without the mark, even if the last tag was refused.
    piscar(false);
}

bool fGuia376B::VerificarGuia()
{
    // The result decides whether bGravar_Click goes on to save.
    return NumeroGuia::VerificarNumeroGuia(Guia, Mod_Data::ExisteGuia376, QStringLiteral("Mod.376"));
}

void fGuia376B::VerificarAuricular()
{
    // Trimmed and upper-cased before the check; an empty box stops the blinking rather than
    // counting as a refusal.
    const QString t = Auricular->text().trimmed().toUpper();
    piscar(!t.isEmpty()
           && !GravacaoGuia376::AnimalAceite(t, Proprietario->mValorNumero(), Exploracao->mValorCodigo(), true));
}

void fGuia376B::piscar(bool ligado)
{
    // start() on a running QTimer restarts its interval, so it is called only when stopped, which
    // keeps the rhythm steady.
    if (ligado) {
        if (!Timer1->isActive())
            Timer1->start();
        return;
    }
    // Hidden after stopping, so the mark never stays frozen in its visible phase.
    Timer1->stop();
    pAuricular->hide();
}

void fGuia376B::SeleccionarAnimal()
{
    // Asks for at most one animal; with several, the last one would win. With none, the box keeps
    // its text, and the check still runs again.
    const QStringList marcados = seleccionador_(Proprietario->mValorNumero(), Exploracao->mValorCodigo(), 1);
    for (const QString& t : marcados)
        Auricular->setText(t);
    VerificarAuricular();
    focoEm(cAlternativo);
}

bool fGuia376B::GravarFichaRecolha()
{
    const Mod_Data::DadosGuia376 d = Dados();
    GravacaoGuia376::Foco foco = GravacaoGuia376::Foco::Nenhum;
    // VerificarRegisto receives whether the mark is still; when it refuses, the focus goes to the
    // box it names.
    if (!GravacaoGuia376::VerificarRegisto(d, !Timer1->isActive(), foco)) {
        focoEm(foco);
        return false;
    }
    if (GravacaoGuia376::GravarNova(d))
        return true;
    // After a failed save, the tag is checked again, and the mark starts blinking if the animal is
    // no longer acceptable.
    msg::Beep();
    // The animal may have left the holding or died meanwhile: the save
    // told why; the mark says which box.
    if (!GravacaoGuia376::AnimalAceite(d.Auricular, d.Proprietario, d.Exploracao, false))
        piscar(true);
    return false;
}

void fGuia376B::bGravar_Click()
{
    // Takes the box waiting for its check and clears it, so a later click cannot repeat a stale
    // check.
    QWidget* caixa = std::exchange(porVerificar_, nullptr);
    // A shortcut press causes no FocusOut, so the box that still has the focus is checked in its
    // place.
    if (!caixa && (QApplication::focusWidget() == Guia || QApplication::focusWidget() == Auricular))
        caixa = QApplication::focusWidget();  // the shortcut leaves the focus where it is
    // A refused number stops here. The ear-tag check only sets the blinking, which
    // VerificarRegisto then sees through Timer1.
    if (caixa == Guia && !VerificarGuia())
        return;
    if (caixa == Auricular)
        VerificarAuricular();
    if (!GravarFichaRecolha())
        return;
    // The owner and holding are stored only after a save succeeds.
    GravarProprietarioExploracao();
    IniciarNovaFicha();
}

bool fGuia376B::eventFilter(QObject* objecto, QEvent* evento)
{
    // Posted to the event loop, so the text is selected after Qt has finished the focus change and
    // any cursor placement by a mouse click.
    if (objecto == Guia && evento->type() == QEvent::FocusIn)
        QTimer::singleShot(0, Guia, [this] { Mod_Geral::SeleccionarTexto(Guia); });
    // isVisible skips focus lost while the window hides or closes.
    if ((objecto == Guia || objecto == Auricular) && evento->type() == QEvent::FocusOut && isVisible()
        && saidaNaJanela376(evento)) {
        // During FocusOut, QApplication::focusWidget() already returns the widget that is taking
        // the focus.
        QWidget* destino = QApplication::focusWidget();
        // Towards the save button, the check is left for bGravar_Click, so it runs once, right
        // before the save.
        if (destino == bGravar)
            porVerificar_ = static_cast<QWidget*>(objecto);
        else if (destino != bSair && objecto == Guia)
            VerificarGuia();
        else if (destino != bSair)
            VerificarAuricular();
    }
    // The event always continues to the base filter; this filter never consumes it.
    return JanelaGuia376::eventFilter(objecto, evento);
}
