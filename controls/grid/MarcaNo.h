#pragma once
// The open or closed mark a foldable row shows in the grids' outline column.

#include <QPixmap>

namespace grid {

QPixmap MarcaNo(bool aberto);

}  // namespace grid
