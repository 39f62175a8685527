/*
 * Prints a PrintableGrid as a paged listing. Executar checks the guards and runs imprimir inside
 * an ExecucaoListagem, which handles errors, orientation and the pointer. imprimir builds a
 * PaginaListagem from the company details and this object's settings, scales the columns from the
 * grid's widths, prints every non-fixed row with a page-break check after each, and emits
 * progress. Headings (the last fixed row) and body cells are both placed by colocar.
 */
#include "controls/printouts/clsImprimirFlexGrid.h"

#include "ui/Mod_Geral_Impressao.h"
#include "controls/printouts/ExecucaoListagem.h"
#include "controls/printouts/Mod_Impressora.h"
#include "controls/printouts/PaginaListagem.h"
#include "controls/printouts/TextoListagem.h"
#include "data/lookups/Relogio.h"

#include <QCoreApplication>

using printouts::PaginaListagem;

clsImprimirFlexGrid::clsImprimirFlexGrid(prn::Printer& impressora, QObject* parent)
    : QObject(parent), impressora_(impressora)
{
}

void clsImprimirFlexGrid::Executar(int nOrientacao, bool nHiddenRows)
{
    // No run while another listing is in progress or when no grid is set; the printer check and
    // the confirmation each return without printing when they fail.
    if (printouts::ListagemEmCurso() || !grelha_)
        return;
    if (!Mod_Impressora::ExisteImpressora(false, impressora_))
        return;
    if (!printouts::ConfirmaEmissao())
        return;
    printouts::ExecucaoListagem execucao(impressora_, true);
    execucao.Imprimir([&] {
        // Set inside the run so that ExecucaoListagem, which remembered the orientation when
        // constructed, can put it back afterwards.
        impressora_.setOrientation(qint16(nOrientacao));
        imprimir(nHiddenRows);
    });
}

void clsImprimirFlexGrid::imprimir(bool semOcultas)
{
    const grid::PrintableGrid& grelha = *grelha_;
    double topo = 0, esquerda = 0;
    printouts::MargensListagem(topo, esquerda);
    // A blank sort text prints no sort line.
    const QString ordenacao = ordenacao_.trimmed().isEmpty() ? QString() : ordenacao_;
    PaginaListagem pagina(impressora_,
                          printouts::DadosDaEmpresa(titulo_, obs1_, ordenacao, data_.isValid() ? data_ : Relogio::Hoje()),
                          printouts::FonteTabela{fonteNome_, fonteTamanho_}, esquerda, topo,
                          [this](PaginaListagem& p) { cabecalhos(p); });
    printouts::Moldura moldura;
    // The same setting shortens the headings in colocar.
    moldura.tituloQuebrado = cabecalhosAjustados_;
    pagina.setMoldura(moldura);
    impressora_.setDocumentTitle(titulo_);
    impressora_.setDrawWidth(2);
    // Must precede AbrirPagina, whose headings are placed at the column boundaries.
    escalaColunas(pagina);
    Mod_Geral::DefinirModoFundo(impressora_, true);
    pagina.AbrirPagina();

    // Counts the rows printed other than the totals row; this is the number on the totals line.
    long impressas = 0;
    const int linhas = grelha.rows();
    const int fixas = grelha.fixedRows();
    for (int r = fixas; r < linhas; ++r) {
        if (!(semOcultas && grelha.rowHidden(r))) {
            const bool totais = r == linhaTotais_;
            if (!totais)
                ++impressas;
            const bool italico = impressora_.FontItalic();
            // The totals row is printed in italic, then the previous style is restored.
            impressora_.setFontItalic(totais);
            linha(pagina, r);
            impressora_.setFontItalic(italico);
            // Cells print without ending the line; this ends the row.
            impressora_.Print();
            if (linhasHorizontais_)
                impressora_.Line(pagina.L(), impressora_.CurrentY(), pagina.R(), impressora_.CurrentY());
            // Lets window events through while printing.
            QCoreApplication::processEvents();
            pagina.QuebrarPagina();
        }
        // Progress counts every non-fixed row, skipped ones too: 1 fixed and 11 total rows give
        // 10% at row 1 and 100% at row 10.
        emit Percentagem(double(r - fixas + 1) * 100 / (linhas - fixas));
    }
    pagina.Terminar(impressas);
    emit Percentagem(100);
    impressora_.EndDoc();
}

void clsImprimirFlexGrid::escalaColunas(PaginaListagem& pagina) const
{
    std::vector<double> larguras;
    std::vector<bool> ocultas;
    for (int c = 0; c < grelha_->columns(); ++c) {
        // Twips widths are only compared to each other when scaled to the page.
        larguras.push_back(grelha_->columnWidthTwips(c));
        ocultas.push_back(grelha_->columnHidden(c));
    }
    pagina.EscalaColunas(larguras, ocultas);
}

void clsImprimirFlexGrid::cabecalhos(PaginaListagem& pagina) const
{
    for (int c = 0; c < pagina.Colunas(); ++c)
        if (pagina.ColunaVisivel(c))
            colocar(pagina, c, grelha_->text(grelha_->fixedRows() - 1, c), false);
}

void clsImprimirFlexGrid::linha(PaginaListagem& pagina, int row) const
{
    for (int c = 0; c < pagina.Colunas(); ++c)
        if (pagina.ColunaVisivel(c))
            colocar(pagina, c, grelha_->text(row, c), true);
}

// Centred and right-aligned texts print whole; a general number ends at
// x2 - 1, whole too, so that no digit is lost; anything else starts at
// x1 + 1, shortened to the column less 2 mm.
void clsImprimirFlexGrid::colocar(PaginaListagem& pagina, int column, const QString& texto, bool corpo) const
{
    const double x1 = pagina.X1(column);
    const double x2 = pagina.X2(column);
    const int alinhamento = grelha_->columnAlignment(column);
    double x = 0;
    QString impresso = texto;
    // Adjusted headings are first cut to the column width less 1 mm, whatever their alignment.
    if (!corpo && cabecalhosAjustados_)
        impresso = printouts::Encurtar(impresso, x2 - x1 - 1, impressora_, printouts::Paragem::QuandoVazio);
    if (alinhamento == grid::AlinhaCentro) {
        x = Mod_Geral::PosicaoCentradaX(impresso, x1, x2, impressora_);
    } else if (alinhamento == grid::AlinhaDireita
               || (alinhamento == grid::AlinhaGeral && corpo && printouts::LeNumero(texto))) {
        x = Mod_Geral::PosicaoDireitaX(impresso, x2 - 1, impressora_);
    } else {
        // Example: a column from 20 to 40 prints from 21, cut to 18 mm; body cells stop shortening
        // once they are blank.
        impresso = printouts::Encurtar(impresso, x2 - x1 - 2, impressora_,
                                       corpo ? printouts::Paragem::QuandoEmBranco : printouts::Paragem::QuandoVazio);
        x = x1 + 1;
    }
    impressora_.setCurrentX(x);
    impressora_.Print(impresso, false);
}
