/*
 * Exercises FlexGrid, a table model whose fixed heading rows sit above the data rows, so grid row
 * r is model row r - FixedRows(). The tests cover autosized widths in twips (measured text width
 * times 15, plus 120 and any extra asked), key lookup, growing and shrinking, typed sorting,
 * check-box flags, per-cell and per-block looks, Reagrupar's node rows and their folding, and
 * Subtotal's sum rows. Each fixture fills five keyed columns with a caption row and several data
 * rows. It also keeps a QAbstractItemModelTester on the grid, so every change is checked against
 * the model rules.
 */
#include "controls/grid/FlexGrid.h"

#include "controls/grid/ModeloVisivel.h"
#include "controls/grid/Papeis.h"
#include "controls/grid/PrintableGrid.h"
#include "core/DateText.h"
#include "core/FormatoNumero.h"
#include "tests/support/NumerosTeste.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QElapsedTimer>
#include <QPixmap>
#include <QSignalSpy>
#include <QTableView>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Entries of a book: origin, sex, breed, destination, weight.
class FlexGridTest : public ::testing::Test {
protected:
    // The C locale makes numbers show with a point, as "10.5" and "2.25" in the expected rows. The
    // locale is process-wide, so each fixture sets it afresh. Row 0 holds the captions, with Raça
    // accented while its key is Raca. Rows 1 to 5 hold the data, with RowData 101 to 105.
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        g.setCols(5);
        const char* chaves[] = {"Origem", "Sexo", "Raca", "Destino", "Peso"};
        const char* titulos[] = {"Origem", "Sexo", "Raça", "Destino", "Peso"};
        for (int c = 0; c < 5; ++c) {
            g.setColKey(c, chaves[c]);
            g.setTextMatrix(0, c, titulos[c]);
        }
        g.AddItem({"Norte", "M", "Mertolenga", "Sul", 10.5}, 101);
        g.AddItem({"Norte", "F", "Alentejana", "Sul", 2.25}, 102);
        // An empty Origem and a padded "  Centro " are kept as they are. In node rows the empty
        // one reads "<indefinido>", and the spaces survive sorting and grouping.
        g.AddItem({"", "F", "Alentejana", "Este", 7}, 103);
        g.AddItem({"Norte", "F", "Mertolenga", "Este", 9}, 104);
        g.AddItem({"  Centro ", "M", "Alentejana", "Sul", 100}, 105);
    }

    // Every row as the printout reads it: "N<level>:" for a node row, then
    // the shown cells of the visible columns joined by "|".
    QStringList linhas() const
    {
        QStringList out;
        for (int r = 1; r < g.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < g.Cols(); ++c) {
                // Hidden columns are skipped, so once a regroup hides its level columns, the
                // strings hold only the cells left on show.
                if (!g.ColHidden(c))
                    cells << g.TextMatrix(r, c);
            }
            out << (g.IsSubtotal(r) ? QString("N%1:").arg(g.RowOutlineLevel(r)) : QString()) + cells.join('|');
        }
        return out;
    }

    QStringList visiveis() const
    {
        QStringList out;
        const QStringList todas = linhas();
        // Visiveis() gives grid row numbers counted from 1, while linhas() puts row 1 at index 0,
        // hence r - 1.
        for (int r : g.Visiveis())
            out << todas[r - 1];
        return out;
    }

    FlexGrid g;
    // Declared after g, so it is built on a finished grid and destroyed before it.
    QAbstractItemModelTester tester{&g, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// Fifty repeated rows and one long Sexo text: the width must come from the longest text, not from
// the most frequent one.
TEST_F(FlexGridTest, EachColumnTakesItsWidestTextHoweverOftenTextsRepeat)
{
    g.setFonte(QFont(QStringLiteral("Liberation Sans"), 9));
    for (int i = 0; i < 50; ++i)
        g.AddItem({"Norte", "M", "Mertolenga", "", 1.5});
    g.AddItem({"Norte", "MMMMMMMMMMMM", "Mertolenga", "", 1.5});
    // The format is set after the rows are in, and the shown text follows it.
    g.setColFormat(4, "0.000");  // measured as shown: "1.500"
    // Columns 0 to 4 are each widened by the third argument on top of the 120 every width gets.
    // For Sexo, the width is the long text's advance plus 220.
    g.AutoSize(0, 4, 100);
    for (int c = 0; c < 5; ++c) {
        int maior = 0;
        for (int r = 0; r < g.Rows(); ++r)
            maior = std::max(maior, g.LarguraTexto(g.TextMatrix(r, c)));
        EXPECT_EQ(g.ColWidth(c), maior + 120 + 100) << c;
    }
    EXPECT_GT(g.ColWidth(1), g.LarguraTexto("Sexo") + 220);  // the one long text counts
    EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 4), "1.500");
}

// Widths are kept between fills by font: each font, and each grid filled
// again, must still get the widths its own texts take in it, dates as they
// show (not as stored) included.
TEST_F(FlexGridTest, WidthsKeptBetweenFillsAreThoseOfEachFontAndOfTheTextsShown)
{
    // Four dates go into a date column, one of them invalid and one repeated. The last font equals
    // the first, so widths kept from an earlier font must not carry over to the next.
    g.setColDataType(3, grid::TipoData);
    const QList<QVariant> dias = {QDate(2024, 12, 28), QDate(2024, 1, 1), QDate(), QDate(2024, 12, 28)};
    for (int i = 0; i < dias.size(); ++i)
        g.setTextMatrix(1 + i, 3, dias[i]);
    g.setColFormat(4, "0.000");
    QFont negrito(QStringLiteral("Liberation Sans"), 12);
    negrito.setBold(true);
    const QList<QFont> fontes = {QFont(QStringLiteral("Liberation Sans"), 9), negrito,
                                 QFont(QStringLiteral("Liberation Mono"), 10),
                                 QFont(QStringLiteral("Liberation Sans"), 9)};
    for (const QFont& fonte : fontes) {
        g.setFonte(fonte);
        // There is no extra argument here, so each width is the widest shown text's advance times
        // 15, plus 120.
        g.AutoSize(0, 4);
        const QFontMetrics medida(fonte);
        for (int c = 0; c < g.Cols(); ++c) {
            int maior = 0;
            for (int r = 0; r < g.Rows(); ++r)
                maior = std::max(maior, medida.horizontalAdvance(g.TextMatrix(r, c)) * 15);
            EXPECT_EQ(g.ColWidth(c), maior + 120) << fonte.toString().toStdString() << " column " << c;
        }
        EXPECT_EQ(g.LarguraTexto("Mertolenga"), medida.horizontalAdvance("Mertolenga") * 15);
    }
    // The cell shows the date in a display form rather than ISO, so measuring the stored values
    // would give other widths.
    EXPECT_NE(g.TextMatrix(1, 3), QDate(2024, 12, 28).toString(Qt::ISODate));  // measured as shown
}

// A day's width is kept too, by font and by the short date's form: a
// workstation writing its dates another way gets the widths of the dates as
// it shows them.
TEST_F(FlexGridTest, DayWidthsKeptBetweenFillsFollowTheShortDateForm)
{
    // QLocale's default is process-wide. It is saved here and put back at the end, so later tests
    // keep the fixture's C locale.
    const QLocale antes;
    g.setFonte(QFont(QStringLiteral("Liberation Sans"), 9));
    g.setColDataType(3, grid::TipoData);
    g.setTextMatrix(1, 3, QDate(2024, 1, 1));
    g.setTextMatrix(2, 3, QDate(2024, 1, 2));
    const QFontMetrics medida(g.Fonte());
    // pt_PT comes twice, so the last pass sees widths kept from en_US and ar_EG and must still
    // give pt_PT's own.
    for (const char* local : {"pt_PT", "en_US", "ar_EG", "pt_PT"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(local)));
        g.AutoSize(3, 3);
        int maior = 0;
        for (int r = 0; r < g.Rows(); ++r)
            maior = std::max(maior, medida.horizontalAdvance(g.TextMatrix(r, 3)));
        EXPECT_EQ(g.ColWidth(3), maior * 15 + 120) << local << " " << g.TextMatrix(1, 3).toStdString();
    }
    QLocale::setDefault(antes);
}

TEST_F(FlexGridTest, AColumnIsFoundByItsWholeKeyInAnyCase)
{
    // "raca" matches the key Raca, not the caption Raça. A prefix, a longer word and the empty
    // string match nothing.
    const std::pair<const char*, int> casos[] = {
        {"Origem", 0}, {"origem", 0}, {"PESO", 4}, {"raca", 2}, {"Pes", -1}, {"Pesos", -1}, {"", -1},
    };
    for (const auto& [chave, coluna] : casos)
        EXPECT_EQ(g.ColIndex(chave), coluna) << chave;
}

TEST_F(FlexGridTest, GrowingKeepsTheRowsAndGivesTheNewOnesEveryColumn)
{
    g.setCellData(2, 3, 7);
    // Rows() counts the heading row: 1 + 5 data rows, plus 3, gives 9.
    g.setRows(g.Rows() + 3);
    ASSERT_EQ(g.Rows(), 9);
    EXPECT_EQ(g.TextMatrix(2, 2), "Alentejana");
    EXPECT_EQ(g.CellData(2, 3), 7);
    EXPECT_EQ(g.RowData(5), 105);
    for (int c = 0; c < g.Cols(); ++c)
        EXPECT_EQ(g.TextMatrix(8, c), "") << c;
    g.setTextMatrix(8, 4, 3.25);
    EXPECT_EQ(g.Valor(8, 4), 3.25);
    // Growing one row at a time to 40 must keep the earlier values and give each new row all its
    // columns.
    for (int r = g.Rows(); r < 40; ++r)
        g.setRows(r + 1);
    EXPECT_EQ(g.Valor(8, 4), 3.25);
    g.setTextMatrix(39, 4, 1);
    EXPECT_EQ(g.TextMatrix(39, 4), "1");
    // Shrinking to 3 keeps the heading and the first two data rows. rowCount(), the model's count,
    // leaves the heading out.
    g.setRows(3);
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.TextMatrix(2, 2), "Alentejana");
    // A column is added before rows are added again, and the new cells of both read empty.
    g.setCols(6);
    g.setRows(4);
    EXPECT_EQ(g.TextMatrix(3, 5), "");
    EXPECT_EQ(g.TextMatrix(1, 0), "Norte");
}

// Rows added one at a time while a view shows the grid, after the last node
// row left open, folded or showing totals only: the new rows take the
// outline's state at the end of the grid, and each addition costs the same
// however many rows there are. (The other tests' model checker walks every
// row at each change, so this grid goes without it.)
class FlexGridCrescerTest : public ::testing::TestWithParam<FlexGrid::EstadoNo> {};

// Three rows grouped on column 0 give Norte's node row 1 with rows 2 and 3, and Sul's node row 4
// with row 5. Each label sits in column 1, the first column left showing.
TEST_P(FlexGridCrescerTest, GrowingARowAtATimeStaysLinear)
{
    FlexGrid g;
    QTableView vista;
    vista.setModel(&g);
    g.setCols(2);
    for (const char* origem : {"Sul", "Norte", "Norte"})
        g.AddItem({origem, 1});
    g.Reagrupar(1, {}, FlexGrid::Soma);
    g.Outline(-1);
    ASSERT_EQ(g.TextMatrix(4, 1), "Sul");
    g.setIsCollapsed(4, GetParam());
    // These are the rows on show before growing, which a folded or totals-only Sul node must keep
    // as they are.
    const size_t antes = g.Visiveis().size();
    constexpr int alvo = 100'000;
    QElapsedTimer relogio;
    relogio.start();
    // Each pass adds one row under the Sul node. With 100,000 rows, a cost that grows with the row
    // count would show up in the timer.
    for (int r = g.Rows(); r < alvo; ++r) {
        g.setRows(r + 1);
        // Far beyond a linear growth's time, even in a debug build.
        if (r % 1000 == 0)
            ASSERT_LT(relogio.elapsed(), 5000) << "at " << r << " rows";
    }
    ASSERT_EQ(g.Rows(), alvo);
    const bool abertas = GetParam() == FlexGrid::Expandido;
    // Open, every row from 1 to 99,999 shows. Folded or totals only, the new rows join Sul's
    // hidden ones.
    EXPECT_EQ(g.Visiveis().size(), abertas ? size_t(alvo - 1) : antes);
    EXPECT_EQ(g.RowHidden(alvo - 1), !abertas);
    // The view asks the model, whose count leaves out the heading row.
    EXPECT_EQ(vista.model()->rowCount(), alvo - 1);
    // The same as the outline worked out afresh.
    const std::vector<int> visiveis = g.Visiveis();
    // Turning drawing off and on works the outline out again, so the equality checks the list that
    // was kept up row by row.
    g.setRedraw(false);
    g.setRedraw(true);
    EXPECT_EQ(g.Visiveis(), visiveis);
}

INSTANTIATE_TEST_SUITE_P(Estados, FlexGridCrescerTest,
                         ::testing::Values(FlexGrid::Expandido, FlexGrid::Recolhido, FlexGrid::SoTotais));

// With zero levels, rows are sorted on all columns from left to right: "" before "  Centro "
// before "Norte". No node rows are made, so the weight list has nothing to fill.
TEST_F(FlexGridTest, WithoutLevelsTheRowsAreOnlySortedOnEveryColumn)
{
    g.Reagrupar(0, "#Peso|0", FlexGrid::Soma);
    EXPECT_EQ(linhas(), (QStringList{"|F|Alentejana|Este|7", "  Centro |M|Alentejana|Sul|100",
                                     "Norte|F|Alentejana|Sul|2.25", "Norte|F|Mertolenga|Este|9",
                                     "Norte|M|Mertolenga|Sul|10.5"}));
    // RowData moves with its row: 103 belonged to the row with the empty Origem.
    EXPECT_EQ(g.RowData(1).toInt(), 103);
}

TEST_F(FlexGridTest, NumbersSortAsNumbersAndDatesAsDates)
{
    FlexGrid n;
    n.setCols(2);
    n.setColDataType(1, grid::TipoData);
    // Column 0 holds numbers as text plus one word, and column 1 holds dates written in three
    // forms.
    n.AddItem({"10", QDate(2021, 3, 28)});
    n.AddItem({"9", "01/04/2020"});
    n.AddItem({"abc", "2019-12-31"});
    n.Reagrupar(0, {}, FlexGrid::Soma);
    // 9 before 10 shows a numeric comparison, where text order would put "10" first. "abc" is not
    // a number and goes after.
    EXPECT_EQ(n.TextMatrix(1, 0), "9");
    EXPECT_EQ(n.TextMatrix(2, 0), "10");
    EXPECT_EQ(n.TextMatrix(3, 0), "abc");
    // With the date column moved to 0 and the rows regrouped, 2019-12-31 (abc) comes before
    // 01/04/2020 (9), so the different written forms are compared as dates.
    n.setColPosition(1, 0);
    n.Reagrupar(0, {}, FlexGrid::Soma);
    EXPECT_EQ(n.TextMatrix(1, 1), "abc");
    EXPECT_EQ(n.TextMatrix(2, 1), "9");
}

TEST_F(FlexGridTest, ACheckBoxColumnIsTickedOnlyWhileEditable)
{
    // The cell of row 2 is ticked. In the model that is index(1, 1), since model row 0 is grid row
    // 1.
    g.setColDataType(1, grid::TipoBooleano);
    for (int r = 1; r < g.Rows(); ++r)
        g.setCellChecked(r, 1, r == 2);
    const QModelIndex marcada = g.index(1, 1);
    EXPECT_EQ(g.data(marcada, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(g.data(g.index(0, 1), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // A check-box cell carries only its state, no display text, and other columns carry no state
    // at all.
    EXPECT_FALSE(g.data(marcada, Qt::DisplayRole).isValid());
    EXPECT_FALSE(g.data(g.index(0, 0), Qt::CheckStateRole).isValid());  // not a check-box column
    // The box can be clicked only after setEditable(true). A check-box cell never becomes
    // text-editable, while a text cell then does.
    EXPECT_FALSE(g.flags(marcada) & Qt::ItemIsUserCheckable);
    g.setEditable(true);
    EXPECT_TRUE(g.flags(marcada) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(g.flags(marcada) & Qt::ItemIsEditable);
    EXPECT_TRUE(g.flags(g.index(0, 0)) & Qt::ItemIsEditable);
    // Unticking through the model is accepted, and CellChecked sees it on grid row 2.
    EXPECT_TRUE(g.setData(marcada, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(g.CellChecked(2, 1));
    // Texts are not set through the model.
    EXPECT_FALSE(g.setData(g.index(0, 0), "Sul"));
    EXPECT_EQ(g.TextMatrix(1, 0), "Norte");
}

// Date-and-time values in a date column sort on the whole moment, so 08:30 comes before 09:00 on
// the same day. They show in the general date form.
TEST_F(FlexGridTest, MomentsShowAsGeneralDatesAndSortWithTheirTime)
{
    FlexGrid n;
    n.setCols(1);
    n.setColDataType(0, grid::TipoData);
    n.AddItem({QDateTime(QDate(2024, 3, 1), QTime(9, 0))});
    n.AddItem({QDateTime(QDate(2024, 3, 1), QTime(8, 30))});
    n.AddItem({QDateTime(QDate(2023, 12, 31), QTime(23, 0))});
    n.Sort(0, true);
    EXPECT_EQ(n.Valor(1, 0).toDateTime().date(), QDate(2023, 12, 31));
    EXPECT_EQ(n.Valor(2, 0).toDateTime().time(), QTime(8, 30));
    EXPECT_EQ(n.TextMatrix(3, 0), DateText::generalDate(QDateTime(QDate(2024, 3, 1), QTime(9, 0))));
}

TEST_F(FlexGridTest, EachHeadingCaptionKeepsItsOwnColour)
{
    // With two fixed rows, headerData with PapelCoresCabecalhos gives one colour per heading row,
    // and an invalid QColor where none was given.
    g.setFixedRows(2);
    g.setHeadingForeColors([](int r, int c) { return r == 1 && c == 2 ? QColor(Qt::blue) : QColor(); });
    const QVariantList cores = g.headerData(2, Qt::Horizontal, grid::PapelCoresCabecalhos).toList();
    ASSERT_EQ(cores.size(), 2);
    EXPECT_FALSE(cores[0].value<QColor>().isValid());
    EXPECT_EQ(cores[1].value<QColor>(), QColor(Qt::blue));
    EXPECT_EQ(g.HeadingForeColor(1, 2), QColor(Qt::blue));
    EXPECT_FALSE(g.HeadingForeColor(1, 1).isValid());
}

TEST_F(FlexGridTest, OneLevelCountsInEveryNamedColumn)
{
    // One level on Origem, counting: column 0 is hidden, and each node row puts its label in the
    // first shown column, Sexo, which therefore shows no count. Raca and Destino get the group's
    // count, and Peso, left out of the list, stays empty.
    g.Reagrupar(1, "#Origem|0#Sexo|0#Raca|0#Destino|0", FlexGrid::Contagem);
    EXPECT_TRUE(g.ColHidden(0));
    // Only the node rows are on show, in the groups' sorted order. With a single level, that level
    // is also the innermost, which starts closed.
    EXPECT_EQ(visiveis(), (QStringList{"N0:<indefinido>|1|1|", "N0:  Centro |1|1|", "N0:Norte|3|3|"}));
    // linhas()[5] is grid row 6, the first data row of Norte after its node row 5; F sorts before
    // M.
    EXPECT_EQ(linhas()[5], "F|Alentejana|Sul|2.25");
}

// A Reagrupar column list, the aggregate to apply, and the Norte node row expected with the level
// on Origem.
struct Totais {
    const char* lista;
    FlexGrid::Agregado agregado;
    const char* noNorte;
};

class FlexGridTotaisTest : public FlexGridTest, public ::testing::WithParamInterface<Totais> {};

// Node row of "Norte" with the level on Origem: label, Sexo, Raca, Destino, Peso.
TEST_P(FlexGridTotaisTest, TheNodeRowOfAGroup)
{
    g.Reagrupar(1, QString::fromUtf8(GetParam().lista), GetParam().agregado);
    EXPECT_EQ(visiveis().last(), QString::fromUtf8(GetParam().noNorte));
}

// Norte's weights give 10.5 + 2.25 + 9 = 21.75. "0.000" shows 21.750, "0.0" rounds to 21.8, and no
// format shows a sum as 21.75. A count shows 3 only with a format. A third field, a missing
// leading #, an empty entry and an unknown key do not stop the list. An empty list gives no
// totals.
INSTANTIATE_TEST_SUITE_P(
    Casos, FlexGridTotaisTest,
    ::testing::Values(Totais{"", FlexGrid::Soma, "N0:Norte|||"},
                      Totais{"#Peso|0.000#", FlexGrid::Soma, "N0:Norte|||21.750"},
                      Totais{"Peso|0.0", FlexGrid::Soma, "N0:Norte|||21.8"},
                      Totais{"#Peso", FlexGrid::Soma, "N0:Norte|||21.75"},
                      Totais{"#Peso", FlexGrid::Contagem, "N0:Norte|||"},
                      Totais{"#Peso|0|x", FlexGrid::Contagem, "N0:Norte|||3"},
                      Totais{"##Nada|0#Peso|0", FlexGrid::Contagem, "N0:Norte|||3"}));

TEST_F(FlexGridTest, TheAggregatesWaitForTheNextRegroup)
{
    // An empty list leaves even a counting regroup with blank node cells.
    g.Reagrupar(1, "", FlexGrid::Contagem);
    EXPECT_EQ(visiveis().last(), "N0:Norte|||");
}

TEST_F(FlexGridTest, TwoLevelsOpenTheFirstAndCloseTheInnermost)
{
    // Two levels hide Origem and Sexo. Level-0 nodes are open and level-1 nodes closed, so node
    // rows of both levels show and no data row does.
    g.Reagrupar(2, "#Peso|0", FlexGrid::Contagem);
    EXPECT_EQ(visiveis(), (QStringList{"N0:<indefinido>||1", "N1:F||1", "N0:  Centro ||1", "N1:M||1", "N0:Norte||3",
                                       "N1:F||2", "N1:M||1"}));
    // The rows are: 1 <indefinido>, 2 its F, 3 data; 4 Centro, 5 its M, 6 data; 7 Norte, 8 F, 9
    // and 10 data, 11 M, 12 data. Rows() is 13.
    const int norte = 7;
    ASSERT_EQ(linhas()[norte - 1], "N0:Norte||3");
    EXPECT_EQ(g.GetNodeRow(norte, FlexGrid::PrimeiroFilho), norte + 1);
    // UltimoFilho is the last row of the group, here data row 12 rather than the inner node at 11.
    // A data row has no first child, so it gives -1.
    EXPECT_EQ(g.GetNodeRow(norte, FlexGrid::UltimoFilho), g.Rows() - 1);
    EXPECT_EQ(g.GetNodeRow(g.Rows() - 1, FlexGrid::PrimeiroFilho), -1);

    g.Outline(-1);
    EXPECT_EQ(g.Visiveis().size(), size_t(g.Rows() - 1));
    // Closing a node leaves the nodes inside it as they were.
    g.setIsCollapsed(norte + 1, FlexGrid::Recolhido);
    g.setIsCollapsed(norte, FlexGrid::Recolhido);
    EXPECT_EQ(visiveis().mid(6), (QStringList{"N0:Norte||3"}));
    g.setIsCollapsed(norte, FlexGrid::Expandido);
    EXPECT_EQ(visiveis().mid(6), (QStringList{"N0:Norte||3", "N1:F||2", "N1:M||1", "Mertolenga|Sul|10.5"}));
    // RecolherNo closes the inner nodes too (the grouping grid's rule).
    g.Outline(-1);
    // With everything open, RecolherNo folds 7 and its inner nodes 8 and 11, so opening 7 alone
    // shows them folded.
    g.RecolherNo(norte);
    g.setIsCollapsed(norte, FlexGrid::Expandido);
    EXPECT_EQ(visiveis().mid(6), (QStringList{"N0:Norte||3", "N1:F||2", "N1:M||1"}));
    // Totals only: the inner nodes show, the data rows do not.
    g.Outline(-1);
    // IsCollapsed reports SoTotais as it was set, while the rows on show match a node opened over
    // folded inner nodes.
    g.setIsCollapsed(norte, FlexGrid::SoTotais);
    EXPECT_EQ(g.IsCollapsed(norte), FlexGrid::SoTotais);
    EXPECT_EQ(visiveis().mid(6), (QStringList{"N0:Norte||3", "N1:F||2", "N1:M||1"}));
}

TEST_F(FlexGridTest, SortingAGroupedGridKeepsItsNodeRows)
{
    // Sorting descending on Peso keeps the node rows in place and sorts data rows only within
    // their group: Norte's come out as 10.5, 9, 2.25. The level count is unchanged.
    g.Reagrupar(1, "#Peso|0", FlexGrid::Contagem);
    g.Outline(-1);
    g.Sort(4, false);
    EXPECT_EQ(linhas(), (QStringList{"N0:<indefinido>|||1", "F|Alentejana|Este|7", "N0:  Centro |||1",
                                     "M|Alentejana|Sul|100", "N0:Norte|||3", "M|Mertolenga|Sul|10.5",
                                     "F|Mertolenga|Este|9", "F|Alentejana|Sul|2.25"}));
    EXPECT_EQ(g.Niveis(), 1);
}

TEST_F(FlexGridTest, ThePrintoutReadsTheRowsAsShown)
{
    // Width, alignment and date type are set before the regroup, and the PrintableGrid view must
    // report them as set.
    g.setColAlignment(4, grid::AlinhaDireita);
    g.setColWidth(4, 900);
    g.setColDataType(3, grid::TipoData);
    g.Reagrupar(2, "#Peso|0", FlexGrid::Contagem);
    const grid::PrintableGrid& p = g;
    EXPECT_EQ(p.fixedRows(), 1);
    // 1 heading, 5 data rows, 3 level-0 node rows and 4 level-1 node rows.
    EXPECT_EQ(p.rows(), 1 + 5 + 3 + 4);
    EXPECT_EQ(p.columns(), 5);
    EXPECT_TRUE(p.columnHidden(0));
    EXPECT_TRUE(p.columnHidden(1));
    EXPECT_FALSE(p.columnHidden(2));
    EXPECT_EQ(p.columnKey(4), "Peso");
    EXPECT_EQ(p.columnIndex("peso"), 4);
    EXPECT_EQ(p.columnIndex("Nada"), -1);
    EXPECT_EQ(p.columnAlignment(4), grid::AlinhaDireita);
    EXPECT_EQ(p.columnAlignment(2), grid::AlinhaGeral);
    EXPECT_EQ(p.columnWidthTwips(4), 900);
    EXPECT_EQ(p.columnDataType(3), grid::TipoData);
    EXPECT_EQ(p.text(0, 2), "Raça");
    EXPECT_TRUE(p.rowIsSubtotal(1));
    EXPECT_EQ(p.rowOutlineLevel(1), 0);
    EXPECT_EQ(p.text(1, 2), "<indefinido>");
    EXPECT_TRUE(p.rowIsSubtotal(2));
    EXPECT_EQ(p.rowOutlineLevel(2), 1);
    EXPECT_EQ(p.text(2, 2), "F");
    EXPECT_FALSE(p.rowIsSubtotal(3));
    // Row 3 is a data row under the folded node row 2, so it is hidden. PrintableGrid numbers rows
    // as the grid does, with the heading at 0.
    EXPECT_TRUE(p.rowHidden(3));
    EXPECT_FALSE(p.rowHidden(2));
    // AlinhaGeral on a text cell resolves to left, vertically centred.
    EXPECT_EQ(g.alinhamento(2, 2), Qt::AlignLeft | Qt::AlignVCenter);
}

TEST_F(FlexGridTest, LevelsOutsideTheColumnsAreClamped)
{
    // Levels are held to 0..Cols()-1, so 9 becomes 4 and the last column, Peso, still shows. A
    // negative level count becomes 0. An empty grid given a list of empty entries also stays at 0.
    g.Reagrupar(9, {}, FlexGrid::Soma);
    EXPECT_EQ(g.Niveis(), 4);
    EXPECT_FALSE(g.ColHidden(4));
    g.Reagrupar(-2, {}, FlexGrid::Soma);
    EXPECT_EQ(g.Niveis(), 0);
    FlexGrid vazia;
    vazia.Reagrupar(1, "##", FlexGrid::Contagem);
    EXPECT_EQ(vazia.Niveis(), 0);
}

TEST_F(FlexGridTest, AColumnTheHostHidShowsAgainAtTheRegroup)
{
    // A column hidden before the regroup comes back; only the level column 0 stays hidden.
    g.setColHidden(3, true);
    g.Reagrupar(1, {}, FlexGrid::Soma);
    EXPECT_FALSE(g.ColHidden(3));
}

TEST_F(FlexGridTest, MovingAColumnTakesItsCellsAlong)
{
    // Column 3 moves to the front and columns 0 to 2 shift right one place, keys and cells alike.
    g.setColPosition(3, 0);
    EXPECT_EQ(g.ColKey(0), "Destino");
    EXPECT_EQ(g.ColKey(1), "Origem");
    EXPECT_EQ(g.TextMatrix(1, 0), "Sul");
    EXPECT_EQ(g.TextMatrix(1, 1), "Norte");
}

// Cells styled out of column order, sharing looks, one of them changed
// afterwards: each keeps its own, in the accessors, the model and a move.
TEST_F(FlexGridTest, EachCellKeepsItsOwnLookWhenCellsShareOne)
{
    QPixmap marca(4, 4);
    marca.fill(Qt::red);
    // Cells 4, 0 and 2 of row 1 turn green out of order. Cell 2 is then turned red, and the other
    // two must stay green.
    for (int c : {4, 0, 2})
        g.setCellBackColor(1, c, Qt::green);
    for (int c = 1; c < 5; ++c)
        g.setCellForeColor(2, c, Qt::blue);
    g.setCellBackColor(1, 2, Qt::red);
    g.setCellFontBold(2, 3, true);
    g.setCellPicture(3, 1, marca);
    // A null picture sets none, and the alignment then reads AlinhaEsquerda.
    g.setCellPicture(3, 2, QPixmap());
    g.setCellPictureAlignment(3, 1, grid::AlinhaCentro);

    const struct {
        int row, col;
        QColor fundo, texto;
        bool negrito;
    } casos[] = {
        {1, 0, Qt::green, {}, false}, {1, 1, {}, {}, false},        {1, 2, Qt::red, {}, false},
        {1, 4, Qt::green, {}, false}, {2, 2, {}, Qt::blue, false}, {2, 3, {}, Qt::blue, true},
        {2, 0, {}, {}, false},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(testing::Message() << k.row << "," << k.col);
        EXPECT_EQ(g.CellBackColor(k.row, k.col), k.fundo);
        EXPECT_EQ(g.CellForeColor(k.row, k.col), k.texto);
        EXPECT_EQ(g.CellFontBold(k.row, k.col), k.negrito);
        // The model index of grid row r is r - 1.
        const QModelIndex i = g.index(k.row - 1, k.col);
        EXPECT_EQ(g.data(i, Qt::FontRole).value<QFont>().bold(), k.negrito);
        EXPECT_EQ(g.data(i, Qt::ForegroundRole).value<QColor>(), k.texto);
    }
    EXPECT_EQ(g.CellPicture(3, 1).cacheKey(), marca.cacheKey());
    EXPECT_EQ(g.CellPictureAlignment(3, 1), grid::AlinhaCentro);
    EXPECT_TRUE(g.CellPicture(3, 2).isNull());
    EXPECT_EQ(g.CellPictureAlignment(3, 2), grid::AlinhaEsquerda);

    // Column 2 moves to the front: its red cell reaches column 0, green column 0 becomes column 1
    // and plain column 1 becomes 2. Row 3's picture, once in column 1, now sits in column 2.
    g.setColPosition(2, 0);
    EXPECT_EQ(g.CellBackColor(1, 0), QColor(Qt::red));
    EXPECT_EQ(g.CellBackColor(1, 1), QColor(Qt::green));
    EXPECT_FALSE(g.CellBackColor(1, 2).isValid());
    EXPECT_EQ(g.CellPicture(3, 2).cacheKey(), marca.cacheKey());
}

// Blocks styled in one go over cells of several looks (bold, a picture,
// an earlier block), overlapping, running past the grid and onto the
// heading: every cell ends as the same changes made cell by cell leave it.
TEST_F(FlexGridTest, ABlockOfCellsEndsAsCellByCellChangesLeaveIt)
{
    // A second grid holds the same data rows and takes each block's change one cell at a time, as
    // the reference.
    FlexGrid celulas;
    celulas.setCols(g.Cols());
    for (int r = 1; r < g.Rows(); ++r) {
        QVariantList valores;
        for (int c = 0; c < g.Cols(); ++c)
            valores << g.Valor(r, c);
        celulas.AddItem(valores);
    }
    QPixmap marca(4, 4);
    marca.fill(Qt::red);
    // Both grids start with the same bold, picture and blue-text cells, so the blocks meet cells
    // of several looks.
    for (FlexGrid* grelha : {&g, &celulas}) {
        grelha->setCellFontBold(2, 1, true);
        grelha->setCellPicture(3, 2, marca);
        grelha->setCellForeColor(4, 4, Qt::blue);
    }
    enum Mudanca { Fundo, Texto, Riscado };
    const struct {
        Mudanca mudanca;
        int row1, col1, row2, col2;
        QColor cor;
        bool riscado;
    } blocos[] = {
        {Fundo, 1, 0, 5, 4, Qt::yellow, false},  // every data cell
        {Texto, 2, 1, 4, 3, Qt::darkGreen, false},  // cells of four looks inside
        {Riscado, 3, 2, 9, 9, {}, true},  // past the last row and column
        {Fundo, 0, 3, 2, 3, Qt::cyan, false},  // onto the heading
        {Riscado, 4, 3, 4, 3, {}, false},  // one cell back
        {Texto, 5, 4, 1, 0, Qt::red, false},  // reversed: nothing
        {Fundo, -3, -2, 1, 1, {}, false},  // from outside, back to no colour
    };
    for (const auto& b : blocos) {
        switch (b.mudanca) {
        case Fundo:
            g.setCellsBackColor(b.row1, b.col1, b.row2, b.col2, b.cor);
            break;
        case Texto:
            g.setCellsForeColor(b.row1, b.col1, b.row2, b.col2, b.cor);
            break;
        case Riscado:
            g.setCellsFontStrikethru(b.row1, b.col1, b.row2, b.col2, b.riscado);
            break;
        }
        // The reference walks the same rectangle without clamping. A reversed block runs no loop,
        // and cells before or past the grid go to the cell setters as they stand.
        for (int r = b.row1; r <= b.row2; ++r) {
            for (int c = b.col1; c <= b.col2; ++c) {
                if (b.mudanca == Fundo)
                    celulas.setCellBackColor(r, c, b.cor);
                else if (b.mudanca == Texto)
                    celulas.setCellForeColor(r, c, b.cor);
                else
                    celulas.setCellFontStrikethru(r, c, b.riscado);
            }
        }
    }
    for (int r = 0; r < g.Rows(); ++r) {
        for (int c = 0; c < g.Cols(); ++c) {
            SCOPED_TRACE(testing::Message() << r << "," << c);
            EXPECT_EQ(g.CellBackColor(r, c), celulas.CellBackColor(r, c));
            EXPECT_EQ(g.CellForeColor(r, c), celulas.CellForeColor(r, c));
            EXPECT_EQ(g.CellFontBold(r, c), celulas.CellFontBold(r, c));
            EXPECT_EQ(g.CellFontStrikethru(r, c), celulas.CellFontStrikethru(r, c));
            EXPECT_EQ(g.CellPicture(r, c).cacheKey(), celulas.CellPicture(r, c).cacheKey());
        }
    }
    // Spot checks, lest both grids be wrong alike.
    EXPECT_EQ(g.CellBackColor(5, 4), QColor(Qt::yellow));
    // (1, 1) turned yellow from the first block and lost its colour to the last one, which sets an
    // invalid colour starting outside the grid.
    EXPECT_FALSE(g.CellBackColor(1, 1).isValid());
    // Row 2, column 3 was yellow first, then cyan.
    EXPECT_EQ(g.CellBackColor(2, 3), QColor(Qt::cyan));
    EXPECT_TRUE(g.CellFontBold(2, 1));
    EXPECT_EQ(g.CellForeColor(2, 1), QColor(Qt::darkGreen));
    EXPECT_EQ(g.CellPicture(3, 2).cacheKey(), marca.cacheKey());
    // (5, 4) lies inside the strikethrough block that ran past the grid. (4, 3) was struck and
    // then cleared by the one-cell block.
    EXPECT_TRUE(g.CellFontStrikethru(5, 4));
    EXPECT_FALSE(g.CellFontStrikethru(4, 3));
    // (4, 4) is outside the dark green block, and the reversed red block changes nothing, so its
    // blue stays.
    EXPECT_EQ(g.CellForeColor(4, 4), QColor(Qt::blue));
    // The cyan block covered the heading cell (0, 3), yet that cell stays uncoloured and keeps its
    // caption.
    EXPECT_TRUE(g.TextMatrix(0, 3) == "Destino" && !g.CellBackColor(0, 3).isValid());
}

// A cell's hidden value and its look are kept apart: setting one leaves
// the other, and both follow their column when it moves.
TEST_F(FlexGridTest, ACellsDataAndLookAreKeptApartAndFollowTheirColumn)
{
    // Hidden values and a yellow block cover rows 1 to 5, columns 1 to 3. Column 3 then moves to
    // 0, so old columns 0, 1 and 2 become 1, 2 and 3.
    g.setCellData(2, 3, "guardado");
    g.setCellsBackColor(1, 1, 5, 3, Qt::yellow);
    g.setCellData(2, 1, 7);
    // Neither this call nor the heading-cell call below leaves a value; both cases expect no data.
    g.setCellData(2, 9, 1);  // no such column
    g.setCellData(0, 1, 1);  // the heading
    g.setColPosition(3, 0);
    const struct {
        int row, col;
        QVariant dado;
        QColor fundo;
    } casos[] = {
        {2, 0, "guardado", Qt::yellow}, {2, 2, 7, Qt::yellow}, {2, 1, {}, {}},
        {2, 3, {}, Qt::yellow},         {3, 0, {}, Qt::yellow}, {0, 2, {}, {}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(testing::Message() << k.row << "," << k.col);
        EXPECT_EQ(g.CellData(k.row, k.col), k.dado);
        EXPECT_EQ(g.CellBackColor(k.row, k.col), k.fundo);
    }
}

// A view hears of a styled block once, for the data cells it covers and
// the look that changed; of nothing while drawing is off or the block is
// empty.
TEST_F(FlexGridTest, AStyledBlockIsAnnouncedOnce)
{
    // The model has no heading row, so grid rows 2..4 are announced as model rows 1..3. A block
    // from 0,-1 to 99,99 is clamped to model rows and columns 0..4. A block drawn with redraw off,
    // a reversed block and a block below the last data row announce nothing, even after drawing is
    // turned on again.
    QSignalSpy mudancas(&g, &QAbstractItemModel::dataChanged);
    const struct {
        int row1, col1, row2, col2;
        bool redraw;
        int esperados;  // signals; when one: its first and last model cells
        QModelIndex primeira, ultima;
    } casos[] = {
        {2, 1, 4, 3, true, 1, g.index(1, 1), g.index(3, 3)},
        {0, -1, 99, 99, true, 1, g.index(0, 0), g.index(4, 4)},
        {3, 3, 3, 3, true, 1, g.index(2, 3), g.index(2, 3)},
        {2, 1, 4, 3, false, 0, {}, {}},
        {4, 0, 2, 4, true, 0, {}, {}},
        {6, 0, 9, 4, true, 0, {}, {}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(testing::Message() << k.row1 << "," << k.col1 << " " << k.redraw);
        mudancas.clear();
        g.setRedraw(k.redraw);
        g.setCellsBackColor(k.row1, k.col1, k.row2, k.col2, Qt::green);
        g.setRedraw(true);
        ASSERT_EQ(mudancas.size(), k.esperados);
        if (k.esperados == 0)
            continue;
        EXPECT_EQ(mudancas[0][0].toModelIndex(), k.primeira);
        EXPECT_EQ(mudancas[0][1].toModelIndex(), k.ultima);
        EXPECT_EQ(mudancas[0][2].value<QList<int>>(), QList<int>{Qt::BackgroundRole});
    }
}

TEST_F(FlexGridTest, TheOpenRowsModelFollowsTheOutline)
{
    // ModeloVisivel shows only the grid's open rows. It has its own model tester and must follow
    // every outline change.
    ModeloVisivel v(&g);
    QAbstractItemModelTester testerVisiveis(&v, QAbstractItemModelTester::FailureReportingMode::Fatal);
    g.Reagrupar(2, "#Peso|0", FlexGrid::Contagem);
    EXPECT_EQ(v.rowCount(), 7);
    // View row 5 is Norte's level-1 node F. Its label is indented three spaces for level 1 and
    // carries a decoration.
    EXPECT_EQ(v.data(v.index(5, 2)).toString(), "   F");  // indented by its level
    EXPECT_FALSE(v.data(v.index(5, 2), Qt::DecorationRole).isNull());
    g.Outline(-1);
    EXPECT_EQ(v.rowCount(), 12);
    // With all rows open, view row r is grid row r + 1.
    EXPECT_EQ(v.linhaDaGrelha(2), 3);
    g.Outline(0);
    // Outline(0) leaves only the three level-0 node rows, so grid row 3, a data row, has no view
    // row.
    EXPECT_EQ(v.rowCount(), 3);
    EXPECT_EQ(v.linhaDaVista(3), -1);
    // A text change made with both testers attached checks that the proxy passes it on.
    g.setTextMatrix(1, 2, "x");
}

TEST_F(FlexGridTest, ATreeBuiltRowByRowFoldsUnderItsNodes)
{
    // Root, two branches, the first with two leaves: levels 0 1 2 2 1.
    const int niveis[] = {0, 1, 2, 2, 1};
    for (int r = 1; r < g.Rows(); ++r) {
        // Every row is made a node row by hand. Children follow from the levels of the rows after
        // a node, so row 2's run ends at row 4, before row 5 at level 1.
        g.setIsSubtotal(r, true);
        g.setRowOutlineLevel(r, niveis[r - 1]);
    }
    EXPECT_EQ(g.GetNodeRow(2, FlexGrid::PrimeiroFilho), 3);
    EXPECT_EQ(g.GetNodeRow(2, FlexGrid::UltimoFilho), 4);
    EXPECT_EQ(g.GetNodeRow(4, FlexGrid::PrimeiroFilho), -1);
    g.Outline(2);
    EXPECT_EQ(g.Visiveis(), std::vector<int>({1, 2, 3, 4, 5}));
    // Outline(1) leaves level 0 open and folds level 1, hiding rows 3 and 4 under row 2.
    g.Outline(1);
    EXPECT_EQ(g.Visiveis(), std::vector<int>({1, 2, 5}));
    g.setIsCollapsed(2, FlexGrid::Expandido);
    EXPECT_EQ(g.Visiveis(), std::vector<int>({1, 2, 3, 4, 5}));
    // Folding the root hides every row under it.
    g.setIsCollapsed(1, FlexGrid::Recolhido);
    EXPECT_EQ(g.Visiveis(), std::vector<int>({1}));
    // A row that stops being a node row reads level 0.
    g.setIsSubtotal(1, false);
    EXPECT_EQ(g.RowOutlineLevel(1), 0);
}

// Pens of two owners and three holdings, in the order the host reads them:
// owner, holding, pen, date of the load (dd/MM/yyyy), weight.
class SubtotaisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // In the Portuguese locale, weights are written with a comma ("10,500") and dates as
        // dd/MM/yyyy text in a date column. TearDown puts the C locale back because the default is
        // process-wide.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        g.setCols(5);
        const char* chaves[] = {"Dono", "Exploracao", "Parque", "Data", "Peso"};
        for (int c = 0; c < 5; ++c) {
            g.setColKey(c, chaves[c]);
            g.setTextMatrix(0, c, chaves[c]);
        }
        g.setColDataType(3, grid::TipoData);
        const struct {
            const char* dono;
            const char* exploracao;
            const char* parque;
            QDate data;
            double peso;
        } linhas[] = {
            {"Ana", "Vale", "P1", {2026, 3, 2}, 10.5},  {"Ana", "Vale", "P2", {2025, 12, 30}, 2.25},
            {"Ana", "Monte", "P1", {2026, 1, 9}, 7},    {"Rui", "Monte", "P3", {2024, 7, 1}, 100},
            {"Rui", "Monte", "P4", {2026, 1, 10}, 0.125}, {"Rui", "Serra", "P1", {2025, 2, 28}, 30},
        };
        for (const auto& l : linhas)
            g.AddItem({l.dono, l.exploracao, l.parque, l.data.toString("dd/MM/yyyy"),
                       QLocale().toString(l.peso, 'f', 3)});
    }

    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // The sum of the weights of the data rows whose column col reads valor,
    // worked out apart from the grid.
    double somaApart(int col, const QString& valor) const
    {
        double soma = 0;
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            // col < 0 sums every data row, for the grand total; sum rows are skipped.
            if (!g.IsSubtotal(r) && (col < 0 || g.TextMatrix(r, col) == valor))
                soma += QLocale().toDouble(g.TextMatrix(r, 4));
        }
        return soma;
    }

    QStringList linhas() const
    {
        QStringList out;
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < g.Cols(); ++c)
                cells << g.TextMatrix(r, c);
            // Lists all columns, hidden or not, with "S<level>:" before each sum row.
            out << (g.IsSubtotal(r) ? QString("S%1:").arg(g.RowOutlineLevel(r)) : QString()) + cells.join('|');
        }
        return out;
    }

    FlexGrid g;
    QAbstractItemModelTester tester{&g, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(SubtotaisTest, TwoLevelsAndAGrandTotalSumRunsOfEqualValuesAboveThem)
{
    // The grand total comes first (level -1, bold through its true argument), then owners on
    // column 0, then holdings on column 1. Each call adds its level's rows, and %s takes the
    // group's value.
    g.Subtotal(FlexGrid::Soma, -1, 4, "0.000", Qt::yellow, Qt::blue, true, "Total");
    g.Subtotal(FlexGrid::Soma, 0, 4, "0.000", Qt::gray, Qt::red, false, "Dono %s");
    g.Subtotal(FlexGrid::Soma, 1, 4, "0.000", Qt::lightGray, Qt::darkRed, false, "%s");
    // Ana's sum is 10.5 + 2.25 + 7 = 19.75, Rui's is 100 + 0.125 + 30 = 130.125, and the total is
    // 149.875. Monte gets a row under each owner because holdings are grouped within each owner.
    EXPECT_EQ(linhas(), QStringList({
                            "S-1:Total||||149,875",
                            "S0:Dono Ana||||19,750",
                            "S1:|Vale|||12,750",
                            "Ana|Vale|P1|02/03/2026|10,500",
                            "Ana|Vale|P2|30/12/2025|2,250",
                            "S1:|Monte|||7,000",
                            "Ana|Monte|P1|09/01/2026|7,000",
                            "S0:Dono Rui||||130,125",
                            "S1:|Monte|||100,125",
                            "Rui|Monte|P3|01/07/2024|100,000",
                            "Rui|Monte|P4|10/01/2026|0,125",
                            "S1:|Serra|||30,000",
                            "Rui|Serra|P1|28/02/2025|30,000",
                        }));
    // Each sum row against the sum worked out apart.
    EXPECT_DOUBLE_EQ(QLocale().toDouble(g.TextMatrix(1, 4)), somaApart(-1, {}));
    EXPECT_DOUBLE_EQ(QLocale().toDouble(g.TextMatrix(2, 4)), somaApart(0, "Ana"));
    EXPECT_DOUBLE_EQ(QLocale().toDouble(g.TextMatrix(8, 4)), somaApart(0, "Rui"));
    // The look of a level's rows, and the "Monte" of Rui apart from Ana's.
    EXPECT_EQ(g.data(g.index(0, 4), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
    EXPECT_EQ(g.data(g.index(0, 4), Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    EXPECT_TRUE(g.data(g.index(0, 4), Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(g.data(g.index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(g.data(g.index(3, 0), Qt::ForegroundRole).isValid());

    // Folding: a level-0 row hides its group, the grand total everything.
    g.setIsCollapsed(2, FlexGrid::Recolhido);
    EXPECT_EQ(g.Visiveis(), std::vector<int>({1, 2, 8, 9, 10, 11, 12, 13}));
    g.setIsCollapsed(1, FlexGrid::Recolhido);
    EXPECT_EQ(g.Visiveis(), std::vector<int>({1}));
}

// A sequence of folds on the grid of the test above (1 grand total, 2 Ana,
// 3 her Vale, 6 her Monte, 8 Rui, 9 his Monte, 12 his Serra) and the rows
// it leaves open: a node opened again shows its inner nodes as they were.
struct Dobras {
    // A named sequence of node states to set, with the grid rows expected open afterwards. PrintTo
    // gives gtest the name.
    const char* nome;
    std::vector<std::pair<int, FlexGrid::EstadoNo>> passos;
    std::vector<int> abertas;
    friend void PrintTo(const Dobras& d, std::ostream* os) { *os << d.nome; }
};

class SubtotaisDobrasTest : public SubtotaisTest, public ::testing::WithParamInterface<Dobras> {};

TEST_P(SubtotaisDobrasTest, OpeningANodeShowsItAsItWasBeforeItWasFolded)
{
    g.Subtotal(FlexGrid::Soma, -1, 4, "0.000", {}, {}, false, "Total");
    g.Subtotal(FlexGrid::Soma, 0, 4, "0.000", {}, {}, false, "%s");
    g.Subtotal(FlexGrid::Soma, 1, 4, "0.000", {}, {}, false, "%s");
    // 1 heading, 6 data rows, 1 grand total, 2 owner rows and 4 holding rows.
    ASSERT_EQ(g.Rows(), 14);
    for (const auto& [row, estado] : GetParam().passos)
        g.setIsCollapsed(row, estado);
    EXPECT_EQ(g.Visiveis(), GetParam().abertas);
}

// All 13 grid rows under the heading, every row open.
const auto todas = std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Traces: row 3 opened while row 2 is folded stays hidden until 2 opens. With 8 folded inside 1,
// opening 1 shows rows up to 8. With 9 folded and Rui set to totals only, only his node rows 9 and
// 12 show; once opened, 9 keeps its fold, so 10 and 11 stay hidden and 13 shows.
INSTANTIATE_TEST_SUITE_P(
    Casos, SubtotaisDobrasTest,
    ::testing::Values(
        Dobras{"OwnerFoldedHidesItsHoldings", {{2, FlexGrid::Recolhido}}, {1, 2, 8, 9, 10, 11, 12, 13}},
        Dobras{"OwnerOpenedAgainShowsItsHoldingsAndPens", {{2, FlexGrid::Recolhido}, {2, FlexGrid::Expandido}}, todas},
        Dobras{"AHoldingFoldedBeforeStaysFolded",
               {{3, FlexGrid::Recolhido}, {2, FlexGrid::Recolhido}, {2, FlexGrid::Expandido}},
               {1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13}},
        Dobras{"AHoldingOpenedUnderAFoldedOwnerWaitsForIt",
               {{3, FlexGrid::Recolhido}, {2, FlexGrid::Recolhido}, {3, FlexGrid::Expandido}},
               {1, 2, 8, 9, 10, 11, 12, 13}},
        Dobras{"TheGrandTotalOpenedAgainKeepsEachOwnersFold",
               {{8, FlexGrid::Recolhido}, {1, FlexGrid::Recolhido}, {1, FlexGrid::Expandido}},
               {1, 2, 3, 4, 5, 6, 7, 8}},
        Dobras{"TotalsOnlyKeepsTheInnerFoldsAndOpensBackAsItWas",
               {{9, FlexGrid::Recolhido}, {8, FlexGrid::SoTotais}},
               {1, 2, 3, 4, 5, 6, 7, 8, 9, 12}},
        Dobras{"TotalsOnlyThenOpen",
               {{9, FlexGrid::Recolhido}, {8, FlexGrid::SoTotais}, {8, FlexGrid::Expandido}},
               {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13}}),
    [](const auto& info) { return std::string(info.param.nome); });

// A sort by the date, the sums above or below their groups: every sum row
// stays where it was and each group's rows are sorted within it.
struct OrdemComSomas {
    // Where the sum rows go, the sort direction, and the rows expected after sorting on the date.
    const char* nome;
    FlexGrid::PosicaoSubtotal posicao;
    bool ascendente;
    QStringList linhas;
    friend void PrintTo(const OrdemComSomas& o, std::ostream* os) { *os << o.nome; }
};

class SubtotaisOrdemTest : public SubtotaisTest, public ::testing::WithParamInterface<OrdemComSomas> {};

TEST_P(SubtotaisOrdemTest, SortingKeepsTheSumRowsAndSortsWithinEachGroup)
{
    g.setSubtotalPosition(GetParam().posicao);
    g.Subtotal(FlexGrid::Soma, -1, 4, "0.000", {}, {}, false, "Total");
    g.Subtotal(FlexGrid::Soma, 0, 4, "0.000", {}, {}, false, "%s");
    g.Subtotal(FlexGrid::Soma, 1, 4, "0.000", {}, {}, false, "%s");
    g.setIsCollapsed(3, FlexGrid::Recolhido);  // folds stay with their rows
    // With sums above, row 3 is Ana's Vale sum row, which folds and keeps its fold through the
    // sort. With sums below, row 3 is that sum row under its data; the fold asked there does not
    // take, so it reads Expandido.
    const int dobrado = GetParam().posicao == FlexGrid::Acima ? FlexGrid::Recolhido : FlexGrid::Expandido;
    // Within each group the dates sort: Ana's Vale puts 30/12/2025 first ascending and last
    // descending, while single-row groups stay as they are.
    g.Sort(3, GetParam().ascendente);
    EXPECT_EQ(linhas(), GetParam().linhas);
    EXPECT_EQ(g.IsCollapsed(3), dobrado);
    // Asked again, the sums come out on the same rows.
    g.Subtotal(FlexGrid::Soma, 1, 4, "0.000");
    EXPECT_EQ(linhas(), GetParam().linhas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SubtotaisOrdemTest,
    ::testing::Values(
        OrdemComSomas{"Above",
                      FlexGrid::Acima,
                      true,
                      {"S-1:Total||||149,875", "S0:Ana||||19,750", "S1:|Vale|||12,750", "Ana|Vale|P2|30/12/2025|2,250",
                       "Ana|Vale|P1|02/03/2026|10,500", "S1:|Monte|||7,000", "Ana|Monte|P1|09/01/2026|7,000",
                       "S0:Rui||||130,125", "S1:|Monte|||100,125", "Rui|Monte|P3|01/07/2024|100,000",
                       "Rui|Monte|P4|10/01/2026|0,125", "S1:|Serra|||30,000", "Rui|Serra|P1|28/02/2025|30,000"}},
        OrdemComSomas{"BelowDescending",
                      FlexGrid::Abaixo,
                      false,
                      {"Ana|Vale|P1|02/03/2026|10,500", "Ana|Vale|P2|30/12/2025|2,250", "S1:|Vale|||12,750",
                       "Ana|Monte|P1|09/01/2026|7,000", "S1:|Monte|||7,000", "S0:Ana||||19,750",
                       "Rui|Monte|P4|10/01/2026|0,125", "Rui|Monte|P3|01/07/2024|100,000", "S1:|Monte|||100,125",
                       "Rui|Serra|P1|28/02/2025|30,000", "S1:|Serra|||30,000", "S0:Rui||||130,125",
                       "S-1:Total||||149,875"}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(SubtotaisTest, AFurtherSumAndARefreshUseTheSameRowsAndTheValuesAsTheyNowAre)
{
    // Two aggregates share one level: the count on column 2 fills the rows the sum on column 4
    // made, giving 1 + 6 + 2 rows. Ana's 19.75 shows as 19,8 with one decimal.
    g.Subtotal(FlexGrid::Soma, 0, 4, "0.0", {}, {}, false, "%s");
    g.Subtotal(FlexGrid::Contagem, 0, 2, "0");
    EXPECT_EQ(g.Rows(), 1 + 6 + 2);
    EXPECT_EQ(g.TextMatrix(1, 2), "3");
    EXPECT_EQ(g.TextMatrix(1, 4), "19,8");
    // A value changed, then the sums asked again: the rows are rebuilt.
    g.setTextMatrix(3, 4, "1000,5");
    g.Subtotal(FlexGrid::Soma, 0, 4, "0.0");
    EXPECT_EQ(g.Rows(), 1 + 6 + 2);
    EXPECT_EQ(g.TextMatrix(1, 4), "1018,0");
    EXPECT_EQ(g.TextMatrix(1, 0), "Ana");  // the first call's caption stays
    // Clearing the sums takes away the two owner rows.
    g.LimparSubtotais();
    EXPECT_EQ(g.Rows(), 1 + 6);
    EXPECT_FALSE(g.IsSubtotal(1));
}

// An amount shown grouped is a number to the grid: it sorts as one, counts
// in the sum rows and stands right-aligned, four digits as well as five.
TEST(FlexGridMontantes, ShownAmountsAreSortedSummedAndAlignedAsNumbers)
{
    // The same checks run for each name in LocaisDosNumeros under a LocalTeste built from that
    // name. The amounts of NumerosMostrados are added as their shown texts.
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        FlexGrid g;
        g.setCols(2);
        g.setTextMatrix(0, 0, "Linha");
        g.setTextMatrix(0, 1, "Valor");
        double soma = 0;
        for (const NumeroMostrado& m : NumerosMostrados) {
            g.AddItem({QString::number(m.valor), m.texto()});
            soma += m.valor;
        }
        g.Sort(1, false);
        QList<double> ordem;
        for (int r = 1; r < g.Rows(); ++r)
            ordem << FormatoNumero::LerMostrado(g.TextMatrix(r, 1)).value_or(-1);
        // The order is numeric, not textual: 999.99 comes last although its text starts with the
        // highest digit.
        EXPECT_EQ(ordem, QList<double>({1234567.89, 12345.67, 1234.56, 999.99})) << local;
        for (int r = 0; r < g.rowCount(); ++r) {
            SCOPED_TRACE(std::string(local) + " " + g.TextMatrix(r + 1, 1).toStdString());
            EXPECT_EQ(g.data(g.index(r, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
                      Qt::AlignRight);
        }
        // A grand total over the shown amounts, with grouping and two decimals, must equal
        // Agrupado of the sum of the values.
        g.Subtotal(FlexGrid::Soma, -1, 1, "#,##0.00", {}, {}, false, "Total");
        ASSERT_TRUE(g.IsSubtotal(1)) << local;
        EXPECT_EQ(g.TextMatrix(1, 1), FormatoNumero::Agrupado(soma, 2)) << local;
    }
}

TEST_F(SubtotaisTest, TotalsBelowTheDataDoNotFoldAndAnEmptySectionHidesAZeroSum)
{
    // Sums go below the data, with column 0 hidden. The Parque column holds only texts that do not
    // read as numbers, "x" among them, so it sums to zero.
    g.setSubtotalPosition(FlexGrid::Abaixo);
    g.setColHidden(0, true);
    g.setTextMatrix(1, 2, "x");
    // "#;#;" has a positive, a negative and an empty zero section, so 149.875 shows as "150" and a
    // zero sum as an empty cell. The second call on the same level fills the row the first one
    // made.
    g.Subtotal(FlexGrid::Soma, -1, 4, "#;#;", {}, {}, true, "Totais");
    g.Subtotal(FlexGrid::Soma, -1, 2, "#;#;", {}, {}, true, "Totais");
    const int total = g.Rows() - 1;
    EXPECT_TRUE(g.IsSubtotal(total));
    EXPECT_EQ(g.RowOutlineLevel(total), -1);
    EXPECT_EQ(g.TextMatrix(total, 1), "Totais");  // the first visible column
    EXPECT_EQ(g.TextMatrix(total, 4), "150");
    EXPECT_EQ(g.TextMatrix(total, 2), "");  // no numbers: a zero sum
    // A total below its data cannot fold: asked to, it leaves the 6 data rows and itself on show.
    EXPECT_FALSE(g.PodeRecolher(total));
    g.setIsCollapsed(total, FlexGrid::Recolhido);
    EXPECT_EQ(g.Visiveis().size(), 7u);
}

TEST_F(SubtotaisTest, DatesSortAsDatesAndCellExtrasFollowTheirRows)
{
    // Row 4 is Rui's P3 of 2024, the earliest date. The ascending sort brings it to row 1 with its
    // data, picture and strikethrough, and row 4 then holds a row with no data.
    g.setCellData(4, 0, 99);  // Rui's P3 of 2024
    g.setCellPicture(4, 2, QPixmap(4, 4));
    g.setCellFontStrikethru(4, 1, true);
    g.Sort(3, true);
    QStringList datas;
    for (int r = 1; r < g.Rows(); ++r)
        datas << g.TextMatrix(r, 3);
    EXPECT_EQ(datas, QStringList({"01/07/2024", "28/02/2025", "30/12/2025", "09/01/2026", "10/01/2026", "02/03/2026"}));
    EXPECT_EQ(g.CellData(1, 0).toInt(), 99);
    EXPECT_FALSE(g.CellPicture(1, 2).isNull());
    // Model row 0 is grid row 1, so its font carries the strikethrough that was set on (4, 1).
    EXPECT_TRUE(g.data(g.index(0, 1), Qt::FontRole).value<QFont>().strikeOut());
    EXPECT_FALSE(g.CellData(4, 0).isValid());
    g.Sort(3, false);
    // Descending, P3 ends up last (row 6); moving column 2 to 0 then brings its picture to (6, 0).
    EXPECT_EQ(g.TextMatrix(1, 3), "02/03/2026");
    // A column moved takes its extras along.
    g.setColPosition(2, 0);
    EXPECT_FALSE(g.CellPicture(6, 0).isNull());
    EXPECT_EQ(g.ColIndex("PARQUE"), 0);
}

// A caption over two columns (a band) or kept to its own column.
TEST_F(SubtotaisTest, AHeadingBandWidensNoColumnACaptionOfItsOwnDoes)
{
    // The same caption in row 0 over Data and Peso makes a band. Merged, the band widens neither
    // column; unmerged, each column measures it as its own text.
    const QString banda = QStringLiteral("Cargas registadas no período escolhido");
    g.setFixedRows(2);
    g.setTextMatrix(0, 3, banda);
    g.setTextMatrix(0, 4, banda);
    g.setTextMatrix(1, 3, "Dia");
    g.setTextMatrix(1, 4, "Kg");
    g.setTextMatrix(1, 2, "Parque");
    g.setFonte(QFont(QStringLiteral("Liberation Sans"), 9));
    auto maisLarga = [&](int c, bool comBanda) {
        int maior = g.LarguraTexto(g.TextMatrix(1, c));
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            maior = std::max(maior, g.LarguraTexto(g.TextMatrix(r, c)));
        return std::max(maior, comBanda ? g.LarguraTexto(banda) : 0) + 120 + 100;
    };
    for (const bool unida : {true, false}) {
        g.setMergeRow(0, unida);
        g.AutoSize(0, 4, 100);
        EXPECT_EQ(g.ColWidth(3), maisLarga(3, !unida)) << unida;
        EXPECT_EQ(g.ColWidth(4), maisLarga(4, !unida)) << unida;
        EXPECT_EQ(g.ColWidth(2), g.LarguraTexto("Parque") + 220) << unida;  // one caption over two rows
    }
}

TEST_F(SubtotaisTest, HeadingsOfTwoFixedRowsNumberTheDataRowsAfterThem)
{
    // A second fixed row pushes the data rows down by one: P2, grid row 2 before, is now row 3 and
    // model row 1.
    g.setFixedRows(2);
    g.setTextMatrix(0, 3, "Carga");
    g.setTextMatrix(0, 4, "Carga");
    g.setTextMatrix(1, 3, "Dia");
    EXPECT_EQ(g.Rows(), 2 + 6);  // the data rows numbered after both headings
    EXPECT_EQ(g.rowCount(), 6);
    // PapelCabecalhos gives the captions of both fixed rows; the plain header gives the last one.
    EXPECT_EQ(g.headerData(3, Qt::Horizontal, grid::PapelCabecalhos).toStringList(), QStringList({"Carga", "Dia"}));
    EXPECT_EQ(g.headerData(3, Qt::Horizontal).toString(), "Dia");
    EXPECT_EQ(g.TextMatrix(3, 2), "P2");
    EXPECT_EQ(g.data(g.index(1, 2)).toString(), "P2");

    g.setFonte(QFont(QStringLiteral("Liberation Sans"), 9));
    g.AutoSize(0, 4, 100);
    // Row 0's "Parque" caption sets the width of column 2; the new heading row 1 is empty there.
    EXPECT_EQ(g.ColWidth(2), g.LarguraTexto("Parque") + 120 + 100);
}

}  // namespace
