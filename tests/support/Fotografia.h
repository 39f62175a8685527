#pragma once

#include <QString>

class QWidget;

// Shows the window, lets it paint and checks that it does; with
// HXR_SCREENSHOTS=<folder> the picture is kept there as <nome>.png
// (docs/screenshots is made this way under a virtual display).
void guardarImagem(QWidget& janela, const QString& nome);
