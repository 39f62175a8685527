/*
 * Checks Mod_Geral's control helpers: searches by text and by item data that behave alike on a
 * combo box and a list box, the first checked button, paired 3-D lines, flat buttons, showing one
 * page of several, laying a control over a status bar panel, selecting all text, and copying to
 * the clipboard.
 */
#include "ui/Mod_Geral_Controlos.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace {

// The same list in a combo box and in a list box: the searches behave alike.
class ListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QList<std::pair<QString, QVariant>> items = {
            {"Lisboa", 11}, {"lisboa", 12}, {"Porto", QVariant()}, {"Lisbon", 14}, {"Évora", "x"}};
        for (const auto& [text, data] : items) {
            // The combo keeps each value as its item data, and the list keeps it in Qt::UserRole,
            // so both searches see the same values.
            combo.addItem(text, data);
            auto* item = new QListWidgetItem(text, &list);
            item->setData(Qt::UserRole, data);
        }
    }
    QComboBox combo;
    QListWidget list;
};

TEST_F(ListsTest, IndiceTexto)
{
    const struct {
        const char* text;
        int n;
        int index;
    } cases[] = {{"Lisboa", 0, 0}, {"lisboa", 0, 1}, {"LISBOA", 0, -1}, {"Lisbon", 0, 3}, {"Lisbon", 3, 0},
                 {"Lisbon", 5, 0}, {"Lisbon", 6, 3}, {"Evora", 0, -1}, {"Évora", 0, 4}, {"", 0, -1},
                 {"Lis", 10, -1}, {"Lisbon", -2, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mod_Geral::IndiceTexto(&combo, QString::fromUtf8(c.text), c.n), c.index) << c.text << " " << c.n;
        EXPECT_EQ(Mod_Geral::IndiceTexto(&list, QString::fromUtf8(c.text), c.n), c.index) << c.text << " " << c.n;
    }
}

TEST_F(ListsTest, IndiceItemData)
{
    // Porto's null data matches 0, so a null value counts as zero; a value no item holds gives -1.
    for (const auto& [value, index] : {std::pair{11, 0}, {12, 1}, {14, 3}, {0, 2}, {99, -1}}) {
        EXPECT_EQ(Mod_Geral::IndiceItemData(&combo, value), index) << value;
        EXPECT_EQ(Mod_Geral::IndiceItemData(&list, value), index) << value;
    }
    // A null combo answers -1 instead of failing.
    EXPECT_EQ(Mod_Geral::IndiceItemData(static_cast<QComboBox*>(nullptr), 1), -1);
}

TEST_F(ListsTest, ItemDataSeleccionado)
{
    combo.setCurrentIndex(-1);
    list.setCurrentRow(-1);
    // With nothing selected the answer is 0, and data that is not a number ("x") also reads as 0.
    EXPECT_EQ(Mod_Geral::ItemDataSeleccionado(&combo), 0);
    EXPECT_EQ(Mod_Geral::ItemDataSeleccionado(&list), 0);
    combo.setCurrentIndex(3);
    list.setCurrentRow(3);
    EXPECT_EQ(Mod_Geral::ItemDataSeleccionado(&combo), 14);
    EXPECT_EQ(Mod_Geral::ItemDataSeleccionado(&list), 14);
    combo.setCurrentIndex(4);  // data that is no number
    list.setCurrentRow(4);
    EXPECT_EQ(Mod_Geral::ItemDataSeleccionado(&combo), 0);
    EXPECT_EQ(Mod_Geral::ItemDataSeleccionado(&list), 0);
}

TEST(OpcaoSeleccionada, FirstCheckedButton)
{
    QWidget box;
    QRadioButton a(&box), b(&box), c(&box);
    const QList<QAbstractButton*> group = {&a, &b, &c};
    // Gives the index of the first checked button, or -1 when none is checked or the list is
    // empty.
    EXPECT_EQ(Mod_Geral::OpcaoSeleccionada(group), -1);
    c.setChecked(true);
    EXPECT_EQ(Mod_Geral::OpcaoSeleccionada(group), 2);
    EXPECT_EQ(Mod_Geral::OpcaoSeleccionada({}), -1);
}

TEST(FormatarLinhas3D, SecondLineFollowsTheFirst)
{
    QWidget window;
    QFrame l1(&window), l2(&window);
    l1.setFrameShape(QFrame::HLine);
    l1.setGeometry(10, 20, 200, 1);
    Mod_Geral::FormatarLinhas3D(&l1, &l2);
    // A second line under a horizontal line goes one pixel lower with the same x and width, drawn
    // in Base, while the first line is drawn in Dark.
    EXPECT_EQ(l2.geometry(), QRect(10, 21, 200, 1));
    EXPECT_EQ(l1.palette().color(QPalette::WindowText), window.palette().color(QPalette::Dark));
    EXPECT_EQ(l2.palette().color(QPalette::WindowText), window.palette().color(QPalette::Base));

    l1.setFrameShape(QFrame::VLine);
    l1.setGeometry(30, 5, 1, 100);
    Mod_Geral::FormatarLinhas3D(&l1, &l2, true, true, 0);
    // Under a vertical line the second goes one pixel to its right and takes its shape; these
    // arguments also draw the first line in Base.
    EXPECT_EQ(l2.geometry(), QRect(31, 5, 1, 100));
    EXPECT_EQ(l2.frameShape(), QFrame::VLine);
    EXPECT_EQ(l1.palette().color(QPalette::WindowText), window.palette().color(QPalette::Base));

    Mod_Geral::FormatarLinhas3D(&l1, &l2, false, false, 3);
    // With these arguments the second line keeps the first line's x and sits three pixels lower.
    EXPECT_EQ(l2.geometry(), QRect(30, 8, 1, 100));
}

TEST(FormatarBotaoPlano, MakesTheButtonFlat)
{
    QPushButton button;
    Mod_Geral::FormatarBotaoPlano(&button);
    EXPECT_TRUE(button.isFlat());
    // A second call leaves the button flat.
    Mod_Geral::FormatarBotaoPlano(&button);
    EXPECT_TRUE(button.isFlat());
}

TEST(MostrarSeparador, OnlyThePageOfTheIndex)
{
    QWidget window;
    QWidget p0(&window), p1(&window), p2(&window);
    const QList<QWidget*> pages = {&p0, &p1, &p2};
    window.show();
    Mod_Geral::MostrarSeparador(pages, 1);
    EXPECT_FALSE(p0.isVisible());
    EXPECT_TRUE(p1.isVisible());
    // Only the chosen page is shown and enabled; the others are also disabled.
    EXPECT_TRUE(p1.isEnabled());
    EXPECT_FALSE(p2.isEnabled());
    Mod_Geral::MostrarSeparador(pages, 7);  // out of range: every page hidden
    EXPECT_FALSE(p1.isVisible());
}

TEST(ColocarNoPainel, LaysTheControlInsideThePanel)
{
    QMainWindow window;
    window.resize(600, 400);
    auto* first = new QLabel("Utilizador");
    auto* panel = new QLabel("impressora");
    first->setFrameShape(QFrame::Panel);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    window.statusBar()->addPermanentWidget(first, 1);
    window.statusBar()->addPermanentWidget(panel, 1);
    auto* fita = new QProgressBar(&window);
    window.show();

    Mod_Geral::ColocarNoPainel(fita, window.statusBar(), panel, QFrame::Raised, true);
    const QPoint panelAt = panel->mapTo(&window, QPoint(0, 0));
    const QPoint barAt = window.statusBar()->mapTo(&window, QPoint(0, 0));
    // The bar sits inside the panel: 2 pixels in from its left, 3 down from the status bar's top,
    // 3 pixels narrower than the panel and 4 shorter than the bar.
    EXPECT_EQ(fita->geometry(),
              QRect(panelAt.x() + 2, barAt.y() + 3, panel->width() - 3, window.statusBar()->height() - 4));
    EXPECT_TRUE(fita->isVisible());
    // When the control is shown the panel keeps its own shadow; the shadow argument only takes
    // effect when the control is hidden, below.
    EXPECT_EQ(panel->frameShadow(), QFrame::Sunken);

    Mod_Geral::ColocarNoPainel(fita, window.statusBar(), panel, QFrame::Raised, false);
    EXPECT_FALSE(fita->isVisible());
    EXPECT_EQ(panel->frameShadow(), QFrame::Raised);
}

TEST(SeleccionarTexto, SelectsTheWholeText)
{
    QLineEdit box("PT412345678");
    box.setCursorPosition(4);
    Mod_Geral::SeleccionarTexto(&box);
    // The cursor in the middle does not matter: the selection always runs from 0 over the whole
    // text, and an empty box gets no selection.
    EXPECT_EQ(box.selectionStart(), 0);
    EXPECT_EQ(box.selectedText(), u"PT412345678");
    QLineEdit empty;
    Mod_Geral::SeleccionarTexto(&empty);
    EXPECT_FALSE(empty.hasSelectedText());
}

TEST(CopiarParaClipboard, PutsPlainText)
{
    // Non-ASCII text comes back from the clipboard unchanged.
    Mod_Geral::CopiarParaClipboard(QString::fromUtf8("Guia nº 12"));
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("Guia nº 12"));
}

}  // namespace
