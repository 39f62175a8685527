/*
 * Builds and runs the prompt that offers to post the missing daily calculations. The constructor
 * lays out fixed widgets in twips, starts a timer that blinks the heading, and wires the three
 * buttons; each handler ends with accept. EfectuarCalculosEmFalta asks for confirmation, then sets
 * aGravar_, which reject and closeEvent check, and disables the buttons while the calculation's
 * callback updates labels and bar and pumps events. Errors returned by the run are shown only
 * after the busy state has ended.
 */
#include "costs/calculos/fCalculosAuto.h"

#include "core/DateText.h"
#include "core/ProgramState.h"
#include "costs/calculos/EfectuarCalculosEmFalta.h"
#include "costs/calculos/fCalculosFaltas.h"
#include "data/lookups/Relogio.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <optional>

using ui::placed;

namespace {

// One entry of the delay combo: its text, and the minutes stored as the item's data.
struct Atraso {
    const char* texto;
    int minutos;
};

// The delays of "Avisar daqui a"; 0 stands for a whole day.
constexpr Atraso kAtrasos[] = {{"1 Minuto", 1},   {"5 Minutos", 5}, {"10 Minutos", 10},
                               {"20 Minutos", 20}, {"1 Hora", 60},  {"2 Horas", 120},
                               {"Não avisar mais agora...", 0}};

// The progress labels start hidden; mostrarProgresso shows and clears them.
QLabel* etiquetaDeTrabalho(QWidget* dono, const char* nome, int esquerda, int topo)
{
    QLabel* l = placed<QLabel>(dono, nome, Twips::rect(esquerda, topo, 3400, 180));
    l->setForegroundRole(QPalette::Highlight);
    l->hide();
    return l;
}

}  // namespace

fCalculosAuto::fCalculosAuto(QWidget* dono) : QDialog(dono)
{
    setObjectName(QStringLiteral("fCalculosAuto"));
    setWindowTitle(QStringLiteral("Cálculos Diários Automáticos"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Twips::px(5940), Twips::px(2460));

    Label1 = placed<QLabel>(this, "Label1", Twips::rect(180, 180, 1050, 360), QStringLiteral("Atenção"));
    QFont grande = Label1->font();
    grande.setPointSizeF(13.5);
    Label1->setFont(grande);
    Label1->setForegroundRole(QPalette::Highlight);
    Label2 = placed<QLabel>(this, "Label2", Twips::rect(180, 630, 5595, 195),
                            QStringLiteral("Existem animais sem Cálculos Automáticos Diários efectuados..."));
    QFont aviso = Label2->font();
    aviso.setBold(true);
    aviso.setUnderline(true);
    Label2->setFont(aviso);
    Label2->setStyleSheet(QStringLiteral("color: red"));
    lProp = etiquetaDeTrabalho(this, "lProp", 180, 945);
    lExp = etiquetaDeTrabalho(this, "lExp", 180, 1125);
    lAuric = etiquetaDeTrabalho(this, "lAuric", 180, 1305);
    lData = etiquetaDeTrabalho(this, "lData", 2115, 1305);
    lData->resize(Twips::px(1400), lData->height());
    Fita = placed<QProgressBar>(this, "Fita", Twips::rect(180, 1530, 3390, 195));
    Fita->setRange(0, 100);
    Fita->setTextVisible(false);
    Fita->hide();
    auto* linha = placed<QFrame>(this, "Line1", Twips::rect(180, 1800, 5595, 105));
    linha->setFrameShape(QFrame::HLine);
    linha->setFrameShadow(QFrame::Sunken);
    Label3 = placed<QLabel>(this, "Label3", Twips::rect(180, 1980, 1200, 195), QStringLiteral("Avisar daqui a"));
    Aviso = placed<QComboBox>(this, "Aviso", Twips::rect(1395, 1920, 1770, 315));
    for (const Atraso& a : kAtrasos)
        Aviso->addItem(QString::fromUtf8(a.texto), a.minutos);
    Aviso->setCurrentIndex(0);
    bCalcular = placed<QPushButton>(this, "bCalcular", Twips::rect(3645, 945, 2130, 375),
                                    QStringLiteral("&Efectuar Cálculos"));
    bVisualizar = placed<QPushButton>(this, "bVisualizar", Twips::rect(3645, 1350, 2130, 375),
                                      QStringLiteral("&Previsão de Cálculos"));
    bSair = placed<QPushButton>(this, "bSair", Twips::rect(3645, 1890, 2130, 375), QStringLiteral("&Sair"));
    // With autoDefault off, no button becomes the dialog's default on focus.
    for (QPushButton* b : {bCalcular, bVisualizar, bSair})
        b->setAutoDefault(false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);
    // Shows and hides the heading every 300 ms for as long as the prompt is open.
    connect(Timer1, &QTimer::timeout, this, [this] { Label1->setVisible(!Label1->isVisible()); });
    Timer1->start();

    connect(bCalcular, &QPushButton::clicked, this, &fCalculosAuto::bCalcular_Click);
    connect(bVisualizar, &QPushButton::clicked, this, &fCalculosAuto::bVisualizar_Click);
    connect(bSair, &QPushButton::clicked, this, &fCalculosAuto::bSair_Click);
}

void fCalculosAuto::reject()
{
    // Esc does nothing while a run is in progress.
    if (!aGravar_)
        QDialog::reject();
}

void fCalculosAuto::closeEvent(QCloseEvent* evento)
{
    if (aGravar_)
        evento->ignore();
    else
        QDialog::closeEvent(evento);
}

void fCalculosAuto::bCalcular_Click()
{
    EfectuarCalculosEmFalta();
    // Closes even when the confirmation was declined or errors were shown.
    accept();
}

void fCalculosAuto::bVisualizar_Click()
{
    {
        // The busy cursor covers building the review window but is reset before exec, so it is not
        // shown while the review is open. The inner block destroys the review before this dialog
        // accepts.
        std::optional<CursorOcupado> ocupado(std::in_place);
        fCalculosFaltas revisao(this);
        revisao.sTabelaTMP = sTabelaTMP;
        ocupado.reset();
        revisao.exec();
    }
    QCoreApplication::processEvents();
    accept();
}

void fCalculosAuto::bSair_Click()
{
    const int minutos = Aviso->currentData().toInt();
    const QDateTime agora = Relogio::Agora();
    // "20 Minutos" gives now plus 1200 seconds; the last entry, 0, gives the same time tomorrow.
    Arranque::ProximoAvisoCalculos = minutos != 0 ? agora.addSecs(60LL * minutos) : agora.addDays(1);
    accept();
}

void fCalculosAuto::ActivarBotoes(bool activar)
{
    for (QPushButton* b : {bCalcular, bVisualizar, bSair})
        b->setEnabled(activar);
}

void fCalculosAuto::mostrarProgresso(bool mostrar)
{
    // The labels are cleared and the bar reset on both show and hide, so the next run starts
    // blank.
    for (QLabel* l : {lProp, lExp, lAuric, lData}) {
        l->clear();
        l->setVisible(mostrar);
    }
    Fita->setValue(0);
    Fita->setVisible(mostrar);
}

void fCalculosAuto::EfectuarCalculosEmFalta()
{
    if (msg::MsgBox(QStringLiteral("Confirma os cálculos diários em falta?"),
                    msg::YesNo | msg::Question | msg::DefaultButton1, CalculosDiarios::TituloCalculos())
        != msg::Answer::Yes)
        return;
    // processEvents in the callback still delivers user input. The flag and the disabled buttons
    // keep clicks, Esc and the close box from acting mid-run.
    aGravar_ = true;
    ActivarBotoes(false);
    mostrarProgresso(true);
    CalculosDiarios::Resultado r;
    {
        CursorOcupado ocupado;
        // Called as the calculation advances. During the final totals step it shows
        // "Acumulados..." in place of the day.
        const auto avanco = [this](const CalculosDiarios::Progresso& p) {
            lProp->setText(p.proprietario);
            lExp->setText(p.exploracao);
            lAuric->setText(p.auricular);
            lData->setText(p.emAcumulados ? QStringLiteral("Acumulados...") : DateText::shortDate(p.dia));
            Fita->setValue(static_cast<int>(p.percentagem));
            QCoreApplication::processEvents();
        };
        try {
            // The calculation returns its own failures in r; only a throw from reading the list
            // reaches the handler below.
            r = CalculosDiarios::EfectuarCalculosEmFalta(CalculosDiarios::LerAnimaisEmFalta(sTabelaTMP),
                                                          Relogio::Hoje, avanco);
        } catch (const db::Error& erro) {
            // The list itself could not be read: nothing was begun.
            r.erro = CalculosDiarios::FalhaDaGravacao(erro);
        }
    }
    // The busy cursor has ended with the block above, so the messages below show with the normal
    // cursor.
    mostrarProgresso(false);
    ActivarBotoes(true);
    aGravar_ = false;
    // The posting error, if any, is shown first, then the totals error; each one gets its own box.
    for (const auto& falha : {r.erro, r.erroAcumulados})
        if (falha)
            msg::MsgBox(falha->text, falha->style, falha->title);
}
