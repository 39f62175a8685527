#pragma once
// The sum rows of a grid worked out again from the rows below them, in
// place: each keeps its fold state, caption and colours (rebuilding them
// through Subtotal would open every group and drop the captions the window
// copied). A sum row sums the data rows up to the next sum row of its own
// level or an outer one.

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

class FlexGrid;

namespace RacaoDiaria {

struct ColunaSomada {
    int coluna;
    QString formato;
};

// Where the sums come from: the cells' shown texts, or the values the cells
// keep beside them (ValorGuardado), the sum rows then keeping theirs too.
enum class Origem { Texto, Guardado };

void SomarNoLugar(FlexGrid& grelha, const std::vector<ColunaSomada>& colunas, Origem origem = Origem::Texto);

// A number kept in its cell (its CellData) with the text it shows: the
// value as the format shows it, since what is shown is what is stored.
// Nothing empties the cell.
void MostrarValor(FlexGrid& grelha, int row, int col, std::optional<double> valor, const QString& formato);
// The value a cell keeps; nothing when it is empty.
std::optional<double> ValorGuardado(const FlexGrid& grelha, int row, int col);

// A cell's shown text as a number in the user's notation; nothing when it
// is not one.
std::optional<double> NumeroDaCelula(const QString& texto, const QLocale& locale = QLocale());

// The same reading for many cells, the locale's notation looked up once.
class LeitorNumeros {
public:
    explicit LeitorNumeros(const QLocale& locale = QLocale());
    std::optional<double> ler(const QString& texto) const;

private:
    QLocale locale_;
    bool simples_ = false;
    QChar ponto_;
};

}  // namespace RacaoDiaria
