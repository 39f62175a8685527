#include "costs/feed/SomasNoLugar.h"

#include "controls/grid/FlexGrid.h"
#include "costs/ValorNaCelula.h"
#include "core/FormatoNumero.h"
#include "tests/support/NumerosTeste.h"
#include "tests/support/QStringPrinter.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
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

// One object for many cells gives each value its own rounding and text,
// whatever it gave for values before it: repeats, near neighbours either
// side of a half, both zeros, and what is no number.
TEST(ValoresDoFormato, GiveEachValueWhatItsFormatShows)
{
    const double valores[] = {1.005, 1.004, 1.005, 1.0049999, -1.005, 0.0, -0.0, -0.001, 1234567.125,
                              std::nan(""), std::nan(""), HUGE_VAL, 1.004};
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        for (const QString& formato : {QStringLiteral("0.00"), QStringLiteral("#,##0.000"), QStringLiteral("0.00;(0.00);zero")}) {
            Celula::ValoresDoFormato mostrados(formato);
            const int casas = FormatoNumero::CasasDecimais(formato);
            for (const double v : valores) {
                const double arredondado = FormatoNumero::Arredondar(v, casas);
                const Celula::ValoresDoFormato::Mostrado m = mostrados.de(v);
                EXPECT_EQ(m.texto, FormatoNumero::Formatar(arredondado, formato)) << local << " " << qPrintable(formato) << " " << v;
                EXPECT_TRUE(m.valor == arredondado || (std::isnan(m.valor) && std::isnan(arredondado)))
                    << local << " " << qPrintable(formato) << " " << v;
                EXPECT_EQ(std::signbit(m.valor), std::signbit(arredondado)) << qPrintable(formato) << " " << v;
            }
        }
    }
}

}  // namespace
