#pragma once
// The two colours of the card's grids: where the animal came from (light
// cyan) and where it went (light green).

#include <QColor>

namespace FichaAnimal {

inline QColor corOrigem()
{
    return QColor(192, 255, 255);
}

inline QColor corDestino()
{
    return QColor(192, 255, 192);
}

}  // namespace FichaAnimal
