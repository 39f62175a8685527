#pragma once
// A listing's grid columns as a table: key, caption, date type, alignment,
// hidden flag; the grid emptied to its heading row and given them; and the
// cells of a new row written by key, never by position, so that a sort or a
// column the user moved changes nothing.

#include "controls/grid/PrintableGrid.h"

#include <QList>
#include <QString>
#include <QVariant>

class FlexGrid;

namespace db {
class Recordset;
}

namespace listagens {

struct Coluna {
    QString chave;
    QString legenda;
    bool data = false;
    int alinhamento = grid::AlinhaGeral;
    bool oculta = false;
};

// How the widths are set once the columns are made.
enum class Larguras {
    Legenda,   // the default width, widened to the caption + 100 twips
    Conteudo,  // every column fitted to its contents
};

// One heading row, no fixed column, the columns of the table; the grouping
// of the rows the grid held goes with them.
void PrepararColunas(FlexGrid& grelha, const QList<Coluna>& colunas, Larguras larguras,
                     bool centrarLegendas = false);

// Every column fitted to its contents, the views told.
void AjustarAoConteudo(FlexGrid& grelha);

// A row appended at the end, written cell by cell through its column key.
class LinhaNova {
public:
    explicit LinhaNova(FlexGrid& grelha);

    // A date value shows in the short date; Null leaves the cell empty.
    LinhaNova& operator()(const QString& chave, const QVariant& valor);
    // The cell and its hidden value.
    LinhaNova& operator()(const QString& chave, const QVariant& valor, const QVariant& dado);

    int Row() const { return row_; }

private:
    FlexGrid& grelha_;
    int row_;
};

// A date field as a date for a date cell (Null for Null or no date).
QVariant Data(const db::Recordset& r, const QString& campo);
// A field as text (empty for Null).
QString Texto(const db::Recordset& r, const QString& campo);
// A field's whole-number value (0 for Null or text that is no number).
qint32 Numero(const db::Recordset& r, const QString& campo);

// The cell's text and hidden value of a row, by key.
QString Celula(const FlexGrid& grelha, int row, const QString& chave);
QVariant DadoCelula(const FlexGrid& grelha, int row, const QString& chave);

}  // namespace listagens
