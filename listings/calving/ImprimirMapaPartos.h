#pragma once
// The calving map on paper, as the window shows it: its visible columns in
// their order sharing the page's width in proportion to their widths on
// screen (never split across pages), the band over the year block, the
// cells as displayed, shortened from the right where they do not fit, the
// totals row in bold under a rule, and the count of dams at the end.

#include <QString>

class FlexGrid;

namespace prn {
class Printer;
}

namespace MapaPartos {

// The heading texts of the window.
struct TextosMapa {
    QString dtInf;
    QString dtSup;
    QString propNumero;
    QString propNome;
    QString expMarca;
    QString expDesignacao;
};

// The printer is checked first; orientation and pointer put back after.
void ImprimirMapaPartos(prn::Printer& impressora, const FlexGrid& grelha, const TextosMapa& textos);

}  // namespace MapaPartos
