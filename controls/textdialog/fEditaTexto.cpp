/*
 * A tool window holding a plain text editor above two flat buttons, Confirmar and Cancelar. The
 * constructor places the children in twips, binds Esc to a click on Cancelar, and then restores
 * the window's saved geometry. Every resize runs dispor, which anchors the buttons to the
 * bottom-right corner and gives the editor the rest of the space. Closing saves the geometry
 * again. Restaurar runs last because any size it sets reaches dispor through resizeEvent, and
 * dispor needs the children to exist already.
 */
#include "controls/textdialog/fEditaTexto.h"

#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

using ui::placed;

namespace {

// The margin is kept in twips and converted to pixels at each layout, so it follows the screen's
// resolution.
constexpr int margem = 20;  // twips

}  // namespace

fEditaTexto::fEditaTexto(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fEditaTexto"));
    setWindowTitle(QStringLiteral("Texto"));
    resize(Twips::px(6840), Twips::px(2535));
    Texto = placed<QPlainTextEdit>(this, "Texto", Twips::rect(90, 90, 6630, 1725));
    Texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bConfirmar = placed<QPushButton>(this, "bConfirmar", Twips::rect(3780, 2025, 1455, 330),
                                     QStringLiteral("&Confirmar"));
    bCancelar = placed<QPushButton>(this, "bCancelar", Twips::rect(5265, 2025, 1455, 330), QStringLiteral("Cancelar"));
    for (QPushButton* b : {bConfirmar, bCancelar}) {
        Mod_Geral::FormatarBotaoPlano(b);
        b->setCursor(Qt::PointingHandCursor);
    }
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, bCancelar, &QPushButton::click);
    LugarJanela::Restaurar(this);
}

// A window made too small leaves the children at no size rather than less.
void fEditaTexto::dispor()
{
    const int m = Twips::px(margem);
    const int w = width();
    const int h = height();
    const QSize botao = bCancelar->size();
    // The editor runs from the top edge across the full width less a margin on each side, and it
    // stops one margin above the buttons.
    Texto->setGeometry(m, 0, std::max(0, w - 2 * m), std::max(0, h - botao.height() - m));
    // Cancelar sits one margin in from the right and bottom edges, and Confirmar sits one margin
    // to its left on the same row.
    bCancelar->move(w - m - botao.width(), h - m - botao.height());
    bConfirmar->move(bCancelar->x() - m - bConfirmar->width(), bCancelar->y());
}

void fEditaTexto::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    dispor();
}

void fEditaTexto::closeEvent(QCloseEvent* event)
{
    // The geometry is saved before the close is accepted, so the next Restaurar gets the last
    // place and size.
    LugarJanela::Gravar(this);
    event->accept();
}
