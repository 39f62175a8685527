#pragma once
// Which windows of the program are open. Every window is a top-level widget
// of the application, so none has to register: a window counts while it is
// shown (a closed one is hidden until it is released); tooltips do not count.

class QWidget;

namespace JanelasAbertas {

// Whether any window other than the one given is open.
bool OutraJanelaAberta(const QWidget* excepto);

}  // namespace JanelasAbertas
