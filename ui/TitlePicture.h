#pragma once
// The program's title drawn as a picture, as the login window, the about
// box and the main window show it.

#include <QPixmap>
#include <QSize>

namespace ui {

// The title centred in a picture of that size, in bold type of that many
// points; framed, in a ring.
QPixmap titlePicture(const QSize& size, int points, bool framed);

}  // namespace ui
