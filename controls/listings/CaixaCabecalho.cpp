/*
 * Creates a named QLineEdit through ui::named as a display box: read-only, never focused,
 * vertically centred with the given horizontal alignment, on a grey base.
 */
#include "controls/listings/CaixaCabecalho.h"

#include "ui/NamedControl.h"

#include <QLineEdit>
#include <QPalette>

namespace listagens {

QLineEdit* CaixaCabecalho(QWidget* pai, const char* nome, Qt::Alignment alinhamento)
{
    auto* caixa = ui::named<QLineEdit>(pai, nome);
    caixa->setReadOnly(true);
    caixa->setFocusPolicy(Qt::NoFocus);
    caixa->setAlignment(alinhamento | Qt::AlignVCenter);
    QPalette p = caixa->palette();
    p.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    caixa->setPalette(p);
    return caixa;
}

}  // namespace listagens
