#pragma once
// The book grid's set-up over the program's one grid: 19 columns by key,
// three heading rows merged across and down, three frozen columns, the
// check-box column of the marks, and the look of each book line (entry and
// exit blocks, ear tag, history, deleted and changed lines). The book
// window and the annex book build their grids with it.

#include "book/window/CoresLivro.h"
#include "book/window/LinhasLivro.h"

#include <QString>
#include <QStringList>

#include <array>

class FlexGrid;
class GrelhaFlex;

class GrelhaLivro {
public:
    static constexpr int LinhasFixas = 3;
    static constexpr int ColunasFixas = 3;

    // The grid's model is made here and given to the view.
    explicit GrelhaLivro(GrelhaFlex* vista);

    FlexGrid* flex() const { return flex_; }
    GrelhaFlex* vista() const { return vista_; }
    // The column of a key, any case; -1 when none.
    int Coluna(LinhasLivro::Coluna coluna) const;
    int LinhasDados() const;

    // The empty grid of the layout (every data row dropped); marking off.
    void FormatarGrelha(const CoresLivro& cores);
    // One book line as a row at the end: its cells, colours, change marks
    // (the columns its log names), then the deleted state and the history
    // colour. Redrawing is the caller's.
    void AdicionarLinha(const LinhasLivro::LinhaLivro& linha, int colunaDesaparecidos, const QStringList& camposAlterados,
                        const CoresLivro& cores);
    // The red corner on a cell, and the changed-line mark unless the line
    // is deleted.
    void MarcarCelula(int row, int col);
    void MarcarLinha(int row);
    bool Eliminada(int row) const;
    bool Historico(int row) const;

    // Page numbers in column Pagina, porPagina rows a page, or the column
    // hidden (its numbers stay).
    void PaginarGrelha(bool paginar, int porPagina);
    // Marking mode: the check-box column shown and the grid editable.
    void Marcacao(bool ligada);
    // The colours again on every row, history lines by their own flag.
    void AplicarCores(const CoresLivro& cores);

private:
    void colorirLinha(int row, const CoresLivro& cores);

    GrelhaFlex* vista_;
    FlexGrid* flex_;
    // Each key's column, found once the layout is made: a load asks for
    // them on every line.
    std::array<int, LinhasLivro::NumeroColunas> colunas_;
};
