/*
 * A fixed-size dialog that, after a Yes to its question, runs Correccoes::AcertarUltimasGuias. A
 * callback shows the current ear tag and percentage and pumps the event loop between animals.
 * aCorrer_ is true for the length of the run, and reject and closeEvent check it so that neither
 * Esc nor the close button ends the dialog mid-run. Both buttons are disabled around the run. done
 * saves the window's place on every way out.
 */
#include "documents/correccoes/fVerUltimaGuia.h"

#include "documents/correccoes/AcertoUltimasGuias.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using ui::placed;

fVerUltimaGuia::fVerUltimaGuia(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("fVerUltimaGuia"));
    setWindowTitle(QStringLiteral("Verificação (acerto) da Última Guia de Movimentação"));
    setFixedSize(Twips::px(7320), Twips::px(1725));
    Label1 = placed<QLabel>(this, "Label1", Twips::rect(360, 450, 700, 195), QStringLiteral("Auricular: "));
    Label1->adjustSize();
    lAuricular = placed<QLabel>(this, "lAuricular", Twips::rect(1080, 450, 100, 195));
    lAuricular->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    Fita = placed<QProgressBar>(this, "Fita", Twips::rect(360, 720, 6540, 240));
    Fita->setRange(0, 100);
    Fita->setValue(0);
    Fita->setTextVisible(false);
    bIniciar = placed<QPushButton>(this, "bIniciar", Twips::rect(3645, 1080, 1590, 375), QStringLiteral("Iniciar"));
    bSair = placed<QPushButton>(this, "bSair", Twips::rect(5310, 1080, 1590, 375), QStringLiteral("&Sair"));
    // Neither button becomes the dialog's default when focused, so pressing Enter alone presses
    // neither of them.
    bIniciar->setAutoDefault(false);
    bSair->setAutoDefault(false);
    connect(bIniciar, &QPushButton::clicked, this, &fVerUltimaGuia::bIniciar_Click);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    LugarJanela::Restaurar(this);
}

void fVerUltimaGuia::HabilitarBotoes(bool habilitar)
{
    bIniciar->setEnabled(habilitar);
    bSair->setEnabled(habilitar);
}

void fVerUltimaGuia::bIniciar_Click()
{
    // DefaultButton2 makes No the preselected answer. Any answer but Yes returns before the
    // buttons or data are touched.
    if (msg::MsgBox(QStringLiteral("Confirma a verificação e acerto da última Guia\r\n"
                                   "de Movimentação para todos os animais?\r\n\r\n"
                                   "ATENÇÃO: Dependendo do efectivo total, este\r\n"
                                   "processo pode ser bastante demorado!..."),
                    msg::YesNo | msg::Question | msg::DefaultButton2, QStringLiteral("Verificação da Última Guia"))
        != msg::Answer::Yes)
        return;
    // The buttons are turned off because processEvents in the progress callback still delivers
    // clicks. Without this, a second click on Iniciar would start a nested run.
    HabilitarBotoes(false);
    AcertarUltimasGuias();
    HabilitarBotoes(true);
}

bool fVerUltimaGuia::AcertarUltimasGuias()
{
    Correccoes::ResultadoAcerto r;
    {
        // The busy cursor and aCorrer_ live only inside this block, so both are over before the
        // error box below appears.
        CursorOcupado cursor;
        aCorrer_ = true;
        r = Correccoes::AcertarUltimasGuias([this](const QString& auricular, int percentagem) {
            lAuricular->setText(auricular);
            lAuricular->adjustSize();
            Fita->setValue(percentagem);
            // This repaints the label and bar between animals. It also handles input, which is why
            // the Esc and close guards are needed.
            QApplication::processEvents();
        });
        aCorrer_ = false;
    }
    if (!r.concluido) {
        QString texto = "Ocorreu o Erro: " + r.erro + "\r\n\r\n";
        // An empty auricular in the result means the error came before any animal was reached.
        // Otherwise the box names the animal where the run stopped.
        texto += r.auricular.isEmpty() ? QStringLiteral("A verificação não foi feita!...")
                                       : "A verificação parou no animal " + r.auricular + "!...";
        msg::MsgBox(texto, msg::OKOnly | msg::Exclamation, QStringLiteral("Verificação da Última Guia"));
    }
    return r.concluido;
}

void fVerUltimaGuia::reject()
{
    // Esc is no way out of a run.
    if (!aCorrer_)
        QDialog::reject();
}

void fVerUltimaGuia::closeEvent(QCloseEvent* event)
{
    if (aCorrer_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void fVerUltimaGuia::done(int resultado)
{
    // Every way out, whether Sair, Esc or the close button when not running, ends up here, so the
    // place is saved in one spot.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
