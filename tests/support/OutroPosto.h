#pragma once
// Another workstation on the same data folder, as seen from this process:
// whether it could take the write lock on a file right now, and a check of
// that at every message box the program shows.

#include "platform/msg/MsgBox.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace db {
class Connection;
}

namespace OutroPosto {

// A connection of its own begins a write transaction on the file, waiting
// a moment at most, and lets it go: true when it got the lock.
bool PodeEscrever(const QString& ficheiro);

// The files of the open workspace (work file, users, globals) it could not
// take the write lock on; empty when it could on all three.
QStringList FicheirosBloqueados();

// A write of another workstation on the work file: its own connection takes
// the write lock and makes the changes (`trabalho`), `entretanto` runs here
// meanwhile, and the other workstation commits once this one waits for its
// lock (a test failure when it never did).
void EscreverEntretanto(const std::function<void(db::Connection&)>& trabalho,
                        const std::function<void()>& entretanto);

// While it lives, the first time `ligacao` finds a file locked, `accao`
// runs (the other workstation commits, say) and then the connection waits
// on as usual: what the other does comes while this one is waiting, not
// after a guessed delay.
class AoEsperar {
public:
    AoEsperar(db::Connection& ligacao, std::function<void()> accao);
    ~AoEsperar();
    AoEsperar(const AoEsperar&) = delete;
    AoEsperar& operator=(const AoEsperar&) = delete;

    // Whether the connection waited and the action ran.
    bool esperou() const { return esperou_; }

private:
    static int quandoOcupado(void* dados, int vezes);

    db::Connection& ligacao_;
    std::function<void()> accao_;
    int esperaAnterior_;
    bool esperou_ = false;
};

// While it lives, each message shown tries the three files first, while
// the box is up, and a file it could not write fails the test; then the
// handler it wraps (a ScriptedMessages made before it) answers.
class SalvaAoMostrar : public msg::Handler {
public:
    SalvaAoMostrar();
    ~SalvaAoMostrar() override;
    SalvaAoMostrar(const SalvaAoMostrar&) = delete;
    SalvaAoMostrar& operator=(const SalvaAoMostrar&) = delete;

    msg::Answer show(const msg::Message& message) override;
    void beep() override;
    // The messages that tried.
    int vistas() const { return vistas_; }

private:
    msg::Handler* anterior_;
    int vistas_ = 0;
};

}  // namespace OutroPosto
