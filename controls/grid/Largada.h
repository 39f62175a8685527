#pragma once
// Where a dragged heading or level button lands on the grouping grid, as
// plain values: which column moves to which position and how many levels
// there are then. Heights are in any one unit, growing downwards.

#include <vector>

namespace grelha {

struct Largada {
    bool daGrelha = false;   // a heading dragged from the grid
    int botao = 0;           // the dragged button: 1..n on the bar, n + 1 for a heading
    int colunaArrastada = 0; // the heading's column
    int niveis = 0;
    int colunas = 0;
    int meio = 0;            // vertical middle of the dragged button
    int topoGrelha = 0;
    int colunaSobRato = -1;  // the grid column under the pointer, -1 for none
    // Per button 1..m: its top and bottom (the dragged one's before the
    // drag) and its top now.
    struct Botao {
        int topoAntes;
        int fundoAntes;
        int topo;
    };
    std::vector<Botao> botoes;
};

struct Movimento {
    int de = -1;  // -1: nothing moves
    int para = -1;
    int niveis = 0;
};

Movimento Largar(const Largada& l);

}  // namespace grelha
