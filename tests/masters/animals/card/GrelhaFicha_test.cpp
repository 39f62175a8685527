/*
 * Checks GrelhaFicha as a Qt item model under a fatal QAbstractItemModelTester. Grid row 0 is the
 * heading, so grid row r is view row r - 1, and cell colour, data and picture must show on that
 * row. Preparar must start a clean layout. Also checks AutoSize widths and how DataGuardada reads
 * stored dates.
 */
#include "masters/animals/card/GrelhaFicha.h"

#include "tests/support/QStringPrinter.h"

#include <QAbstractItemModelTester>
#include <QDate>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class GrelhaFichaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Columns A and B share the group "Grupo" and C has none; three NovaLinha calls make grid
        // rows 1 to 3.
        g.Preparar({{"Primeira", "A", "Grupo"}, {"Segunda", "B", "Grupo"}, {"Terceira", "C"}});
        for (int i = 0; i < 3; ++i)
            g.NovaLinha();
    }

    GrelhaFicha g;
    // Declared after g, so it is built after the grid and destroyed before it.
    QAbstractItemModelTester tester{&g, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(GrelhaFichaTest, CellExtrasShowOnTheirOwnRowOfTheView)
{
    // Colours grid rows 2 to 3 in columns 0 to 1: view (1,1) is grid (2,1), view (2,0) is grid
    // (3,0), and view (2,2) stays plain.
    g.PintarFundo(2, 0, 3, 1, Qt::green);
    g.setCellData(1, 2, 253);
    QImage imagem(4, 4, QImage::Format_ARGB32);
    imagem.fill(Qt::red);
    g.setCellPicture(3, 2, QPixmap::fromImage(imagem));

    // Grid row r is the view's row r - 1 (row 0 is the heading).
    EXPECT_FALSE(g.data(g.index(0, 0), Qt::BackgroundRole).isValid());
    EXPECT_EQ(g.data(g.index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));
    EXPECT_EQ(g.data(g.index(2, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));
    EXPECT_FALSE(g.data(g.index(2, 2), Qt::BackgroundRole).isValid());
    EXPECT_TRUE(g.data(g.index(2, 2), Qt::DecorationRole).isValid());
    EXPECT_FALSE(g.data(g.index(1, 2), Qt::DecorationRole).isValid());
    EXPECT_EQ(g.CellData(1, 2).toInt(), 253);

    EXPECT_EQ(g.headerData(1, Qt::Horizontal, GrelhaFicha::PapelGrupo).toString(), "Grupo");
    EXPECT_EQ(g.headerData(2, Qt::Horizontal, GrelhaFicha::PapelGrupo).toString(), "");
    EXPECT_EQ(g.headerData(2, Qt::Horizontal).toString(), "Terceira");
    EXPECT_EQ(g.ColIndex("C"), 2);

    // A new layout starts clean.
    g.setFrozenCols(2);
    g.setRow(2);
    // The frozen columns and current row set just before must not survive the new layout.
    g.Preparar({{"Só", "S"}});
    g.NovaLinha();
    g.NovaLinha();
    EXPECT_FALSE(g.CellBackColor(2, 0).isValid());
    EXPECT_FALSE(g.CellData(1, 0).isValid());
    EXPECT_FALSE(g.TemGrupos());
    EXPECT_EQ(g.FrozenCols(), 0);
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(g.Cols(), 1);
}

TEST_F(GrelhaFichaTest, AutoSizeFitsTheWidestTextAndStoredDatesBecomeDates)
{
    g.setTextMatrix(2, 2, "um texto bastante mais comprido");
    g.AutoSize(0, 2);
    // Each column from 0 to 2 fits its widest text, heading included, with room to spare.
    EXPECT_GT(g.ColWidth(2), g.LarguraTexto("um texto bastante mais comprido"));
    EXPECT_LT(g.ColWidth(0), g.ColWidth(2));
    EXPECT_GT(g.ColWidth(0), g.LarguraTexto("Primeira"));

    // A date and a date-time string both read as the date; anything else gives a null variant.
    EXPECT_EQ(GrelhaFicha::DataGuardada("2024-02-29").toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(GrelhaFicha::DataGuardada("2024-02-29 10:00:00").toDate(), QDate(2024, 2, 29));
    EXPECT_TRUE(GrelhaFicha::DataGuardada(QVariant()).isNull());
    EXPECT_TRUE(GrelhaFicha::DataGuardada("sem data").isNull());
}

}  // namespace
