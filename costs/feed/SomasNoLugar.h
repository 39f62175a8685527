#pragma once
// The sum rows of a grid worked out again from the rows below them, in
// place: each keeps its fold state, caption and colours (rebuilding them
// through Subtotal would open every group and drop the captions the window
// copied). A sum row sums the data rows up to the next sum row of its own
// level or an outer one.

#include <QLocale>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class FlexGrid;

namespace RacaoDiaria {

struct ColunaSomada {
    int coluna;
    QString formato;
};

// The value a data cell keeps; the sum rows then keep their sums beside
// their texts too (CellData). Without it, the cells' texts are summed.
using ValorDaCelula = std::function<double(int row, int coluna)>;

void SomarNoLugar(FlexGrid& grelha, const std::vector<ColunaSomada>& colunas, const ValorDaCelula& valor = {});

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
