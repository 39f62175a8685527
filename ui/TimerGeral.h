#pragma once
// The main window's timer that checks for due daily calculations, as the
// windows below it reach it: off while the calculation prompt is loaded,
// its period set by the processing options. Found through the registered
// main window by its name; without one these do nothing.

class QTimer;

namespace TimerGeral {

QTimer* Timer();

// Stops the timer while it lives and starts it again when it ends (when it
// has a period).
class Desligado {
public:
    Desligado();
    ~Desligado();
    Desligado(const Desligado&) = delete;
    Desligado& operator=(const Desligado&) = delete;
};

// The period between two checks, in whole seconds; a running timer keeps
// running.
void DefinirIntervalo(int segundos);

}  // namespace TimerGeral
