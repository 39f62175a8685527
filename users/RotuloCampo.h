#pragma once
// The windows were drawn for a smaller face: a caption keeps its whole
// text, and the box it names starts clear of it, its right edge kept.

#include <QList>

class QWidget;

namespace RotuloCampo {

void ajustar(QWidget* rotulo, QWidget* campo);
// A column of captions and boxes: the boxes start together, clear of the
// widest caption.
void ajustar(const QList<QWidget*>& rotulos, const QList<QWidget*>& campos);

}  // namespace RotuloCampo
