#pragma once
// The grids of the animal card's tabs: the program's grid with a layout
// helper, a row of group headings above the column headings (kept out of
// the row numbers: row 1 is the first data row), fixed and frozen columns
// and a background over a range of cells. The procedures that lay out and
// fill a grid work on this model alone; the window's views show it (header
// rows centred, the group row merged).

#include "controls/grid/FlexGrid.h"

#include <QColor>

#include <initializer_list>
#include <map>

class GrelhaFicha : public FlexGrid {
    Q_OBJECT

public:
    // headerData's role for the group heading of a column (empty: none).
    static constexpr int PapelGrupo = Qt::UserRole + 1;

    // A column of a layout: its caption, its key and, over it, its group.
    struct Coluna {
        const char* legenda;
        const char* chave;
        const char* grupo = nullptr;
    };

    explicit GrelhaFicha(QObject* parent = nullptr);

    // The empty layout: the heading row only, fresh columns with their
    // captions, keys and groups, no fixed or frozen columns, no cell extras.
    void Preparar(std::initializer_list<Coluna> colunas);
    // Appends an empty data row and returns its number.
    int NovaLinha();

    // A second heading row above the captions; equal neighbours merge.
    QString ColGrupo(int col) const;
    void setColGrupo(int col, const QString& grupo);
    bool TemGrupos() const;

    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int cols) { fixedCols_ = cols; }
    // Columns after the fixed ones that stay in view while scrolling.
    int FrozenCols() const { return frozenCols_; }
    void setFrozenCols(int cols) { frozenCols_ = cols; }

    // Over rows row1..row2 and columns col1..col2.
    void PintarFundo(int row1, int col1, int row2, int col2, const QColor& cor);

    // A date as stored (ISO text) as the value of a date cell; null when the
    // text is no date.
    static QVariant DataGuardada(const QVariant& guardado);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::map<int, QString> grupos_;
    int fixedCols_ = 0;
    int frozenCols_ = 0;
};
