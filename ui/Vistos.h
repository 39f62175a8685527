#pragma once
// The tick boxes the tree grids draw in a yes/no cell: Visto1 ticked,
// Visto0 empty, Visto1L ticked but greyed (granted from above), Visto2
// partly ticked (a group whose members differ).

#include <QPixmap>

namespace Vistos {

QPixmap Visto0();
QPixmap Visto1();
QPixmap Visto1L();
QPixmap Visto2();

}  // namespace Vistos
