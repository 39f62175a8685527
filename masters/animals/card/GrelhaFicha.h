#pragma once
// The grids of the animal card's tabs: the listings' FlexGrid with what the
// card's grids show beyond it - a row of group headings above the column
// headings, fixed and frozen columns, a background colour, a picture and a
// data value per cell - and the card's font, by which columns are sized.
// The procedures that lay out and fill a grid work on this model alone; the
// window's views show it (header rows centred, the group row merged).

#include "controls/grid/FlexGrid.h"

#include <QColor>
#include <QFont>
#include <QPixmap>

#include <initializer_list>
#include <map>
#include <utility>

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
    QColor CellBackColor(int row, int col) const;
    void setCellPicture(int row, int col, const QPixmap& imagem);
    QPixmap CellPicture(int row, int col) const;
    void setCellData(int row, int col, const QVariant& valor);
    QVariant CellData(int row, int col) const;

    QFont Fonte() const { return fonte_; }
    void setFonte(const QFont& fonte) { fonte_ = fonte; }
    // Twips the text takes in the card's font.
    int LarguraTexto(const QString& texto) const;
    // Each column from col1 to col2 as wide as its widest text (its caption
    // included) plus a margin.
    void AutoSize(int col1, int col2);

    // A date as stored (ISO text) as the value of a date cell; null when the
    // text is no date.
    static QVariant DataGuardada(const QVariant& guardado);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Extra {
        QColor fundo;
        QPixmap imagem;
        QVariant dado;
    };
    const Extra* extra(int row, int col) const;

    std::map<std::pair<int, int>, Extra> extras_;
    std::map<int, QString> grupos_;
    int fixedCols_ = 0;
    int frozenCols_ = 0;
    QFont fonte_;
};
