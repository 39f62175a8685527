/*
 * Makes a status-bar label act as a printer button: an event filter on the label turns a
 * left-button release into Configurar, which runs the set-up dialog and then rewrites the label
 * whatever the dialog's result. The object is parented to the label, so it is destroyed with it.
 */
#include "controls/printouts/PainelImpressora.h"

#include "controls/printouts/Mod_Impressora.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>

PainelImpressora::PainelImpressora(QLabel* painel, QWidget* janela, bool comOrientacao,
                                   prn::Printer& impressora)
    : QObject(painel), painel_(painel), janela_(janela), comOrientacao_(comOrientacao), impressora_(impressora)
{
    painel_->setCursor(Qt::PointingHandCursor);
    painel_->installEventFilter(this);
    Actualizar();
}

void PainelImpressora::ligarBotao(QAbstractButton* botao)
{
    connect(botao, &QAbstractButton::clicked, this, &PainelImpressora::Configurar);
}

void PainelImpressora::Actualizar()
{
    // Passes false so the panel does not make the printer follow the system default.
    painel_->setText(Mod_Impressora::DescricaoImpressora(true, true, comOrientacao_, false, impressora_));
}

void PainelImpressora::Configurar()
{
    Mod_Impressora::ConfigurarImpressora(janela_, Mod_Impressora::PD_PRINTSETUP, impressora_);
    Actualizar();
}

bool PainelImpressora::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == painel_ && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Configurar();
        // Returning true consumes the release so the label sees no click of its own.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
