#pragma once
// Numbers in use, kept as runs of consecutive numbers, so that the first
// free number at or above any other is found in one look-up however long
// the run it falls in (the supplier export proposes one for each of
// thousands of suppliers, over thousands of clients numbered in a row).

#include <QtGlobal>

#include <map>

class NumerosOcupados {
public:
    template <typename Numeros>
    explicit NumerosOcupados(const Numeros& numeros)
    {
        for (const qint32 n : numeros)
            Ocupar(n);
    }

    // n, or the first number above it not in use.
    qint32 Livre(qint32 n) const;
    void Ocupar(qint32 n);

private:
    std::map<qint32, qint32> corridas_;  // first number of a run → its last; runs never touch
};
