/*
 * Prints the map of births by year held in a FlexGrid. Each page gets a frame with the company
 * heading and the selection notes, plus a two-row column heading drawn by cabecalhos, followed by
 * every data row and the totals row. Column widths come from the grid and are scaled to the page,
 * and hidden columns are skipped. ImprimirMapaPartos checks for a printer first and runs the
 * printing through ExecucaoListagem.
 */
#include "listings/calving/ImprimirMapaPartos.h"

#include "controls/grid/FlexGrid.h"
#include "controls/printouts/ExecucaoListagem.h"
#include "controls/printouts/Mod_Impressora.h"
#include "controls/printouts/PaginaListagem.h"
#include "controls/printouts/TextoListagem.h"
#include "ui/Mod_Geral_Impressao.h"
#include "data/lookups/Relogio.h"

#include <QCoreApplication>

#include <vector>

namespace MapaPartos {

namespace {

using printouts::PaginaListagem;

// The rows of a map's grid: two heading rows, the dams, the totals.
constexpr int linhaBanda = 0;
constexpr int linhaLegendas = 1;

// Shortens the text to the column's width less 2, cutting at a blank.
QString caber(const QString& texto, double x1, double x2, const prn::Printer& p)
{
    return printouts::Encurtar(texto, x2 - x1 - 2, p, printouts::Paragem::QuandoEmBranco);
}

// A cell's text placed by its column's alignment: centred and right
// aligned texts whole, any other fitted first, numbers then ending at
// x2 - 1 and texts starting at x1 + 1.
void colocar(prn::Printer& p, const FlexGrid& g, int row, int col, double x1, double x2)
{
    const QString texto = g.TextMatrix(row, col);
    const int alinhamento = g.ColAlignment(col);
    double x = 0;
    QString impresso = texto;
    if (alinhamento == grid::AlinhaCentro) {
        x = Mod_Geral::PosicaoCentradaX(texto, x1, x2, p);
    } else if (alinhamento == grid::AlinhaDireita) {
        x = Mod_Geral::PosicaoDireitaX(texto, x2 - 1, p);
    } else {
        impresso = caber(texto, x1, x2, p);
        x = alinhamento == grid::AlinhaGeral && printouts::LeNumero(texto)
                ? Mod_Geral::PosicaoDireitaX(impresso, x2 - 1, p)
                : x1 + 1;
    }
    p.setCurrentX(x);
    // Printing with false keeps the line open, so the next column prints on the same line.
    p.Print(impresso, false);
}

// The band over the year block and the captions under it, with their
// rules; the line of captions ended.
void cabecalhos(PaginaListagem& pagina, const FlexGrid& g)
{
    prn::Printer& p = pagina.impressora();
    const double topo = pagina.TopoTabela();
    const double L = pagina.L();
    const double R = pagina.R();
    int banda = -1;
    // The band starts at the first visible column whose key begins with Ano_, in any case, and
    // runs to the right edge. Without such a column there is no band.
    for (int c = 0; c < pagina.Colunas() && banda < 0; ++c)
        if (pagina.ColunaVisivel(c) && g.ColKey(c).startsWith(QStringLiteral("Ano_"), Qt::CaseInsensitive))
            banda = c;
    if (banda >= 0) {
        const double xb = pagina.X1(banda);
        // The band's text is heading row 0 of that column, shortened to fit and centred across the
        // band.
        const QString texto = caber(g.TextMatrix(linhaBanda, banda), xb, R, p);
        p.setCurrentX(Mod_Geral::PosicaoCentradaX(texto, xb, R, p));
        p.Print(texto);
        const double y = p.CurrentY();
        p.Line(L, y, R, y);
        // Vertical rules at the table's left edge, the band's start and the right edge run from
        // the table top down to the rule under the band.
        for (const double x : {L, xb, R})
            p.Line(x, topo, x, y);
    }
    const double topoLegendas = p.CurrentY();
    // A gap of 0.1 separates the captions from the band.
    p.setCurrentY(topoLegendas + 0.1);
    for (int c = 0; c < pagina.Colunas(); ++c) {
        if (!pagina.ColunaVisivel(c))
            continue;
        const double x1 = pagina.X1(c);
        const double x2 = pagina.X2(c);
        const int alinhamento = g.ColAlignment(c);
        QString texto = g.TextMatrix(linhaLegendas, c);
        // Only captions that are neither centred nor right aligned are shortened; all of them are
        // then centred in their column.
        if (alinhamento != grid::AlinhaCentro && alinhamento != grid::AlinhaDireita)
            texto = caber(texto, x1, x2, p);
        p.setCurrentX(Mod_Geral::PosicaoCentradaX(texto, x1, x2, p));
        p.Print(texto, false);
    }
    p.Print();
    const double fundo = p.CurrentY();
    // A rule at the left of each column, and another at the right edge, runs the height of the
    // caption line.
    for (int c = 0; c < pagina.Colunas(); ++c)
        p.Line(pagina.X1(c), topoLegendas, pagina.X1(c), fundo);
    p.Line(R, topoLegendas, R, fundo);
}

void imprimir(prn::Printer& p, const FlexGrid& g, const TextosMapa& t)
{
    double topo = 0, esquerda = 0;
    printouts::MargensListagem(topo, esquerda);
    const QString obs = QStringLiteral("Fêmeas nascidas entre: ") + t.dtInf + QStringLiteral(" e ") + t.dtSup
                        + QStringLiteral("\r\nProprietário: ") + t.propNumero + QStringLiteral("  -  ") + t.propNome
                        + QStringLiteral("\r\nExploração: ") + t.expMarca + QStringLiteral("  -  ")
                        + t.expDesignacao;
    PaginaListagem pagina(p,
                          printouts::DadosDaEmpresa(QStringLiteral("MAPA DE PARTURIENTES POR ANO"), obs, QString(),
                                                    Relogio::Hoje()),
                          printouts::FonteTabela{QStringLiteral("Arial"), 7.5}, esquerda, topo,
                          [&g](PaginaListagem& pg) { cabecalhos(pg, g); });
    // cabecalhoProprio lets the callback above draw the column headings on each page.
    pagina.setMoldura({.linhaAposObs = 8.5, .cabecalhoProprio = true});
    p.setDocumentTitle(QStringLiteral("Mapa de Parturientes por Ano"));
    p.setDrawWidth(2);
    std::vector<double> larguras;
    std::vector<bool> ocultas;
    // The width and hidden flag of every column are collected so the page can scale them together.
    for (int c = 0; c < g.Cols(); ++c) {
        larguras.push_back(g.ColWidth(c));
        ocultas.push_back(g.ColHidden(c));
    }
    pagina.EscalaColunas(larguras, ocultas);
    Mod_Geral::DefinirModoFundo(p, true);
    pagina.AbrirPagina();

    // Subtotal rows get a rule above and bold type; bold is switched off again after each row.
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        const bool totais = g.IsSubtotal(r);
        if (totais) {
            p.Line(pagina.L(), p.CurrentY(), pagina.R(), p.CurrentY());
            p.setFontBold(true);
        }
        for (int c = 0; c < pagina.Colunas(); ++c)
            if (pagina.ColunaVisivel(c))
                colocar(p, g, r, c, pagina.X1(c), pagina.X2(c));
        p.setFontBold(false);
        p.Print();
        // Events are processed after each row so the window stays responsive while a long map
        // prints.
        QCoreApplication::processEvents();
        pagina.QuebrarPagina();
    }
    // The totals row is no dam.
    pagina.Terminar(std::max(0, g.Rows() - g.FixedRows() - 1));
    p.EndDoc();
}

}  // namespace

void ImprimirMapaPartos(prn::Printer& impressora, const FlexGrid& grelha, const TextosMapa& textos)
{
    // Without an available printer, nothing is printed.
    if (!Mod_Impressora::ExisteImpressora(false, impressora))
        return;
    printouts::ExecucaoListagem execucao(impressora, true);
    // The whole print job runs inside ExecucaoListagem, which also receives the printer.
    execucao.Imprimir([&] { imprimir(impressora, grelha, textos); });
}

}  // namespace MapaPartos
