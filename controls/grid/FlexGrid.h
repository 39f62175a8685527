#pragma once
// The grid inside the grouping grids: columns with keys, headings, formats,
// data types, alignments, widths (twips) and hidden flags; one heading row
// (row 0) and the data rows, each with a datum of the host's; and, once
// regrouped, node (subtotal) rows with outline levels and states. The host
// fills it through the grouping grid's FlexGrid; the view shows only the
// rows the outline leaves open (Visiveis). Members keep the names the grid
// control of the listings has.

#include "controls/grid/PrintableGrid.h"

#include <QAbstractTableModel>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class FlexGrid : public QAbstractTableModel, public grid::PrintableGrid {
    Q_OBJECT

public:
    enum EstadoNo { Expandido = 0, SoTotais = 1, Recolhido = 2 };
    enum NoFilho { PrimeiroFilho = 2, UltimoFilho = 3 };
    // The aggregate a node row shows in the columns the host names.
    enum Agregado { Soma, Contagem };
    // How a text runs on over the empty cells to its right: never, every
    // text, or the labels of node rows only.
    enum Merge { MergeNone = 0, MergeSpill = 6, MergeOutline = 7 };

    explicit FlexGrid(QObject* parent = nullptr);

    // --- filling, as the host does it
    int Rows() const { return static_cast<int>(linhas_.size()) + 1; }
    void setRows(int rows);  // heading row included; new rows are empty data rows
    int Cols() const { return static_cast<int>(colunas_.size()); }
    void setCols(int cols);
    int FixedRows() const { return 1; }
    void AddItem(const QVariantList& valores, const QVariant& rowData = {});

    // Row 0 is the heading. A value is kept as given (number, date, text)
    // and shown with the column's format.
    QVariant Valor(int row, int col) const;
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QVariant& valor);

    QString ColKey(int col) const;
    void setColKey(int col, const QString& key);
    int ColIndex(const QString& key) const;
    QString ColFormat(int col) const;
    void setColFormat(int col, const QString& format);
    int ColDataType(int col) const;
    void setColDataType(int col, int type);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    bool ColHidden(int col) const;
    void setColHidden(int col, bool hidden);
    int ColWidth(int col) const;  // twips
    void setColWidth(int col, int twips);
    QVariant RowData(int row) const;
    void setRowData(int row, const QVariant& data);
    // Moves a column to another position; the columns between shift by one.
    void setColPosition(int col, int position);

    // Row and column the user is on (0 when none below the heading).
    int Row() const { return row_; }
    void setRow(int row) { row_ = row; }

    // While off, changes are kept and shown in one go when it comes back on.
    bool Redraw() const { return redraw_; }
    void setRedraw(bool redraw);

    // --- grouping
    // Removes the node rows, shows columns from the level count on and hides
    // those before it, sorts the data rows on every column left to right
    // (numbers as numbers, dates as dates), and for levels > 0 inserts the
    // node rows with their aggregates and labels, the innermost closed. The
    // level count is clamped to 0 .. Cols() - 1; entries naming no column
    // are passed over.
    void Reagrupar(int niveis, const QString& colunasTotais, Agregado agregado);
    int Niveis() const { return niveis_; }
    int MergeCells() const { return merge_; }
    void setMergeCells(int merge) { merge_ = merge; }

    bool IsSubtotal(int row) const;
    int RowOutlineLevel(int row) const;
    // A tree built row by row: each row made a node of its level, the
    // nodes below it of higher levels inside it. Regrouping drops them.
    void setIsSubtotal(int row, bool no);
    void setRowOutlineLevel(int row, int level);
    int IsCollapsed(int row) const;
    // A node row's state; closing also closes every node inside it.
    void setIsCollapsed(int row, int estado);
    // -1 when the row is no node or has no children.
    int GetNodeRow(int row, int which) const;
    // -1 opens everything; n opens the levels before n and closes level n
    // and the levels after it.
    void Outline(int level);
    // Closes a node row and every node row inside it.
    void RecolherNo(int row);
    bool RowHidden(int row) const;

    // The rows the outline leaves open, in order (data rows only).
    const std::vector<int>& Visiveis() const { return visiveis_; }

    // --- QAbstractItemModel: every data row, as a table
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The alignment a cell shows with.
    Qt::Alignment alinhamento(int row, int col) const;

    // --- grid::PrintableGrid: the rows as shown
    int rows() const override { return Rows(); }
    int fixedRows() const override { return FixedRows(); }
    int columns() const override { return Cols(); }
    bool columnHidden(int column) const override { return ColHidden(column); }
    int columnWidthTwips(int column) const override { return ColWidth(column); }
    int columnAlignment(int column) const override { return ColAlignment(column); }
    int columnDataType(int column) const override { return ColDataType(column); }
    QString columnKey(int column) const override { return ColKey(column); }
    int columnIndex(const QString& key) const override { return ColIndex(key); }
    bool rowHidden(int row) const override { return RowHidden(row); }
    bool rowIsSubtotal(int row) const override { return IsSubtotal(row); }
    int rowOutlineLevel(int row) const override { return RowOutlineLevel(row); }
    QString text(int row, int column) const override { return TextMatrix(row, column); }

signals:
    // The open rows changed (outline, regroup, rows added or removed).
    void VisiveisMudaram();

private:
    struct Coluna {
        QString key;
        QVariant heading;
        QString format;
        int dataType = 0;
        int alignment = grid::AlinhaGeral;
        bool hidden = false;
        int width = 1200;
    };
    struct Linha {
        std::vector<QVariant> valores;
        QVariant rowData;
        bool subtotal = false;
        int nivel = 0;
        int estado = Expandido;
        bool oculta = false;
        // A node's own cell alignments: its label is left-centred.
        int alinhamentoRotulo = -1;
    };

    Linha* linha(int row);
    const Linha* linha(int row) const;
    bool valida(int col) const { return col >= 0 && col < Cols(); }
    QString mostrado(const QVariant& valor, int col) const;
    void ordenar();
    void inserirNos(const QString& colunasTotais, Agregado agregado);
    void recalcularVisiveis();
    void alterar(const std::function<void()>& mudanca);
    void mudou();

    std::vector<Coluna> colunas_;
    std::vector<Linha> linhas_;  // row r of the grid is linhas_[r - 1]
    std::vector<int> visiveis_;
    std::vector<int> ranks_;  // per sorted data row and column, after ordenar
    int niveis_ = 0;
    int merge_ = MergeNone;
    int row_ = 0;
    bool redraw_ = true;
};
