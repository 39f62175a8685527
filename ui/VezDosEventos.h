#pragma once
// When a long load or fill lets pending events in: by the clock, often
// enough that a click on "Cancelar" or the close box is seen at once,
// seldom enough that the loop does not pay for it.
//
// A test that acts during such a loop picks a row of it instead of racing
// the clock: NaLinha(n, accao) runs accao once, in the next loop that
// reaches its n-th row, and that loop lets its events in right after it
// (a click the action posted is then handled there).

#include <QElapsedTimer>

#include <functional>

class VezDosEventos {
public:
    explicit VezDosEventos(qint64 intervaloMs);

    // After each row, with the rows done so far: whether the loop lets its
    // pending events in now.
    bool Agora(int feitas);

    // An empty action forgets the row picked.
    static void NaLinha(int linha, std::function<void()> accao);

private:
    qint64 intervaloMs_;
    QElapsedTimer relogio_;
};
