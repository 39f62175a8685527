#include "costs/feed/SomasNoLugar.h"

#include "controls/grid/FlexGrid.h"
#include "tests/support/QStringPrinter.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The quick reading of the grids' own texts must give what the locale's
// parser gives, bit for bit, and leave it every text it does not know.
TEST(NumeroDaCelula, ReadsEveryTextAsTheLocaleDoes)
{
    const char* textos[] = {
        "0",        "12",        "-3",           "12,5",          "0,25",     "-0,13",  "3,33",
        "10,00",    "0,1",       "-0",           "007",           "1234567,891", "999999999999999",
        "1234567890123456", "12345678901234,56", "0,000000000000001", "  4,5 ", "1.234,5", "1,2,3",
        "abc",      "",          "   ",          "5,",            ",5",       "-",      "1e3",
        "12.5",     "+5",        "--5",          "5-",            "1 000",    "0,30",   "123456789,123456",
    };
    for (const QLocale& locale : {QLocale(QLocale::Portuguese, QLocale::Portugal), QLocale::c()}) {
        for (const char* t : textos) {
            const QString texto = QString::fromLatin1(t);
            bool ok = false;
            const double esperado = locale.toDouble(texto.trimmed(), &ok);
            const auto lido = RacaoDiaria::NumeroDaCelula(texto, locale);
            ASSERT_EQ(lido.has_value(), ok) << t << " " << locale.name().toStdString();
            if (ok)
                EXPECT_EQ(std::memcmp(&*lido, &esperado, sizeof(double)), 0)
                    << t << " " << locale.name().toStdString() << ": " << *lido << " != " << esperado;
        }
    }
}

// Sum rows above their groups get the sums of the cells as shown, each
// level up to the next sum row of its own level or an outer one.
TEST(SomarNoLugar, EachSumRowAddsTheShownCellsOfItsGroup)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    FlexGrid g;
    g.setCols(3);
    g.AddItem({"A", "x", "1,25"});
    g.AddItem({"A", "x", "2,5"});
    g.AddItem({"A", "y", "abc"});
    g.AddItem({"B", "z", "-0,75"});
    g.AddItem({"B", "z", ""});
    g.Subtotal(FlexGrid::Soma, 0, 2, "0.00");
    g.Subtotal(FlexGrid::Soma, 1, 2, "0.00");
    g.Subtotal(FlexGrid::Soma, -1, 2, "0.00");
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (g.IsSubtotal(r))
            g.setTextMatrix(r, 2, QString());
    RacaoDiaria::SomarNoLugar(g, {{2, QStringLiteral("0.000")}});
    QStringList somas;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (g.IsSubtotal(r))
            somas << QString::number(g.RowOutlineLevel(r)) + u':' + g.TextMatrix(r, 2);
    EXPECT_EQ(somas, (QStringList{"-1:3,000", "0:3,750", "1:3,750", "1:0,000", "0:-0,750", "1:-0,750"}));
    QLocale::setDefault(QLocale::c());
}

}  // namespace
