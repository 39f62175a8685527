#pragma once
// The windows were drawn in twips for the fonts of another system; with the
// fonts of this one a caption may be wider than its control and show cut
// ("Mostrar Históric"). These measure a caption against its control and
// grow the controls that are too small, before the window shows.

class QWidget;

namespace ui {

// Pixels a label, check box, option button, button or frame lacks to show
// its caption whole: in width, or for a label that wraps, in height. Zero
// when it fits or the widget shows no caption of that kind.
struct Falta {
    int largura = 0;
    int altura = 0;
};
Falta FaltaParaTexto(const QWidget* controlo);

// Grows each caption control of the window by what it lacks: to the right,
// or to the left for a caption aligned right, so that its text stays where
// it was drawn. A control that a layout places gets that as its minimum.
void AlargarParaTextos(QWidget* janela);

}  // namespace ui
