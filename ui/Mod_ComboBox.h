#pragma once
// Widens a combo box's drop-down list to its longest item. Compiled into the
// program and into the filter-builder library (crivex1) from this one
// source, so the library links to nothing of the program.

#include <QString>

class QComboBox;
class QWidget;

namespace Mod_ComboBox {

// The item with the most characters (the first of them on a tie) sets the
// list's width: its text width + 2, + the scroll bar's width + 15, at most
// the screen's width. An empty combo box is left as it is.
void mComboAdjustWidth(QComboBox* combo);

// Width in pixels of the text in the control's font; 0 without a control.
qint32 mlStringLenInControl(const QWidget* controlo, const QString& texto);

// The drop-down width rule on its own; 0 when the text width is 0.
int droppedWidth(int textWidth, int scrollBarWidth, int screenWidth);

}  // namespace Mod_ComboBox
