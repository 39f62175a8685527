#pragma once
// The grid of both weighing windows, on the program's grid: two heading
// rows merged where equal, the marker column "Sel" 200 twips wide that the
// user cannot resize, the ear tag frozen beside it on light green, sorting
// by heading with its mark, movable columns, whole rows selected. Weights
// and growths show "0.000;0.000;#;#". Columns are found by key without
// regard to case. An editable grid edits only the columns the window
// allows; "." typed in its editor becomes the locale's decimal separator.

#include "controls/grid/GrelhaFlex.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class FlexGrid;

class GrelhaPesagens : public GrelhaFlex {
    Q_OBJECT

public:
    struct Coluna {
        const char* chave;
        const char* grupo;    // first heading row
        const char* legenda;  // second heading row
        enum Tipo { Texto, Data, Numero } tipo = Texto;
        bool centrada = false;
    };

    static constexpr const char* FormatoPeso = "0.000;0.000;#;#";
    static QColor CorAuricular() { return QColor(223, 255, 191); }
    // The black triangle of the current row, 9 x 11.
    static QPixmap Marcador();
    // The red flag of a forecast reached, 6 x 7.
    static QPixmap Bandeira();

    explicit GrelhaPesagens(QWidget* parent = nullptr);
    ~GrelhaPesagens() override;

    FlexGrid& g() const { return *grelha_; }
    int col(const QString& chave) const;

    // The empty grid with its columns (the marker column first), drawing
    // suspended meanwhile.
    void Formatar(const std::vector<Coluna>& colunas);
    // Adds a data row: its values in the order of the columns given to
    // Formatar.
    void Juntar(QVariantList valores);
    // The ear tags on their green and the data columns to their contents:
    // the rows added through Juntar since Formatar, with the bold and the
    // pictures their cells have now.
    void Ajustar();

    // The number a cell shows, to three decimals with its sign; an empty
    // one is 0.
    double Numero(int row, const QString& chave) const;
    // The same for a value about to be shown.
    static double Numero(const QVariant& valor);

    // Puts the marker on the current row, and on no other.
    void MoverMarcador();

    // The number a typed text stands for, read in the locale (a full stop
    // also accepted); none for a text that is none. Empty reads as null.
    static bool LerNumero(const QString& texto, QVariant& valor);

    QWidget* criarEditor(QWidget* pai, const QModelIndex& index) override;
    void prepararEditor(QWidget* editor, const QModelIndex& index) const override;

protected:
    void guardar(int row, int col, const QString& texto) override;

private:
    class Medicao;

    // The widths of no row yet, in the grid's font as it is now.
    void novaMedicao();

    FlexGrid* grelha_;
    std::unique_ptr<Medicao> medicao_;
};
