/*
 * Builds the fixed-size mask dialog, and every way out goes through terminar, which emits
 * Terminou, saves the window's place and closes as Accepted or Rejected. Confirmar hands back the
 * trimmed typed text, Limpar hands back "*", and Cancelar and Esc hand back FiltroOriginal
 * untouched. The "?" button only opens the examples dialog modally and leaves the text box as it
 * was.
 */
#include "documents/picker/fGuiasSelAnimaisF.h"

#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "documents/picker/fExempMask.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/msg/MsgBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ui::placed;

fGuiasSelAnimaisF::fGuiasSelAnimaisF(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fGuiasSelAnimaisF"));
    setWindowTitle(QStringLiteral("Filtro de Auricular"));
    // A title bar with no close button, so Esc (through reject) and the three buttons are the only
    // exits, and each ends in terminar.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Twips::px(4800), Twips::px(1470));
    Label1 = placed<QLabel>(this, "Label1", Twips::rect(364, 405, 1600, 240), QStringLiteral("Máscara de Auricular:"));
    Label1->adjustSize();
    Filtro = placed<QLineEdit>(this, "Filtro", Twips::rect(1980, 360, 2130, 285));
    bAjuda = placed<QPushButton>(this, "bAjuda", Twips::rect(4151, 360, 285, 285), QStringLiteral("?"));
    QFont negrito = bAjuda->font();
    negrito.setBold(true);
    bAjuda->setFont(negrito);
    bAjuda->setToolTip(QStringLiteral("Exemplos de Máscaras"));
    bAjuda->setAutoDefault(false);
    bConfirmar = placed<QPushButton>(this, "bConfirmar", Twips::rect(364, 855, 1320, 330), QStringLiteral("&Confirmar"));
    bLimpar = placed<QPushButton>(this, "bLimpar", Twips::rect(1755, 855, 1320, 330), QStringLiteral("Limpar Máscara"));
    bCancelar = placed<QPushButton>(this, "bCancelar", Twips::rect(3116, 855, 1320, 330), QStringLiteral("Cancelar"));
    // Enter in the text box confirms the mask.
    bConfirmar->setDefault(true);
    // Without autoDefault these never take Enter when focused, so Enter keeps reaching bConfirmar.
    bLimpar->setAutoDefault(false);
    bCancelar->setAutoDefault(false);
    connect(bConfirmar, &QPushButton::clicked, this, &fGuiasSelAnimaisF::bConfirmar_Click);
    connect(bLimpar, &QPushButton::clicked, this, &fGuiasSelAnimaisF::bLimpar_Click);
    connect(bCancelar, &QPushButton::clicked, this, &fGuiasSelAnimaisF::bCancelar_Click);
    connect(bAjuda, &QPushButton::clicked, this, &fGuiasSelAnimaisF::bAjuda_Click);
    // The saved place is restored before the first show; terminar writes it back on every exit.
    TabelaCodigos::RestaurarLugar(this);
}

void fGuiasSelAnimaisF::bConfirmar_Click()
{
    const QString mascara = Filtro->text().trimmed();
    // An empty or all-blank mask ("  " trims to "") beeps and keeps the dialog open, without
    // emitting Terminou.
    if (mascara.isEmpty()) {
        msg::Beep();
        return;
    }
    terminar(false, mascara);
}

void fGuiasSelAnimaisF::bLimpar_Click()
{
    // Closes as accepted with "*" whatever the box holds; the receiver reads it as no mask.
    terminar(false, QStringLiteral("*"));
}

void fGuiasSelAnimaisF::bCancelar_Click()
{
    // Whatever was typed is dropped; the caller gets back FiltroOriginal, which the box was never
    // filled from.
    terminar(true, FiltroOriginal);
}

void fGuiasSelAnimaisF::reject()
{
    // Esc takes the same path as the button, so Terminou is emitted once here too.
    bCancelar_Click();
}

void fGuiasSelAnimaisF::bAjuda_Click()
{
    fExempMask exemplos(this);
    exemplos.exec();
}

void fGuiasSelAnimaisF::terminar(bool cancelado, const QString& filtro)
{
    // The signal goes out while the dialog is still open, then the place is saved, then the dialog
    // closes.
    emit Terminou(cancelado, filtro);
    TabelaCodigos::GravarLugar(this);
    QDialog::done(cancelado ? Rejected : Accepted);
}
