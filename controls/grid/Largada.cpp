#include "controls/grid/Largada.h"

namespace grelha {

namespace {

// The level a button dropped on the bar takes: the first button but the last
// whose span holds the middle; else the last when it is below the last's
// top, the first when above the first's, or the button's own place.
int nivelNaBarra(const Largada& l)
{
    const int m = static_cast<int>(l.botoes.size());
    for (int k = 1; k <= m - 1; ++k) {
        const auto& b = l.botoes[k - 1];
        if (b.topoAntes < l.meio && l.meio < b.fundoAntes)
            return k;
    }
    if (m > 0 && l.meio > l.botoes[m - 1].topo)
        return m;
    if (m > 0 && l.meio < l.botoes[0].topo)
        return 1;
    return l.botao;
}

}  // namespace

Movimento Largar(const Largada& l)
{
    if (l.meio >= l.topoGrelha) {
        const int alvo = l.colunaSobRato >= 0 ? l.colunaSobRato : l.niveis;
        if (l.daGrelha)
            return {l.colunaArrastada, alvo, l.niveis};
        return {l.botao - 1, alvo - 1, l.niveis - 1};
    }
    const int t = nivelNaBarra(l);
    if (l.daGrelha)
        return {l.colunaArrastada, t - 1, l.niveis + 1 >= l.colunas ? l.niveis : l.niveis + 1};
    return {l.botao - 1, t - 1, l.niveis};
}

}  // namespace grelha
