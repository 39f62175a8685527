/*
 * Builds the fixed-size tool dialog that asks for the navigator's records per jump, with the
 * current count already filled in. Confirmar stores the count read from the text in resultado_ and
 * accepts. Cancelar rejects and leaves resultado_ at 0, so callers read Resultado only after
 * Accepted. When shown, the dialog centres itself on its parent's window and selects the text so
 * that typing replaces it.
 */
#include "controls/navigator/fctlVolanteConfigura.h"

#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "core/Numeros.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ui::placed;

fctlVolanteConfigura::fctlVolanteConfigura(qint16 registos, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fctlVolanteConfigura"));
    setWindowTitle(QStringLiteral("Configurar"));
    setFixedSize(Twips::px(3270), Twips::px(1515));
    Label1 = placed<QLabel>(this, "Label1", Twips::rect(435, 315, 1500, 240), QStringLiteral("Número de Registos:"));
    tValor = placed<QLineEdit>(this, "tValor", Twips::rect(2010, 270, 825, 285));
    tValor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tValor->setText(QString::number(registos));
    Line1 = placed<QFrame>(this, "Line1", Twips::rect(435, 765, 2400, 15));
    Line2 = placed<QFrame>(this, "Line2", Twips::rect(435, 780, 2400, 15));
    for (QFrame* linha : {Line1, Line2})
        linha->setFrameShape(QFrame::HLine);
    Mod_Geral::FormatarLinhas3D(Line1, Line2);
    bConfirmar = placed<QPushButton>(this, "bConfirmar", Twips::rect(548, 945, 1050, 285), QStringLiteral("&Confirmar"));
    bCancelar = placed<QPushButton>(this, "bCancelar", Twips::rect(1673, 945, 1050, 285), QStringLiteral("Cancelar"));
    // With auto-default off, pressing Enter in tValor presses neither button; the user must click
    // or use the Confirmar shortcut.
    bConfirmar->setAutoDefault(false);
    bCancelar->setAutoDefault(false);
    connect(bConfirmar, &QPushButton::clicked, this, [this] {
        resultado_ = ValorConfirmado(tValor->text());
        accept();
    });
    connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

double fctlVolanteConfigura::ValorConfirmado(const QString& texto)
{
    const double n = Numeros::LerNumero(texto);
    // When LerNumero gives 0, whether from "0" or from text that does not start with a number, the
    // count becomes 10. For example, "0" gives 10 and "25" gives 25.
    return n == 0 ? 10 : n;
}

void fctlVolanteConfigura::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centring needs a parent; a dialog without one keeps the position the window system gives it.
    if (parentWidget()) {
        const QWidget* dono = parentWidget()->window();
        // Lines up the two centres. For example, an owner window centred at (400,300) and a dialog
        // whose own centre is (100,50) give a top-left of (300,250).
        move(dono->geometry().center() - rect().center());
    }
    // Selecting the whole count lets the first digit typed replace it.
    tValor->selectAll();
    tValor->setFocus();
}
