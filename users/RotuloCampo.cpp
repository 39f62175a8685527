/*
 * Sizes captions to their text and moves the left edge of any box they would overlap, keeping that
 * box's right edge.
 */
#include "users/RotuloCampo.h"

#include <QWidget>

namespace RotuloCampo {

void ajustar(QWidget* rotulo, QWidget* campo)
{
    ajustar(QList<QWidget*>{rotulo}, QList<QWidget*>{campo});
}

void ajustar(const QList<QWidget*>& rotulos, const QList<QWidget*>& campos)
{
    int inicio = 0;
    for (QWidget* rotulo : rotulos) {
        rotulo->adjustSize();
        // Leaves a 4-pixel gap after the widest caption.
        inicio = qMax(inicio, rotulo->geometry().right() + 4);
    }
    for (QWidget* campo : campos) {
        if (campo->x() >= inicio)
            continue;
        const int direita = campo->geometry().right();
        // A box ending at 199 with a start of 120 becomes 80 wide and still ends at 199.
        campo->setGeometry(inicio, campo->y(), direita - inicio + 1, campo->height());
    }
}

}  // namespace RotuloCampo
