#pragma once
// What a listing printout reads of a grid: the plain grids' table models and
// the grouping grid both give it, so one printout serves all of them. Rows
// and columns count from 0, fixed (heading) rows included.

#include <QString>

namespace grid {

// Alignment codes of a column, as the listings know them.
enum Alinhamento { AlinhaEsquerda = 1, AlinhaCentro = 4, AlinhaDireita = 7, AlinhaGeral = 9 };

// Data type code of a date column.
constexpr int TipoData = 7;
// Data type code of a check-box column: the cell's value is its state.
constexpr int TipoBooleano = 11;

class PrintableGrid {
public:
    virtual ~PrintableGrid() = default;

    virtual int rows() const = 0;
    virtual int fixedRows() const = 0;
    virtual int columns() const = 0;

    virtual bool columnHidden(int column) const = 0;
    virtual int columnWidthTwips(int column) const = 0;
    virtual int columnAlignment(int column) const = 0;  // an Alinhamento code, or another
    virtual int columnDataType(int column) const = 0;   // TipoData for dates
    virtual QString columnKey(int column) const = 0;
    virtual int columnIndex(const QString& key) const = 0;  // -1 when no column has it

    virtual bool rowHidden(int row) const = 0;
    virtual bool rowIsSubtotal(int row) const = 0;     // a group's node row
    virtual int rowOutlineLevel(int row) const = 0;    // 0 for the outermost group

    virtual QString text(int row, int column) const = 0;  // as shown
};

}  // namespace grid
