/*
 * Creates the named "..." tool button with its tip and focus policy, tab focus by default.
 */
#include "ui/BotaoFicha.h"

#include "ui/NamedControl.h"

namespace ui {

QToolButton* botaoFicha(QWidget* parent, const char* nome, const QString& dica, Qt::FocusPolicy foco)
{
    auto* b = named<QToolButton>(parent, nome);
    b->setText(QStringLiteral("..."));
    b->setToolTip(dica);
    b->setFocusPolicy(foco);
    return b;
}

}  // namespace ui
