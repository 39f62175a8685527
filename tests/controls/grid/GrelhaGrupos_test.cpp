/*
 * Tests the grouping grid through its public surface. The typed fixture gives each test a fresh
 * widget at 600 by 400 pixels, with a four-column table of three animals. The same fixture serves
 * GrelhaGrupos and GrelhaGruposCount. Each test sets a number of levels, or clicks and drags with
 * QTest, then reads back the outline rows, the bar's buttons and the FlexGrid's cells. A
 * QAbstractItemModelTester watches the visible model the whole time, so any inconsistent model
 * signal during regrouping, opening or closing fails the test at once. Mouse points come from the
 * view's visualRect, so they follow the layout rather than fixed pixels.
 */
#include "controls/grid/GrelhaGrupos.h"

#include "ui/Twips.h"
#include "controls/grid/BotaoGrupo.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGruposCount.h"
#include "controls/grid/ModeloVisivel.h"
#include "controls/grid/VistaGrelha.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

template <typename Grelha>
class GrelhaTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Numbers are formatted in the C locale, so the sum test's "30.0" does not depend on the
        // machine's settings.
        QLocale::setDefault(QLocale::c());
        g->resize(600, 400);
        FlexGrid* f = g->FlexGrid();
        f->setCols(4);
        const char* chaves[] = {"Origem", "Sexo", "Raca", "Peso"};
        for (int c = 0; c < 4; ++c) {
            f->setColKey(c, chaves[c]);
            f->setTextMatrix(0, c, chaves[c]);
        }
        // The rows go in as one batch, between turning redraw off and on. The last AddItem
        // argument is the row's data, and it comes back through Escolheu: the double-click test
        // expects 102 for the Norte female row.
        f->setRedraw(false);
        f->AddItem({"Norte", "M", "Mertolenga", 10}, 101);
        f->AddItem({"Norte", "F", "Alentejana", 20}, 102);
        f->AddItem({"Sul", "F", "Alentejana", 5}, 103);
        f->setRedraw(true);
        // Showing the widget and running pending events lets the layout settle before any test
        // reads geometry.
        g->show();
        QApplication::processEvents();
    }

    // The texts of the view's rows, the outline column only.
    QStringList mostradas() const
    {
        QStringList out;
        // The column read is Grupos(), so with one level the node labels come from column 1. They
        // are trimmed so that padding around a label does not matter.
        const int coluna = g->Grupos();
        for (int r = 0; r < g->visiveis()->rowCount(); ++r)
            out << g->visiveis()->index(r, coluna).data().toString().trimmed();
        return out;
    }

    // The template keyword is needed because g's type depends on the fixture's parameter. A
    // missing name gives null, and the test then crashes on it.
    QToolButton* botao(const char* nome) const { return g->template findChild<QToolButton*>(nome); }

    QPoint centro(int linhaVista, int coluna) const
    {
        return g->Grelha()->visualRect(g->visiveis()->index(linhaVista, coluna)).center();
    }

    // Clicks once and then double-clicks at the centre of the cell at view row linhaVista.
    void duploClique(int linhaVista, int coluna)
    {
        QWidget* vp = g->Grelha()->viewport();
        const QPoint p = centro(linhaVista, coluna);
        QTest::mouseClick(vp, Qt::LeftButton, {}, p);
        QTest::mouseDClick(vp, Qt::LeftButton, {}, p);
    }

    // g is built first, then dono takes ownership and the tester is built on g's model. Members
    // are destroyed in reverse order, so the tester goes before dono deletes the grid.
    Grelha* g = new Grelha;
    std::unique_ptr<Grelha> dono{g};
    QAbstractItemModelTester tester{g->visiveis(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

using GrelhaGruposTest = GrelhaTeste<GrelhaGrupos>;
using GrelhaGruposCountTest = GrelhaTeste<GrelhaGruposCount>;

// The expected bar height in twips is one header height per level plus one, plus 100, and never
// less than 500. For example, with h = 300 it is 500 with no levels and 1000 with two.
int barra(int niveis, int h)
{
    return std::max((niveis + 1) * h + 100, 500);
}

TEST_F(GrelhaGruposTest, WithoutLevelsTheBarShowsTheHintAndOnlyTheWidenButton)
{
    EXPECT_TRUE(g->mostraAviso());
    EXPECT_EQ(GrelhaGrupos::aviso(), " Deslocar uma coluna para aqui para agrupar. ");
    EXPECT_TRUE(botao("bAlarga")->isVisible());
    // The widen button is anchored to the widget's top right corner.
    EXPECT_EQ(botao("bAlarga")->geometry().right(), g->width() - 1);
    EXPECT_EQ(botao("bAlarga")->y(), 0);
    for (const char* nome : {"bRecolher", "bExpandir", "bRecolherTodos", "bExpandirTodos"})
        EXPECT_FALSE(botao(nome)->isVisible()) << nome;
    EXPECT_EQ(botao("bAlarga")->toolTip(), "Ajusta automaticamente todas as colunas");
    EXPECT_EQ(g->alturaBarra(), barra(0, g->alturaCabecalho()));
    // The grid starts right below the bar, whose height is converted from twips to pixels.
    EXPECT_EQ(g->Grelha()->y(), Twips::px(g->alturaBarra()));
    EXPECT_EQ(mostradas().size(), 3);
}

TEST_F(GrelhaGruposTest, TwoLevelsMakeAStaircaseOfButtons)
{
    g->setGrupos(2);
    const int h = g->alturaCabecalho();
    ASSERT_NE(g->botao(2), nullptr);
    EXPECT_EQ(g->botao(1)->texto(), "Origem");
    EXPECT_EQ(g->botao(2)->texto(), "Sexo");
    // Button 2 sits 350 twips across and one header height plus 50 twips down.
    EXPECT_EQ(g->botao(2)->pos(), QPoint(Twips::px(350), Twips::px(h + 50)));
    EXPECT_EQ(g->alturaBarra(), barra(2, h));
    for (const char* nome : {"bRecolher", "bExpandir", "bRecolherTodos", "bExpandirTodos", "bAlarga"})
        EXPECT_TRUE(botao(nome)->isVisible()) << nome;
    EXPECT_EQ(botao("bRecolherTodos")->y(), botao("bRecolher")->geometry().bottom() + 1);
    EXPECT_EQ(botao("bRecolher")->toolTip(), "Recolhe pelo Nível seleccionado");
    // With two levels the first level is open and the second is closed. Norte shows its F and M
    // nodes and Sul its F node, with F sorted before M.
    EXPECT_EQ(mostradas(), (QStringList{"Norte", "F", "M", "Sul", "F"}));
    // Asking for 7 levels gives 3: with 4 columns, one column stays ungrouped.
    g->setGrupos(7);
    EXPECT_EQ(g->Grupos(), 3);
}

TEST_F(GrelhaGruposTest, SumsAppearOnlyAtTheNextRegroup)
{
    g->setGrupos(1);
    // Setting the sum column alone writes no totals. Regrouping does, and Norte's weights 10 + 20
    // then show as "30.0".
    g->setColSoma("#Peso|0.0");
    EXPECT_EQ(g->FlexGrid()->TextMatrix(1, 3), "");
    g->setGrupos(1);
    EXPECT_EQ(g->FlexGrid()->TextMatrix(1, 3), "30.0");
}

// The labels run on over the empty cells; once there are sums, any text does.
TEST_F(GrelhaGruposTest, MergeModes)
{
    g->setGrupos(1);
    EXPECT_EQ(g->FlexGrid()->MergeCells(), FlexGrid::MergeOutline);
    auto* vista = static_cast<VistaGrelha*>(g->Grelha());
    // With labels only, Norte's label runs on from column 1 through the empty cells of Raca and
    // Peso.
    EXPECT_EQ(vista->colunasDoTexto(0, 1), 3);  // "Norte" over Raca and Peso
    g->setColSoma("#Peso|0");
    g->setGrupos(1);
    EXPECT_EQ(g->FlexGrid()->MergeCells(), FlexGrid::MergeSpill);
    EXPECT_EQ(vista->colunasDoTexto(0, 1), 2);  // up to the sum
    vista->grab();                              // paints without failing
}

TEST_F(GrelhaGruposCountTest, CountsKeepTheLabelsOnlyMode)
{
    // A count in Peso leaves the merge mode at labels only, unlike a sum in the same column.
    g->setColCount("#Peso|0");
    g->setGrupos(1);
    EXPECT_EQ(g->FlexGrid()->MergeCells(), FlexGrid::MergeOutline);
}

TEST_F(GrelhaGruposCountTest, CountsInTheNamedColumns)
{
    g->setColCount("#Sexo|0#Raca|0#Peso");
    g->setGrupos(1);
    FlexGrid* f = g->FlexGrid();
    // Norte has two rows, so the count 2 shows in column 2. Column 1 keeps the label and column 3
    // stays empty.
    EXPECT_EQ(f->TextMatrix(1, 1), "Norte");  // the label over the count
    EXPECT_EQ(f->TextMatrix(1, 2), "2");
    EXPECT_EQ(f->TextMatrix(1, 3), "");
}

TEST_F(GrelhaGruposTest, DoubleClicksOpenAndCloseNodesAndChooseDataRows)
{
    QList<QVariantList> escolhas;
    QObject::connect(g, &GrelhaGrupos::Escolheu,
                     [&](int row, const QVariant& dado) { escolhas.append({row, dado}); });
    g->setGrupos(1);
    duploClique(0, 1);  // Norte opens
    EXPECT_EQ(mostradas().size(), 4);
    duploClique(1, 2);  // its first data row
    ASSERT_EQ(escolhas.size(), 1);
    EXPECT_EQ(escolhas[0], (QVariantList{2, 102}));
    duploClique(0, 1);  // Norte closes
    EXPECT_EQ(mostradas().size(), 2);
    // A node set to SoTotais is not changed by a double click, and it chooses no row either.
    g->FlexGrid()->setIsCollapsed(1, FlexGrid::SoTotais);
    duploClique(0, 1);
    EXPECT_EQ(g->FlexGrid()->IsCollapsed(1), FlexGrid::SoTotais);
    EXPECT_EQ(escolhas.size(), 1);
}

TEST_F(GrelhaGruposTest, AClickOnANodesMarkOpensAndClosesIt)
{
    g->setGrupos(1);
    QWidget* vp = g->Grelha()->viewport();
    const QRect celula = g->Grelha()->visualRect(g->visiveis()->index(0, 1));
    // The mark is hit 8 pixels in from the cell's left edge; the cell's centre hits the label.
    const QPoint marca(celula.left() + 8, celula.center().y());
    QTest::mouseClick(vp, Qt::LeftButton, {}, celula.center());  // on the label: nothing
    EXPECT_EQ(mostradas(), (QStringList{"Norte", "Sul"}));
    QTest::mouseClick(vp, Qt::LeftButton, {}, marca);
    EXPECT_EQ(mostradas().size(), 4);
    QTest::mouseClick(vp, Qt::LeftButton, {}, marca);
    EXPECT_EQ(mostradas(), (QStringList{"Norte", "Sul"}));
}

TEST_F(GrelhaGruposTest, CollapseAllOnTwoLevels)
{
    g->setGrupos(2);
    botao("bExpandirTodos")->click();
    // Fully open: two Origem nodes, three Sexo nodes and the three data rows.
    EXPECT_EQ(mostradas().size(), 3 + 3 + 2);
    botao("bRecolherTodos")->click();
    EXPECT_EQ(mostradas(), (QStringList{"Norte", "Sul"}));
    // Reopening Norte after collapse-all shows its inner nodes still closed.
    duploClique(0, 2);
    EXPECT_EQ(mostradas(), (QStringList{"Norte", "F", "M", "Sul"}));
}

TEST_F(GrelhaGruposTest, ClosingANodeByDoubleClickClosesItsInnerNodes)
{
    g->setGrupos(2);
    botao("bExpandirTodos")->click();
    // Closing Norte leaves Sul fully open. Reopening Norte shows its inner nodes closed, with no
    // data rows under them.
    duploClique(0, 2);
    EXPECT_EQ(mostradas(), (QStringList{"Norte", "Sul", "F", "Alentejana"}));
    duploClique(0, 2);
    EXPECT_EQ(mostradas(), (QStringList{"Norte", "F", "M", "Sul", "F", "Alentejana"}));
}

TEST_F(GrelhaGruposTest, ExpandAndCollapseByTheCurrentLevel)
{
    g->setGrupos(2);
    // With the current row on the heading, expand changes nothing visible: the 5 default rows
    // stay.
    g->FlexGrid()->setRow(0);
    botao("bExpandir")->click();
    EXPECT_EQ(mostradas().size(), 5);
    QTest::mouseClick(g->Grelha()->viewport(), Qt::LeftButton, {}, centro(1, 2));
    botao("bExpandir")->click();  // below level 1: the data rows show
    EXPECT_EQ(mostradas().size(), 8);
    botao("bRecolher")->click();  // level 1 closes
    EXPECT_EQ(mostradas(), (QStringList{"Norte", "F", "M", "Sul", "F"}));
    // Clicking a first-level node makes level 0 current, so collapse closes the whole tree down to
    // Norte and Sul.
    QTest::mouseClick(g->Grelha()->viewport(), Qt::LeftButton, {}, centro(0, 2));
    botao("bRecolher")->click();  // level 0 closes
    EXPECT_EQ(mostradas(), (QStringList{"Norte", "Sul"}));
}

TEST_F(GrelhaGruposTest, ARightButtonReleaseRaisesMouseClick)
{
    QList<QVariantList> cliques;
    QObject::connect(g, &GrelhaGrupos::MouseClick, [&](int b, int row, int col, int mrow, int mcol) {
        cliques.append({b, row, col, mrow, mcol});
    });
    // A right click on view row 1, column 2 reports button 2. The mouse row is 2 because the view
    // row lies one below the heading row of the FlexGrid.
    QTest::mouseClick(g->Grelha()->viewport(), Qt::RightButton, {}, centro(1, 2));
    ASSERT_EQ(cliques.size(), 1);
    EXPECT_EQ(cliques[0][0], 2);
    EXPECT_EQ(cliques[0][3], 2);
    EXPECT_EQ(cliques[0][4], 2);
}

// A heading dragged with the mouse onto the bar becomes the first level.
TEST_F(GrelhaGruposTest, DraggingAHeadingOntoTheBar)
{
    QHeaderView* cabecalho = g->Grelha()->horizontalHeader();
    const QPoint sexo(cabecalho->sectionViewportPosition(1) + 10, cabecalho->height() / 2);
    // Pressing a heading at once creates level button 1 with that column's text, and the drag
    // continues on that button.
    QTest::mousePress(cabecalho->viewport(), Qt::LeftButton, {}, sexo);
    BotaoGrupo* arrastado = g->botao(1);
    ASSERT_NE(arrastado, nullptr);
    EXPECT_EQ(arrastado->texto(), "Sexo");
    // This point is in the dragged button's coordinates; it lands above the grid's top, inside the
    // bar.
    const QPoint acima(10, sexo.y() - g->Grelha()->y() + 5);
    QTest::mouseMove(arrastado, acima);
    EXPECT_LT(arrastado->y(), g->Grelha()->y());
    QTest::mouseRelease(arrastado, Qt::LeftButton, {}, acima);
    QApplication::processEvents();
    EXPECT_EQ(g->Grupos(), 1);
    // The dropped column moves to index 0, and only its values, F and M, label the nodes.
    EXPECT_EQ(g->FlexGrid()->ColKey(0), "Sexo");
    EXPECT_EQ(g->botao(1)->texto(), "Sexo");
    EXPECT_EQ(mostradas(), (QStringList{"F", "M"}));
}

TEST_F(GrelhaGruposTest, AHeadingPressedAndReleasedInPlaceOnlyRegroups)
{
    g->setGrupos(1);
    // Outline(-1) is called so that the later count shows whether the regroup closed the nodes
    // again.
    g->FlexGrid()->Outline(-1);
    QHeaderView* cabecalho = g->Grelha()->horizontalHeader();
    const QPoint raca(cabecalho->sectionViewportPosition(2) + 5, cabecalho->height() / 2);
    QTest::mousePress(cabecalho->viewport(), Qt::LeftButton, {}, raca);
    // Released where it was pressed, the column keeps its index 2 and the level count stays 1.
    QTest::mouseRelease(g->botao(2), Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_EQ(g->FlexGrid()->ColKey(2), "Raca");
    EXPECT_EQ(g->Grupos(), 1);
    EXPECT_EQ(mostradas().size(), 2);  // regrouped: the innermost closed again
}

TEST_F(GrelhaGruposTest, ALevelButtonDraggedBackOntoTheGrid)
{
    g->setGrupos(2);
    BotaoGrupo* origem = g->botao(1);
    QTest::mousePress(origem, Qt::LeftButton, {}, QPoint(5, 5));
    // This point is 200 pixels below the grid's top, in the pressed button's coordinates.
    const QPoint abaixo(5, g->Grelha()->y() + 200 - origem->y());
    QTest::mouseMove(origem, abaixo);
    QTest::mouseRelease(origem, Qt::LeftButton, {}, abaixo);
    QApplication::processEvents();
    // Dropping level 1 on the grid removes that level, and Sexo becomes the key column 0. The
    // column at index 1 is then not hidden.
    EXPECT_EQ(g->Grupos(), 1);
    EXPECT_EQ(g->FlexGrid()->ColKey(0), "Sexo");
    EXPECT_FALSE(g->FlexGrid()->ColHidden(1));
}

}  // namespace
