/*
 * A fixed-size dialog that shows the current printer's name, connection and orientation, and lets
 * the user open the printer set-up, confirm or cancel. The constructor places every control in
 * twips, moves the blue value labels to the right of the widest caption, wires the buttons, and
 * then calls MostrarImpressora to fill the labels. Confirmar, Cancelar and Esc (through reject)
 * all end in responder, which emits Respondeu before done() sets the result. impressora_ is a
 * reference kept for the dialog's whole life, so the printer must outlive the dialog.
 */
#include "controls/printouts/fImpressora.h"

#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "controls/Bevel.h"
#include "controls/printouts/Mod_Impressora.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// The label is made at zero size and then sized by adjustSize to fit its design text; the blue
// text sets the values apart from the black captions.
QLabel* valueLabel(QWidget* parent, const char* name, int left, int top, const QString& designText)
{
    auto* label = ui::placed<QLabel>(parent, name, Twips::rect(left, top, 0, 0), designText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    label->adjustSize();
    return label;
}

// The labels take the width of their text, so a longer value than the last one would be clipped
// without the adjustSize after setText.
void mostrar(QLabel* label, const QString& texto)
{
    label->setText(texto);
    label->adjustSize();
}

}  // namespace

fImpressora::fImpressora(QWidget* owner, prn::Printer& impressora)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), impressora_(impressora)
{
    setObjectName(QStringLiteral("fImpressora"));
    setWindowTitle(QStringLiteral("Configuração da Impressora"));
    setFixedSize(Twips::px(5850), Twips::px(1725) - Twips::px(405));  // outer size less the title bar

    Label1 = ui::placed<QLabel>(this, "Label1", Twips::rect(225, 135, 900, 195), QStringLiteral("Impressora:"));
    lNome = valueLabel(this, "lNome", 1170, 135, QStringLiteral("<Nenhuma>"));
    Label3 = ui::placed<QLabel>(this, "Label3", Twips::rect(225, 405, 900, 195), QStringLiteral("Ligação:"));
    lPorta = valueLabel(this, "lPorta", 1170, 405, QStringLiteral("LPT1:"));
    Label5 = ui::placed<QLabel>(this, "Label5", Twips::rect(225, 675, 900, 195), QStringLiteral("Orientação:"));
    lOrientacao = valueLabel(this, "lOrientacao", 1170, 675, QStringLiteral("Vertical"));
    bConfPRN = ui::placed<QPushButton>(this, "bConfPRN", Twips::rect(4185, 675, 1455, 330),
                                       QStringLiteral("Configurar"));
    Bevel2 = ui::placed<Bevel>(this, "Bevel2", Twips::rect(225, 990, 3885, 105));
    Bevel2->setTipo(Bevel::Linha);
    bConfirmar = ui::placed<QPushButton>(this, "bConfirmar", Twips::rect(2655, 1080, 1455, 330),
                                         QStringLiteral("Confirmar"));
    bCancelar = ui::placed<QPushButton>(this, "bCancelar", Twips::rect(4185, 1080, 1455, 330),
                                        QStringLiteral("Cancelar"));
    // With no button auto-default, Enter presses none of them; only a click or Esc answers the
    // dialog.
    for (QPushButton* botao : {bConfPRN, bConfirmar, bCancelar})
        botao->setAutoDefault(false);
    // The captions take the width the screen's font needs; the values
    // start after the widest of them.
    int direita = 0;
    for (QLabel* rotulo : {Label1, Label3, Label5}) {
        rotulo->adjustSize();
        direita = std::max(direita, rotulo->geometry().right());
    }
    // A value label keeps its design position unless the widest caption ends past it; in that case
    // it starts 90 twips after that caption.
    for (QLabel* valor : {lNome, lPorta, lOrientacao})
        valor->move(std::max(valor->x(), direita + Twips::px(90)), valor->y());

    // The set-up may change the printer, so the labels and the enabled state of Confirmar are read
    // again once it returns.
    connect(bConfPRN, &QPushButton::clicked, this, [this] {
        Mod_Impressora::ConfigurarImpressora(this, Mod_Impressora::PD_PRINTSETUP, impressora_);
        MostrarImpressora();
    });
    connect(bConfirmar, &QPushButton::clicked, this, [this] { responder(false); });
    connect(bCancelar, &QPushButton::clicked, this, [this] { responder(true); });

    MostrarImpressora();
}

void fImpressora::MostrarImpressora()
{
    // Without a printer, the name shows "<Nenhuma>", the port and orientation are blank, and
    // Confirmar is disabled so only Cancelar or Esc can answer.
    const bool existe = Mod_Impressora::ExisteImpressora(false, impressora_);
    mostrar(lNome, existe ? Mod_Impressora::DescricaoImpressora(false, false, false, false, impressora_)
                          : QStringLiteral("<Nenhuma>"));
    mostrar(lPorta, existe ? impressora_.Port() : QString());
    mostrar(lOrientacao, existe ? Mod_Impressora::TextoOrientacao(impressora_.Orientation()) : QString());
    bConfirmar->setEnabled(existe);
}

// Esc answers as "Cancelar" does.
void fImpressora::reject()
{
    responder(true);
}

// The signal goes out before done(), so listeners hear the answer while the dialog is still open.
void fImpressora::responder(bool cancelado)
{
    emit Respondeu(cancelado);
    done(cancelado ? QDialog::Rejected : QDialog::Accepted);
}
