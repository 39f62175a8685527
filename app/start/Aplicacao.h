#pragma once
// The program's application object. It takes the workstation's regional
// formats (the Portuguese ones where the system has none), and an exception
// that escapes an event handler (a click, a window's close, a timer), which
// would otherwise leave through the event loop and end the program, is
// shown under "E R R O" and the program goes on.

#include <QApplication>

#include <functional>

class Aplicacao : public QApplication {
public:
    Aplicacao(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Delivers one event through entrega; what escapes it is shown (one box
    // at a time: an error while one is up is dropped, so a failing timer
    // never piles boxes up) and the event counts as not handled.
    static bool EntregarEvento(const std::function<bool()>& entrega);
};
