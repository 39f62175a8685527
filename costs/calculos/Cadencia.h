#pragma once
// Progress of a long fill or posting is told at most every 100 ms, not at
// every row: repainting per row would cost more than the work.

#include <QElapsedTimer>

class Cadencia {
public:
    // True at the first call and then once 100 ms have gone by.
    bool agora()
    {
        if (relogio_.isValid() && relogio_.elapsed() < 100)
            return false;
        relogio_.start();
        return true;
    }
    // The next call answers true.
    void forcar() { relogio_.invalidate(); }

private:
    QElapsedTimer relogio_;
};
