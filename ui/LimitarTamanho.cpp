#include "ui/LimitarTamanho.h"

#include "ui/Twips.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {

void LimitarTamanho(QWidget* janela, int larguraMinimaTwips, int alturaMinimaTwips, LimiteMaximo maximo)
{
    const QSize minimo(Twips::px(larguraMinimaTwips), Twips::px(alturaMinimaTwips));
    janela->setMinimumSize(minimo);
    const QScreen* ecra = janela->screen();
    // A screen smaller than the minimum never makes the limits cross.
    const QSize doEcra = ecra ? ecra->size().expandedTo(minimo) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    switch (maximo) {
    case LimiteMaximo::Nenhum:
        break;
    case LimiteMaximo::Ecra:
        janela->setMaximumSize(doEcra);
        break;
    case LimiteMaximo::AlturaFixa:
        janela->setMaximumSize(doEcra.width(), minimo.height());
        break;
    }
}

}  // namespace ui
