#pragma once
// The one grid of the program, as a model: columns with keys, headings
// (one caption per fixed row), formats, data types, alignments, widths
// (twips) and hidden flags; the fixed (heading) rows, then the data rows,
// each with a datum of the host's and cells that may carry a hidden value,
// a picture, colours, bold and strike-through; sorting by a column; sum
// rows over runs of equal values (Subtotal) or the grouping grid's node
// rows (Reagrupar), with outline levels and states. GrelhaFlex shows it;
// the grouping grid's view shows only the rows the outline leaves open
// (Visiveis). Members keep the names the grid control of the listings has.
// The sources: FlexGrid.cpp (rows, columns, headings), FlexGrid_Aspecto
// (a cell's look, the Qt model), FlexGrid_Somas (sum and node rows),
// FlexGrid_Ordem (sorting), FlexGrid_Dobras (folding), FlexGrid_Medidas
// (widths).

#include "controls/grid/PrintableGrid.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QVariant>

#include <functional>
#include <unordered_map>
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
    // Where Subtotal puts its rows: above the rows they sum, or below.
    enum PosicaoSubtotal { Acima = 0, Abaixo = 1 };

    explicit FlexGrid(QObject* parent = nullptr);

    // --- filling, as the host does it
    int Rows() const { return static_cast<int>(linhas_.size()) + fixas_; }
    void setRows(int rows);  // heading rows included; new rows are empty data rows
    int Cols() const { return static_cast<int>(colunas_.size()); }
    void setCols(int cols);
    // The heading rows, 1 or more; data rows are numbered after them.
    int FixedRows() const { return fixas_; }
    void setFixedRows(int rows);
    void AddItem(const QVariantList& valores, const QVariant& rowData = {});
    // Takes out one data row; headings stay. Sum rows are not worked out
    // again: a grouped grid is regrouped by its host.
    void RemoveItem(int row);

    // Rows 0 .. FixedRows() - 1 are the headings. A value is kept as given
    // (number, date, text) and shown with the column's format.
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
    // A column whose equal neighbouring data cells show as one: a cell
    // equal to the one above it shows nothing (its value stays).
    bool MergeCol(int col) const;
    void setMergeCol(int col, bool merge);
    int ColWidth(int col) const;  // twips
    void setColWidth(int col, int twips);
    QVariant RowData(int row) const;
    void setRowData(int row, const QVariant& data);
    // Moves a column to another position; the columns between shift by one.
    void setColPosition(int col, int position);

    // The headings' alignment (an Alinhamento code; general leaves each
    // caption left) and text colour, for every column at once.
    int FixedAlignment() const { return alinhamentoFixas_; }
    void setFixedAlignment(int alignment);
    QColor ForeColorFixed() const { return corFixas_; }
    void setForeColorFixed(const QColor& cor);
    // One heading caption's text colour, and every caption's in one go
    // (the function gives each fixed row's and column's colour).
    QColor HeadingForeColor(int row, int col) const;
    void setHeadingForeColors(const std::function<QColor(int row, int col)>& cor);
    // Captions too long for their width go on over more lines.
    bool WordWrap() const { return quebraLinhas_; }
    void setWordWrap(bool quebra);
    // Whether a heading row's equal neighbouring captions join across (they
    // do unless told otherwise).
    bool MergeRow(int row) const;
    void setMergeRow(int row, bool merge);
    // A heading row's height in twips (0: one line of the heading's font).
    int HeadingRowHeight(int row) const;
    void setHeadingRowHeight(int row, int twips);

    // --- cells beyond their value (data rows)
    QVariant CellData(int row, int col) const;  // kept beside the text, never shown
    void setCellData(int row, int col, const QVariant& valor);
    QPixmap CellPicture(int row, int col) const;
    void setCellPicture(int row, int col, const QPixmap& imagem);
    int CellPictureAlignment(int row, int col) const;  // an Alinhamento code
    void setCellPictureAlignment(int row, int col, int alignment);
    QColor CellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& cor);
    QColor CellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& cor);
    bool CellFontBold(int row, int col) const;
    void setCellFontBold(int row, int col, bool negrito);
    bool CellFontStrikethru(int row, int col) const;
    void setCellFontStrikethru(int row, int col, bool riscado);
    // The same change on every data cell of a block (rows row1..row2,
    // columns col1..col2), shown in one go: a host styles whole rows and
    // column runs alike, and the grid works out each new look once.
    void setCellsBackColor(int row1, int col1, int row2, int col2, const QColor& cor);
    void setCellsForeColor(int row1, int col1, int row2, int col2, const QColor& cor);
    void setCellsFontStrikethru(int row1, int col1, int row2, int col2, bool riscado);

    // A check-box column's cell (grid::TipoBooleano): ticked or not.
    bool CellChecked(int row, int col) const;
    void setCellChecked(int row, int col, bool marcada);

    // Whether the view may open an editor on data cells (never on sum rows).
    bool Editable() const { return editavel_; }
    void setEditable(bool editavel) { editavel_ = editavel; }
    // Node rows of a tree built row by row may be edited too, where their
    // cells hold values of their own (BeforeEdit still decides which).
    bool NodesEditable() const { return nosEditaveis_; }
    void setNodesEditable(bool editaveis) { nosEditaveis_ = editaveis; }

    // --- widths from the contents
    QFont Fonte() const { return fonte_; }
    void setFonte(const QFont& fonte) { fonte_ = fonte; }
    // Twips a text takes in the grid's font.
    int LarguraTexto(const QString& texto) const;
    // Each column from col1 to col2 as wide as its widest text (captions
    // included, but not one merged over several columns) plus the cell's
    // padding and the extra twips given.
    void AutoSize(int col1, int col2, int extraTwips = 0);

    // --- sorting
    // The data rows by one column, numbers as numbers and dates as dates,
    // equal values keeping their order. Sum and node rows stay where they
    // are: each group's rows are sorted within it.
    void Sort(int col, bool ascendente);

    // Row and column the user is on (0 when none below the heading).
    int Row() const { return row_; }
    void setRow(int row) { row_ = row; }

    // While off, changes are kept and shown in one go when it comes back on.
    bool Redraw() const { return redraw_; }
    void setRedraw(bool redraw);

    // --- sum rows
    // Adds or refreshes the sum rows of a grouping: one per run of equal
    // consecutive shown values of grupoCol (within the runs of the
    // groupings added before it), or one grand total for grupoCol -1. The
    // first call for a grouping gives its rows their look (colours, bold,
    // caption with "%s" for the group's value, written in grupoCol or, for
    // the grand total, in the first visible column); a later one adds
    // totalCol's sums to the same rows. Every call rebuilds all sum rows
    // from the data rows as they now are. Outline levels: the groupings in
    // the order added from 0, the grand total -1.
    void Subtotal(Agregado agregado, int grupoCol, int totalCol, const QString& formato = {},
                  const QColor& fundo = {}, const QColor& texto = {}, bool negrito = false,
                  const QString& legenda = QStringLiteral("%s"));
    // Removes every sum row and forgets the groupings.
    void LimparSubtotais();
    PosicaoSubtotal SubtotalPosition() const { return posicaoSubtotal_; }
    void setSubtotalPosition(PosicaoSubtotal posicao) { posicaoSubtotal_ = posicao; }
    // The column that carries the fold buttons (-1: none).
    int OutlineCol() const { return colunaArvore_; }
    void setOutlineCol(int col);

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
    // A node row's state; the nodes inside it keep theirs. Sum rows below
    // their groups do not fold.
    void setIsCollapsed(int row, int estado);
    bool PodeRecolher(int row) const;
    // -1 when the row is no node or has no children.
    int GetNodeRow(int row, int which) const;
    // -1 opens everything; n opens the levels before n and closes level n
    // and the levels after it.
    void Outline(int level);
    // Closes a node row and every node row inside it.
    void RecolherNo(int row);
    bool RowHidden(int row) const;
    // A data row the host hides, whatever the outline says.
    void setRowHidden(int row, bool hidden);

    // The rows the outline leaves open, in order (data rows only).
    const std::vector<int>& Visiveis() const { return visiveis_; }

    // --- QAbstractItemModel: every data row, as a table
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Only a check-box column's state is set through the model (the user's
    // tick); texts reach the cells through the grid's check (GrelhaFlex).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The model row of a grid data row, and back.
    int linhaModelo(int row) const { return row - fixas_; }
    int linhaGrelha(int linhaModelo) const { return linhaModelo + fixas_; }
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
    // Only the headings' colours changed: a repaint, no new layout.
    void CoresCabecalhoMudaram();

private:
    struct Coluna {
        QString key;
        std::vector<QVariant> headings;  // one per fixed row
        std::vector<QColor> headingColors;  // by fixed row, where set
        QString format;
        int dataType = 0;
        int alignment = grid::AlinhaGeral;
        bool hidden = false;
        bool merge = false;
        int width = 1200;
    };
    // A cell's look. The grid keeps each distinct look once and a cell
    // refers to it by index: a loaded grid styles whole columns of cells
    // with a handful of looks.
    struct Estilo {
        QColor fundo;
        QColor texto;
        QPixmap imagem;
        int alinhamentoImagem = -1;
        bool negrito = false;
        bool riscado = false;
        bool operator==(const Estilo& o) const;
    };
    // By column, sorted, only where set: flat vectors, as a styled row sets
    // several cells and a node per cell cost more than the style. The looks
    // apart from the host's data: a row of looks is a few small numbers.
    using Extras = std::vector<std::pair<int, int>>;  // the look's index in estilos_
    using Dados = std::vector<std::pair<int, QVariant>>;
    // The look of a sum row, or of a grouping's.
    struct Aspecto {
        QColor fundo;
        QColor texto;
        bool negrito = false;
    };
    struct ColunaSoma {
        int coluna;
        QString formato;
        Agregado agregado;
    };
    struct Agrupamento {
        int coluna;  // -1: the grand total
        QString legenda;
        Aspecto aspecto;
        std::vector<ColunaSoma> somas;
    };
    struct Linha {
        std::vector<QVariant> valores;
        QVariant rowData;
        Extras extras;
        Dados dados;  // CellData
        bool subtotal = false;
        bool abaixo = false;  // a sum row below its group
        Aspecto aspecto;
        int nivel = 0;
        int estado = Expandido;
        bool oculta = false;
        bool escondida = false;  // by the host
        // A node's own cell alignments: its label is left-centred.
        int alinhamentoRotulo = -1;
    };

    Linha* linha(int row);
    const Linha* linha(int row) const;
    bool valida(int col) const { return col >= 0 && col < Cols(); }
    QString mostrado(const QVariant& valor, int col) const;
    Extras::iterator extrasPara(Linha& l, int col1, int col2);
    const Estilo& estilo(int row, int col) const;
    void mudarEstilos(int row1, int col1, int row2, int col2, int role, const std::function<void(Estilo&)>& mudanca);
    int indiceDoEstilo(Estilo&& estilo);
    void celulaMudou(int row, int col, int role);
    void retirarNos();
    void construirSubtotais();
    void ordenar();
    void inserirNos(const QString& colunasTotais, Agregado agregado);
    void recalcularVisiveis();
    std::vector<std::vector<bool>> celulasEmBanda() const;
    void acrescentarLinhas(size_t n);
    void alterar(const std::function<void()>& mudanca);
    void mudou();

    std::vector<Coluna> colunas_;
    std::vector<Linha> linhas_;  // row r of the grid is linhas_[r - 1]
    std::vector<Estilo> estilos_{Estilo{}};  // the first: no look of its own
    std::unordered_multimap<size_t, int> indiceEstilos_;  // by hash
    std::vector<int> visiveis_;
    bool fimFechado_ = false;  // a data row added at the end would be hidden
    std::vector<int> ranks_;  // per sorted data row and column, after ordenar
    std::vector<Agrupamento> agrupamentos_;
    int niveis_ = 0;
    int fixas_ = 1;
    int merge_ = MergeNone;
    int alinhamentoFixas_ = grid::AlinhaGeral;
    QColor corFixas_;
    bool quebraLinhas_ = false;
    std::vector<int> alturasFixas_;
    std::vector<int> linhasSemUniao_;
    bool editavel_ = false;
    bool nosEditaveis_ = false;
    QFont fonte_;
    PosicaoSubtotal posicaoSubtotal_ = Acima;
    int colunaArvore_ = -1;
    int row_ = 0;
    bool redraw_ = true;
};
