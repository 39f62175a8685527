#pragma once
// The small pictures of the book grid: the deleted-line and changed-line
// marks of the line-number cell and the red corner of a changed cell.

#include <QPixmap>

namespace ImagensLivro {

QPixmap LinhaEliminada();  // LINHAELIMINADA: a green E on red
QPixmap LinhaAlterada();   // LINHAALTERADA: a blue A on yellow
QPixmap CelulaAlterada();  // a red triangle in the top right corner

}  // namespace ImagensLivro
