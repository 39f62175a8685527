#include "costs/feed/SomasNoLugar.h"

#include "controls/grid/FlexGrid.h"
#include "costs/ValorNaCelula.h"
#include "core/FormatoNumero.h"
#include "tests/support/NumerosTeste.h"
#include "tests/support/QStringPrinter.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Sum rows above their groups get the sums of the values their cells keep,
// each level up to the next sum row of its own level or an outer one; a
// cell's text plays no part.
TEST(SomarNoLugar, EachSumRowAddsTheKeptValuesOfItsGroup)
{
    const LocalTeste emUso("pt_PT");
    FlexGrid g;
    g.setCols(3);
    const std::optional<double> valores[] = {1.25, 2.5, std::nullopt, -0.75, std::nullopt};
    const char* grupos[][2] = {{"A", "x"}, {"A", "x"}, {"A", "y"}, {"B", "z"}, {"B", "z"}};
    for (size_t i = 0; i < std::size(valores); ++i) {
        g.AddItem({grupos[i][0], grupos[i][1], QString()});
        Celula::MostrarValor(g, g.Rows() - 1, 2, valores[i], QStringLiteral("0.00"));
    }
    g.setTextMatrix(g.FixedRows(), 2, QStringLiteral("99"));  // a text never read back
    g.Subtotal(FlexGrid::Soma, 0, 2, "0.00");
    g.Subtotal(FlexGrid::Soma, 1, 2, "0.00");
    g.Subtotal(FlexGrid::Soma, -1, 2, "0.00");
    RacaoDiaria::SomarNoLugar(g, {{2, QStringLiteral("0.000")}});
    QStringList somas;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (g.IsSubtotal(r))
            somas << QString::number(g.RowOutlineLevel(r)) + u':' + g.TextMatrix(r, 2) + u':'
                         + QString::number(Celula::ValorGuardado(g, r, 2).value_or(-99));
    EXPECT_EQ(somas, (QStringList{"-1:3,000:3", "0:3,750:3.75", "1:3,750:3.75", "1:0,000:0", "0:-0,750:-0.75",
                                  "1:-0,750:-0.75"}));
}

// A value is kept as its format shows it, halves away from zero, under
// either locale; nothing empties the cell.
TEST(MostrarValor, KeepsTheValueAsShown)
{
    struct Caso {
        std::optional<double> valor;
        const char* formato;
        std::optional<double> guardado;
    };
    const Caso casos[] = {{999.5, "0.00", 999.5},         {1234.5, "0.000", 1234.5}, {12345.5, "0.00", 12345.5},
                          {0.12345, "0.00", 0.12},        {1.005, "0.00", 1.01},     {2.0005, "0.000", 2.001},
                          {-0.125, "0.00", -0.13},        {std::nullopt, "0.00", std::nullopt}};
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        FlexGrid g;
        g.setCols(1);
        g.AddItem({QStringLiteral("antes")});
        for (const Caso& k : casos) {
            Celula::MostrarValor(g, g.FixedRows(), 0, k.valor, QString::fromLatin1(k.formato));
            EXPECT_EQ(Celula::ValorGuardado(g, g.FixedRows(), 0), k.guardado) << local << " " << k.formato;
            EXPECT_EQ(g.TextMatrix(g.FixedRows(), 0),
                      k.guardado ? FormatoNumero::Formatar(*k.guardado, QString::fromLatin1(k.formato)) : QString());
        }
    }
}

}  // namespace
