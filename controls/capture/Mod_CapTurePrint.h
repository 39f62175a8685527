#pragma once
// Copies what a window shows on the screen into a picture that can be
// painted and scaled like any other, one picture pixel per screen pixel.

#include <QImage>
#include <QPixmap>

class QWidget;

namespace Mod_CapTurePrint {

// The whole window: frame and title bar where the display draws them, else
// the window's own area.
QImage CapturarFormulario(QWidget* janela);

// An area of the window (pixels from the area's origin): of its client area
// when cliente is set, of the whole window with its frame otherwise. A
// display that cannot copy the frame gives the client area.
QImage CapturarJanela(QWidget* janela, bool cliente, int esquerda, int topo, int largura, int altura);

// The program's picture type from a copied bitmap.
QImage CriarImagem(const QPixmap& bitmap);

}  // namespace Mod_CapTurePrint
