#pragma once
// "Listagem de Pesagens e Previsões": the weighings window's grid as it
// shows it, in eleven columns of fixed widths from the left margin (the
// last takes what the paper leaves), with the company header, the two
// target lines, page numbers and the program's footer on every page, and
// the count of rows listed at the end. A forecast flagged in the grid
// prints in bold. Rows hidden in the grid are left out only when asked.

#include <QDate>

class FlexGrid;

namespace prn {
class Printer;
}

namespace ImprimirListagemPesagens {

// Nothing when there is no printer (its warning shown).
void Imprimir(const FlexGrid& grelha, double pesoAlvo, const QDate& dtSaida, bool bApenasComPesagens,
              prn::Printer& impressora);

}  // namespace ImprimirListagemPesagens
