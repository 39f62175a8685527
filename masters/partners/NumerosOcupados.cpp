/*
 * Keeps the numbers in use as disjoint runs in a map from first to last number: Livre answers with
 * one upper_bound look-up, and Ocupar adds a number by growing, joining or starting a run.
 */
#include "masters/partners/NumerosOcupados.h"

#include <iterator>

qint32 NumerosOcupados::Livre(qint32 n) const
{
    auto corrida = corridas_.upper_bound(n);
    if (corrida == corridas_.begin())
        return n;
    --corrida;
    // Runs never touch, so the number after a run is free.
    return n <= corrida->second ? corrida->second + 1 : n;
}

void NumerosOcupados::Ocupar(qint32 n)
{
    if (Livre(n) != n)
        return;
    auto seguinte = corridas_.upper_bound(n);
    const bool juntaAntes = seguinte != corridas_.begin() && std::prev(seguinte)->second == n - 1;
    const bool juntaDepois = seguinte != corridas_.end() && seguinte->first == n + 1;
    if (juntaAntes) {
        auto anterior = std::prev(seguinte);
        // Runs 1→5 and 7→9 with n = 6: both joins hold, so the first run ends at 9 and the second
        // is erased.
        anterior->second = juntaDepois ? seguinte->second : n;
        if (juntaDepois)
            corridas_.erase(seguinte);
    } else if (juntaDepois) {
        const qint32 fim = seguinte->second;
        corridas_.erase(seguinte);
        corridas_.emplace(n, fim);
    } else {
        corridas_.emplace(n, n);
    }
}
