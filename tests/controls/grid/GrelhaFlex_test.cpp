/*
 * Tests a grid view over a FlexGrid model, shown in a real host window, with the grid's two fixed
 * rows drawn as a two-row heading. Grid rows map to model rows through linhaModelo; in this
 * fixture grid row 2 is model row 0. Each test drives the view with simulated mouse, key or scroll
 * input and then checks the view and the model's TextMatrix. Many actions first emit a "Before..."
 * signal whose bool& argument lets a connected lambda refuse them, and the tests flip that refusal
 * to cover both outcomes.
 */
#include "controls/grid/GrelhaFlex.h"

#include "controls/grid/CabecalhoGrelha.h"
#include "controls/grid/DelegadoGrelha.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/Papeis.h"
#include "tests/controls/AnfitriaoTeste.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A weighing listing on a real window: ear tag, a "Pesagem" group of weight
// and date over two heading rows, a remark; rows of two holdings.
class GrelhaFlexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The data uses comma decimals and day-first dates, and the ValidateEdit handler parses
        // with QLocale(), so the default locale must be Portuguese; TearDown resets it so later
        // tests don't inherit it.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        // Fixed row 0 holds the group captions and row 1 the column captions, which
        // CabecalhoGrelha merges into blocks.
        g.setFixedRows(2);
        g.setCols(5);
        const char* chaves[] = {"Exploracao", "Auricular", "Peso", "DtPesagem", "Obs"};
        const char* grupos[] = {"Exploração", "Auricular", "Pesagem", "Pesagem", ""};
        const char* legendas[] = {"Exploração", "Auricular", "Peso", "Data", "Observações"};
        for (int c = 0; c < 5; ++c) {
            g.setColKey(c, chaves[c]);
            g.setTextMatrix(0, c, grupos[c]);
            g.setTextMatrix(1, c, legendas[c]);
            g.setColWidth(c, 1500);
        }
        // Marking column 3 as dates makes a sort compare dates, not text: as text, "30/12/2025"
        // would come after "09/01/2026".
        g.setColDataType(3, grid::TipoData);
        const struct {
            const char* exploracao;
            const char* auricular;
            const char* peso;
            const char* data;
        } linhas[] = {
            {"Vale", "PT 1", "250,500", "02/03/2026"}, {"Vale", "PT 2", "100,000", "30/12/2025"},
            {"Monte", "PT 3", "75,250", "09/01/2026"},  {"Monte", "PT 4", "10,000", "01/07/2024"},
        };
        int n = 0;
        for (const auto& l : linhas)
            g.AddItem({l.exploracao, l.auricular, l.peso, l.data, QString()}, ++n);
        // The model is filled before it is attached, and pending events are processed so the
        // window is laid out before tests read cell positions.
        grelha().setModel(&g);
        QApplication::processEvents();
    }

    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    GrelhaFlex& grelha() { return *host.controlo; }
    QHeaderView* cabecalho() { return grelha().horizontalHeader(); }

    // The centre of a data cell (grid row) in the viewport.
    QPoint centro(int row, int col) { return grelha().visualRect(g.index(g.linhaModelo(row), col)).center(); }

    // Returns the texts of the data rows only, in grid order, skipping the fixed heading rows.
    // After a sort or a column move it shows what the user sees.
    QStringList coluna(int col) const
    {
        QStringList out;
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            out << g.TextMatrix(r, col);
        return out;
    }

    FlexGrid g;
    // Checks every change signal the model emits for the whole test; Fatal mode aborts on the
    // first inconsistency.
    QAbstractItemModelTester tester{&g, QAbstractItemModelTester::FailureReportingMode::Fatal};
    AnfitriaoTeste<GrelhaFlex> host{600, 300};
};

TEST_F(GrelhaFlexTest, TheHeadingOfTwoRowsMergesEqualCaptionsAcrossAndDown)
{
    auto* h = static_cast<CabecalhoGrelha*>(cabecalho());
    EXPECT_EQ(h->linhasFixas(), 2);
    std::vector<QStringList> colunas;
    for (int c = 0; c < g.Cols(); ++c)
        colunas.push_back(h->legendas(c));
    using B = CabecalhoGrelha::Bloco;
    // Each block reads as first column, last column, top row, rows spanned, text. Exploração and
    // Auricular repeat their caption on both rows, so each merges into one block two rows tall.
    // Peso and Data share "Pesagem", which spans columns 2 to 3 on row 0 only.
    EXPECT_EQ(CabecalhoGrelha::Blocos(colunas), (std::vector<B>{{0, 0, 0, 2, "Exploração"},
                                                                {1, 1, 0, 2, "Auricular"},
                                                                {2, 3, 0, 1, "Pesagem"},
                                                                {4, 4, 0, 1, ""},
                                                                {2, 2, 1, 1, "Peso"},
                                                                {3, 3, 1, 1, "Data"},
                                                                {4, 4, 1, 1, "Observações"}}));
    // Equal captions under different groups stay apart.
    EXPECT_EQ(CabecalhoGrelha::Blocos({{"A", "x"}, {"B", "x"}}).size(), 4u);

    // The mouse over the heading is on a fixed row.
    const int x = cabecalho()->sectionViewportPosition(2) + 5;
    // A point 2 pixels below the heading's top falls in fixed row 0, and one 2 pixels above its
    // bottom falls in row 1. MouseRow reports these as grid rows.
    QTest::mouseMove(cabecalho()->viewport(), QPoint(x, 2));
    QTest::mousePress(cabecalho()->viewport(), Qt::LeftButton, {}, QPoint(x, 2));
    QTest::mouseRelease(cabecalho()->viewport(), Qt::LeftButton, {}, QPoint(x, 2));
    EXPECT_EQ(grelha().MouseRow(), 0);
    EXPECT_EQ(grelha().MouseCol(), 2);
    QTest::mousePress(cabecalho()->viewport(), Qt::LeftButton, {}, QPoint(x, cabecalho()->height() - 2));
    QTest::mouseRelease(cabecalho()->viewport(), Qt::LeftButton, {}, QPoint(x, cabecalho()->height() - 2));
    EXPECT_EQ(grelha().MouseRow(), 1);
    // Grabbing the whole window forces a paint of the merged heading.
    EXPECT_FALSE(host.janela.grab().isNull());  // it paints
}

TEST_F(GrelhaFlexTest, HiddenColumnsFollowTheGridAndAMoveWaitsForTheWindow)
{
    // Hiding a column on the model is mirrored by the view.
    g.setColHidden(4, true);
    EXPECT_TRUE(grelha().isColumnHidden(4));

    bool vetar = true;
    std::vector<std::pair<int, int>> pedidos;
    // The handler gets the grid column and the target position. Setting cancelar refuses the move,
    // and the current value of vetar decides.
    QObject::connect(&grelha(), &GrelhaFlex::BeforeMoveColumn, [&](int col, int posicao, bool& cancelar) {
        pedidos.push_back({col, posicao});
        cancelar = vetar;
    });
    // The first drag is refused, so the keys stay in order. The second moves Auricular from column
    // 1 to 3, and Peso and DtPesagem shift left by one.
    const struct {
        bool vetar;
        QStringList chaves;
    } casos[] = {
        {true, {"Exploracao", "Auricular", "Peso", "DtPesagem", "Obs"}},
        {false, {"Exploracao", "Peso", "DtPesagem", "Auricular", "Obs"}},
    };
    for (const auto& caso : casos) {
        vetar = caso.vetar;
        // The lookup finds the key "Auricular" from a lowercase name; the recorded requests show
        // it returned column 1.
        const int auricular = g.ColIndex("auricular");
        // The grid takes the header's move into the model and puts the sections back, so visual
        // and logical indexes agree again, as the inner loop checks.
        cabecalho()->moveSection(cabecalho()->visualIndex(auricular), 3);  // as a drag does
        QStringList chaves;
        for (int c = 0; c < g.Cols(); ++c)
            chaves << g.ColKey(c);
        EXPECT_EQ(chaves, caso.chaves);
        for (int c = 0; c < g.Cols(); ++c)
            EXPECT_EQ(cabecalho()->visualIndex(c), c);  // the view shows the grid's order
    }
    // Both attempts are reported, the refused one too, each from column 1 to position 3.
    EXPECT_EQ(pedidos, (std::vector<std::pair<int, int>>{{1, 3}, {1, 3}}));
    EXPECT_EQ(coluna(3), QStringList({"PT 1", "PT 2", "PT 3", "PT 4"}));
    // The hidden flag stays with Obs, which did not move, and the moved Auricular column stays
    // visible.
    EXPECT_TRUE(grelha().isColumnHidden(4));
    EXPECT_FALSE(grelha().isColumnHidden(3));
}

TEST_F(GrelhaFlexTest, AHeadingClickSortsDatesAsDatesAndMarksTheDirection)
{
    // Clicking the heading only sorts when this is switched on.
    grelha().setOrdenarPeloCabecalho(true);
    // The point is 4 pixels above the heading's bottom, inside column 3's caption row.
    const QPoint p(cabecalho()->sectionViewportPosition(3) + 10, cabecalho()->height() - 4);
    QTest::mouseClick(cabecalho()->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(coluna(3), QStringList({"01/07/2024", "30/12/2025", "09/01/2026", "02/03/2026"}));
    EXPECT_EQ(cabecalho()->sortIndicatorSection(), 3);
    EXPECT_EQ(cabecalho()->sortIndicatorOrder(), Qt::AscendingOrder);
    QTest::mouseClick(cabecalho()->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(coluna(3), QStringList({"02/03/2026", "09/01/2026", "30/12/2025", "01/07/2024"}));
    EXPECT_EQ(cabecalho()->sortIndicatorOrder(), Qt::DescendingOrder);
    // Grid row 2 is the first data row. After the descending sort it holds 02/03/2026, which was
    // added with datum 1.
    EXPECT_EQ(g.RowData(2).toInt(), 1);  // each row's datum went with it
}

TEST_F(GrelhaFlexTest, SumRowsFoldFromTheirButtonUnlessTheWindowRefuses)
{
    // The first call adds a grand total ("Total") of column 2 and the second adds one sum row per
    // Exploração value, grey, with the group value as caption. Sums use three decimals with the
    // locale's comma: 250,500 + 100,000 + 75,250 + 10,000 = 435,750, and Vale gives 350,500.
    g.Subtotal(FlexGrid::Soma, -1, 2, "0.000", {}, {}, true, "Total");
    g.Subtotal(FlexGrid::Soma, 0, 2, "0.000", QColor(Qt::lightGray), {}, false, "%s");
    // Fold buttons go in column 0, so the Vale sum row, model row 1, has a decoration.
    g.setOutlineCol(0);
    QApplication::processEvents();
    // Rows: total, Vale, 2 rows, Monte, 2 rows.
    ASSERT_EQ(g.Rows(), 2 + 7);
    // The grid now holds 2 heading rows, the grand total at row 2, Vale at 3 with its rows 4 to 5,
    // and Monte at 6 with rows 7 to 8.
    EXPECT_EQ(g.TextMatrix(2, 2), "435,750");
    EXPECT_EQ(g.TextMatrix(3, 0), "Vale");
    EXPECT_EQ(g.TextMatrix(3, 2), "350,500");
    EXPECT_FALSE(g.data(g.index(1, 0), Qt::DecorationRole).isNull());  // the fold button

    std::vector<int> pedidos;
    QObject::connect(&grelha(), &GrelhaFlex::BeforeCollapse, [&](int row, int estado, bool& cancelar) {
        pedidos.push_back(row);
        // Only the fold of a row with a negative outline level, the grand total, is refused.
        // Unfolding is always let through.
        cancelar = g.RowOutlineLevel(row) < 0 && estado == FlexGrid::Recolhido;  // never the grand total
    });
    // Clicks 6 pixels in from the left of column 0, where the fold button is drawn.
    auto botao = [&](int row) {
        const QRect r = grelha().visualRect(g.index(g.linhaModelo(row), 0));
        QTest::mouseClick(grelha().viewport(), Qt::LeftButton, {}, QPoint(r.left() + 6, r.center().y()));
    };
    // The grand total's fold is refused and it stays expanded. Vale's fold hides its two rows but
    // not Monte's sum row, and a second click shows them again. All three requests are recorded,
    // the refused one too.
    botao(2);
    EXPECT_EQ(g.IsCollapsed(2), FlexGrid::Expandido);
    botao(3);
    EXPECT_EQ(g.IsCollapsed(3), FlexGrid::Recolhido);
    EXPECT_TRUE(grelha().isRowHidden(g.linhaModelo(4)));
    EXPECT_TRUE(grelha().isRowHidden(g.linhaModelo(5)));
    EXPECT_FALSE(grelha().isRowHidden(g.linhaModelo(6)));
    botao(3);
    EXPECT_FALSE(grelha().isRowHidden(g.linhaModelo(4)));
    EXPECT_EQ(pedidos, std::vector<int>({2, 3, 3}));
    // A click in the cell beyond the button only selects.
    QTest::mouseClick(grelha().viewport(), Qt::LeftButton, {}, centro(6, 0));
    // The centre of the cell is outside the button, so the click only moves the current row.
    EXPECT_EQ(g.IsCollapsed(6), FlexGrid::Expandido);
    EXPECT_EQ(grelha().Row(), 6);
}

TEST_F(GrelhaFlexTest, ARefusedEditKeepsItsEditorAndNeverReachesTheCell)
{
    // Editing is off by default, as the read-only test shows.
    grelha().setEditavel(true);
    std::vector<std::pair<int, int>> depois;
    QObject::connect(&grelha(), &GrelhaFlex::BeforeEdit,
                     [&](int, int col, bool& cancelar) { cancelar = g.ColKey(col) != "Peso"; });
    // Accepted text is rewritten in place to three decimals in the locale: "12,5" is parsed as
    // 12.5 and stored as "12,500". Non-numbers and values at or below zero are refused.
    QObject::connect(&grelha(), &GrelhaFlex::ValidateEdit, [&](int, int, QString& texto, bool& cancelar) {
        bool ok = false;
        const double n = QLocale().toDouble(texto, &ok);
        cancelar = !ok || n <= 0;
        if (!cancelar)
            texto = QLocale().toString(n, 'f', 3);
    });
    QObject::connect(&grelha(), &GrelhaFlex::AfterEdit, [&](int row, int col) { depois.push_back({row, col}); });

    // When BeforeEdit refuses, editar returns false and opens no editor.
    EXPECT_FALSE(grelha().editar(2, 1));  // BeforeEdit refuses the ear tag
    EXPECT_EQ(grelha().editorAberto(), nullptr);

    // "abc" with Return and "-3" with Tab are refused: the editor stays open with the typed text
    // and the cell is unchanged. "12,5" is accepted and closes the editor. Escape drops "99"
    // without validating, so the cell keeps 12,500.
    const struct {
        const char* texto;
        Qt::Key tecla;
        bool aberto;
        const char* celula;
    } casos[] = {
        {"abc", Qt::Key_Return, true, "250,500"},
        {"-3", Qt::Key_Tab, true, "250,500"},
        {"12,5", Qt::Key_Return, false, "12,500"},
        {"99", Qt::Key_Escape, false, "12,500"},
    };
    for (const auto& caso : casos) {
        // The editor is reopened only when the previous case closed it.
        if (!grelha().editorAberto())
            ASSERT_TRUE(grelha().editar(2, 2)) << caso.texto;
        auto* caixa = qobject_cast<QLineEdit*>(grelha().editorAberto());
        ASSERT_NE(caixa, nullptr);
        // Selecting everything first makes the typed text replace the editor's contents.
        caixa->selectAll();
        QTest::keyClicks(caixa, QString::fromUtf8(caso.texto));
        QTest::keyClick(caixa, caso.tecla);
        QApplication::processEvents();
        EXPECT_EQ(grelha().editorAberto() != nullptr, caso.aberto) << caso.texto;
        if (caso.aberto)
            EXPECT_EQ(qobject_cast<QLineEdit*>(grelha().editorAberto())->text(), QString::fromUtf8(caso.texto));
        EXPECT_EQ(g.TextMatrix(2, 2), QString::fromUtf8(caso.celula)) << caso.texto;
    }
    // AfterEdit fires only for the one accepted edit.
    EXPECT_EQ(depois, (std::vector<std::pair<int, int>>{{2, 2}}));

    // Leaving the editor for another control drops the text.
    ASSERT_TRUE(grelha().editar(3, 2));
    QTest::keyClicks(grelha().editorAberto(), "7");
    // Focus leaves the grid for another control, and the typed "7" is dropped rather than
    // committed.
    host.sair();
    grelha().setCurrentCell(4, 2);
    QApplication::processEvents();
    EXPECT_EQ(g.TextMatrix(3, 2), "100,000");
    // The same check runs from code.
    QString texto = QStringLiteral("0");
    // Validar runs the same ValidateEdit handler. "0" fails the n <= 0 check, so the result is
    // Recusada and the cell is unchanged.
    EXPECT_EQ(grelha().Validar(3, 2, texto), GrelhaFlex::Validacao::Recusada);
    EXPECT_EQ(g.TextMatrix(3, 2), "100,000");
}

TEST_F(GrelhaFlexTest, ReadOnlyGridsSelectWholeRowsAndReportTheMouseAndKeys)
{
    // A grid that is not editable selects whole rows and has no edit triggers; its model flags
    // mark no cell editable.
    EXPECT_EQ(grelha().selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(grelha().editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(g.flags(g.index(0, 2)) & Qt::ItemIsEditable);

    std::vector<QString> eventos;
    QObject::connect(&grelha(), &GrelhaFlex::Click,
                     [&](int row, int col) { eventos.push_back(QStringLiteral("click %1 %2").arg(row).arg(col)); });
    QObject::connect(&grelha(), &GrelhaFlex::DblClick,
                     [&](int row, int col) { eventos.push_back(QStringLiteral("dbl %1 %2").arg(row).arg(col)); });
    QObject::connect(&grelha(), &GrelhaFlex::RowColChange, [&] {
        eventos.push_back(QStringLiteral("rowcol %1").arg(grelha().Row()));
    });
    QObject::connect(&grelha(), &GrelhaFlex::KeyPress,
                     [&](int tecla) { eventos.push_back(QStringLiteral("key %1").arg(tecla)); });
    QObject::connect(&grelha(), &GrelhaFlex::MouseDown, [&](int botao, const QPoint&) {
        eventos.push_back(QStringLiteral("down %1").arg(botao));
    });
    QTest::mouseClick(grelha().viewport(), Qt::LeftButton, {}, centro(3, 1));
    QTest::mouseDClick(grelha().viewport(), Qt::LeftButton, {}, centro(4, 3));
    QTest::keyClick(&grelha(), Qt::Key_Down);
    // A click gives MouseDown (1 is Qt::LeftButton), then RowColChange, then Click. The double
    // click here adds one more press, one row change and DblClick. 16777237 is Qt::Key_Down's
    // value, and the key moves the current row from 4 to 5.
    EXPECT_EQ(eventos, (std::vector<QString>{"down 1", "rowcol 3", "click 3 1", "down 1", "rowcol 4", "dbl 4 3",
                                             "key 16777237", "rowcol 5"}));
    // The Down key moves the current row but not the mouse row or column.
    EXPECT_EQ(grelha().MouseRow(), 4);
    EXPECT_EQ(grelha().MouseCol(), 3);
    EXPECT_TRUE(grelha().selectionModel()->isRowSelected(g.linhaModelo(5), {}));
}

TEST_F(GrelhaFlexTest, AScrollWaitsForTheWindowAndFrozenColumnsStay)
{
    // Redraw is switched off around the 200 additions and back on after them.
    g.setRedraw(false);
    for (int i = 0; i < 200; ++i)
        g.AddItem({"Serra", QStringLiteral("PT %1").arg(100 + i), "1", "01/01/2026"});
    g.setRedraw(true);
    QApplication::processEvents();
    // The first page step is refused and the scroll bar stays at 0. Once refusal is off, the same
    // step moves it, and both requests are counted.
    bool cancelar = true;
    int pedidos = 0;
    QObject::connect(&grelha(), &GrelhaFlex::BeforeScroll, [&](bool& c) {
        ++pedidos;
        c = cancelar;
    });
    QScrollBar* barra = grelha().verticalScrollBar();
    barra->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(barra->value(), 0);
    cancelar = false;
    barra->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_GT(barra->value(), 0);
    EXPECT_EQ(pedidos, 2);

    // Freezing two columns shows a second view with only columns 0 and 1. Its width equals their
    // sum and its vertical scroll matches the main view.
    grelha().setFrozenCols(2);
    QApplication::processEvents();
    QTableView* fixa = grelha().vistaFixa();
    EXPECT_TRUE(fixa->isVisible());
    for (int c = 0; c < g.Cols(); ++c)
        EXPECT_EQ(fixa->isColumnHidden(c), c >= 2) << c;
    EXPECT_EQ(fixa->width(), grelha().columnWidth(0) + grelha().columnWidth(1));
    EXPECT_EQ(fixa->verticalScrollBar()->value(), barra->value());
}

TEST_F(GrelhaFlexTest, ACellShowsItsPictureWhereItAsksAndItsLook)
{
    QPixmap imagem(8, 8);
    imagem.fill(Qt::red);
    // Left alignment places the picture left of the text, centre places it above, and right places
    // it on the right.
    const struct {
        int alinhamento;
        QStyleOptionViewItem::Position posicao;
    } casos[] = {
        {grid::AlinhaEsquerda, QStyleOptionViewItem::Left},
        {grid::AlinhaCentro, QStyleOptionViewItem::Top},
        {grid::AlinhaDireita, QStyleOptionViewItem::Right},
    };
    for (const auto& caso : casos) {
        // Grid cell (2, 4) is model index (0, 4), the cell the delegate is asked about.
        g.setCellPicture(2, 4, imagem);
        g.setCellPictureAlignment(2, 4, caso.alinhamento);
        QStyleOptionViewItem opcao;
        opcao.initFrom(&grelha());
        // What the delegate makes of the cell before drawing it.
        static_cast<DelegadoGrelha*>(grelha().itemDelegate())->initStyleOption(&opcao, g.index(0, 4));
        EXPECT_EQ(opcao.decorationPosition, caso.posicao) << caso.alinhamento;
        EXPECT_TRUE(opcao.features & QStyleOptionViewItem::HasDecoration);
    }
    // Cell looks set on grid row 3 show up on model row 1 through the background, foreground and
    // font roles.
    g.setCellBackColor(3, 1, Qt::green);
    g.setCellForeColor(3, 1, Qt::red);
    g.setCellFontBold(3, 1, true);
    EXPECT_EQ(g.data(g.index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));
    EXPECT_EQ(g.data(g.index(1, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(g.data(g.index(1, 1), Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(host.janela.grab().isNull());
}

// The frame round the current cell as drawn: how many pixels in from the
// cell's left edge, at mid height, are in the frame's colour.
class GrelhaFlexFocoTest : public GrelhaFlexTest {
protected:
    // Counts consecutive pixels in the palette's WindowText colour from the cell's left edge at
    // mid height, stopping at half the cell's width. A cell with no frame returns 0.
    int espessuraNaEsquerda(QTableView& vista, int row, int col)
    {
        const QRect celula = vista.visualRect(g.index(g.linhaModelo(row), col));
        const QImage imagem = vista.viewport()->grab().toImage();
        const QColor cor = grelha().palette().color(QPalette::WindowText);
        int n = 0;
        while (n < celula.width() / 2 && imagem.pixelColor(celula.left() + n, celula.center().y()) == cor)
            ++n;
        return n;
    }
};

TEST_F(GrelhaFlexFocoTest, TheCurrentCellAloneHasALightOrHeavyFrameOfTheGridsOwn)
{
    grelha().setEditavel(true);
    grelha().setFrozenCols(1);
    using Estilo = GrelhaFlex::EstiloFoco;
    // The default frame is the style's own.
    EXPECT_EQ(grelha().FocusRect(), Estilo::Estilo);
    const struct {
        Estilo estilo;
        int espessura;
    } casos[] = {{Estilo::Leve, 1}, {Estilo::Pesado, 3}, {Estilo::Leve, 1}};
    for (const auto& caso : casos) {
        grelha().setFocusRect(caso.estilo);
        grelha().setCurrentCell(3, 2);
        EXPECT_EQ(espessuraNaEsquerda(grelha(), 3, 2), caso.espessura);
        EXPECT_EQ(espessuraNaEsquerda(grelha(), 3, 3), 0);  // the neighbour
        EXPECT_EQ(espessuraNaEsquerda(grelha(), 4, 2), 0);  // the row below
        // A frozen column's cell is drawn by the frozen view, frame and all.
        grelha().setCurrentCell(4, 0);
        EXPECT_EQ(espessuraNaEsquerda(*grelha().vistaFixa(), 4, 0), caso.espessura);
        EXPECT_EQ(espessuraNaEsquerda(grelha(), 3, 2), 0);  // the frame left with the cell
    }
    // The style's own frame again: no band of the grid's.
    grelha().setFocusRect(Estilo::Estilo);
    grelha().setCurrentCell(3, 2);
    // With the style's own frame there is no grid-drawn band: fewer than 2 pixels of the colour.
    EXPECT_LT(espessuraNaEsquerda(grelha(), 3, 2), 2);
}

}  // namespace
