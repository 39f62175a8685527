/*
 * Checks the printing helpers of Mod_Geral against a prn::Printer that records what is printed.
 * Margins are read from the settings of a fresh empty data folder. The position helpers are
 * checked against the printer's own text measurements and current font. Rotated text and the
 * background mode are checked as recorded page items. Picture fitting is checked against a 2:1
 * image, and word wrapping against measured line widths.
 */
#include "ui/Mod_Geral_Impressao.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

#include "core/Settings.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDataFolder.h"

namespace {

// Each test starts in an empty data folder made current in SetUp, so margin keys are absent until
// a test writes them.
class MargensTest : public ::testing::Test {
protected:
    void SetUp() override { pasta.makeCurrent(); }

    TestDataFolder pasta{TestDataFolder::EmptyFolder};
    ScriptedMessages messages;  // none expected
};

TEST_F(MargensTest, MissingKeysGiveZero)
{
    // Both start at -1, so a reader that never writes its outputs would fail the zero checks.
    double topo = -1, esquerda = -1;
    Mod_Geral::LerMargens(topo, esquerda);
    EXPECT_EQ(topo, 0);
    EXPECT_EQ(esquerda, 0);
}

// Expected readings: "12.5" gives 12.5. "12,5" gives only 12, because a comma is not taken as a
// decimal mark. "abc" and "" give 0, and " 7 " gives 7 despite the spaces.
TEST_F(MargensTest, ReadAsNumbersWithAFullStop)
{
    const struct {
        const char* top;
        const char* left;
        double topo;
        double esquerda;
    } cases[] = {{"12.5", "20", 12.5, 20}, {"12,5", "abc", 12, 0}, {" 7 ", "", 7, 0}};
    // The cases share one folder, so each GravarIni overwrites the values the previous case left.
    for (const auto& c : cases) {
        GravarIni("Configuracao", "MargemTop", c.top);
        GravarIni("Configuracao", "MargemEsq", c.left);
        double topo = -1, esquerda = -1;
        Mod_Geral::LerMargens(topo, esquerda);
        EXPECT_DOUBLE_EQ(topo, c.topo) << c.top;
        EXPECT_DOUBLE_EQ(esquerda, c.esquerda) << c.left;
    }
}

class PrinterTest : public ::testing::Test {
protected:
    // Asserts exactly one page holding one item and returns it as text; std::get throws if that
    // item is of another kind.
    const prn::TextItem& onlyText() const
    {
        EXPECT_EQ(printer.pages().size(), 1u);
        EXPECT_EQ(printer.pages().front().items.size(), 1u);
        return std::get<prn::TextItem>(printer.pages().front().items.front());
    }
    prn::Printer printer;
};

TEST_F(PrinterTest, PositionsFromTheTextSize)
{
    const QString text = QStringLiteral("Livro de Registo de Existências");
    const double w = printer.TextWidth(text);
    const double h = printer.TextHeight(text);
    // A real, non-trivial width keeps the equalities below from passing with a zero measurement.
    ASSERT_GT(w, 10);
    // Centring between 10 and 110: the midpoint is 60, less half the width. A right edge of 0
    // stands for the page's ScaleWidth, and so does a right limit of 0 in PosicaoDireitaX.
    // Vertically, 20 to 30 centres on 25. Empty text has no width and lands on 60 exactly.
    EXPECT_DOUBLE_EQ(Mod_Geral::PosicaoCentradaX(text, 10, 110, printer), 60 - w / 2);
    EXPECT_DOUBLE_EQ(Mod_Geral::PosicaoCentradaX(text, 10, 0, printer), (10 + printer.ScaleWidth()) / 2 - w / 2);
    EXPECT_DOUBLE_EQ(Mod_Geral::PosicaoCentradaY(text, 20, 30, printer), 25 - h / 2);
    EXPECT_DOUBLE_EQ(Mod_Geral::PosicaoDireitaX(text, 200, printer), 200 - w);
    EXPECT_DOUBLE_EQ(Mod_Geral::PosicaoDireitaX(text, 0, printer), printer.ScaleWidth() - w);
    EXPECT_DOUBLE_EQ(Mod_Geral::PosicaoCentradaX("", 10, 110, printer), 60);
}

TEST_F(PrinterTest, PositionsFollowTheCurrentFont)
{
    // Raising the font to 20 widens "Total", so a right-aligned start at 200 must move left; the
    // helper measures with the printer's current font.
    const double small = Mod_Geral::PosicaoDireitaX("Total", 200, printer);
    printer.setFontSize(20);
    EXPECT_LT(Mod_Geral::PosicaoDireitaX("Total", 200, printer), small);
}

TEST_F(PrinterTest, BackgroundMode)
{
    // The background mode set before each Print is recorded on the item it produces: opaque first,
    // transparent second.
    Mod_Geral::DefinirModoFundo(printer, false);
    printer.Print("opaco", false);
    Mod_Geral::DefinirModoFundo(printer, true);
    printer.Print("transparente");
    const auto& items = printer.pages().front().items;
    EXPECT_FALSE(std::get<prn::TextItem>(items.at(0)).transparent);
    EXPECT_TRUE(std::get<prn::TextItem>(items.at(1)).transparent);
}

TEST_F(PrinterTest, RotatedTextAtTheCurrentPosition)
{
    printer.setCurrentX(30);
    printer.setCurrentY(50);
    // The angle 90.04 is expected back as 90.0, rounded to tenths; 45.06 becomes 45.1 in the next
    // test.
    Mod_Geral::ImprimirTextoRodado("Data de Nascimento", 90.04, "Arial", 7, false, true, false, printer);
    const prn::TextItem& item = onlyText();
    EXPECT_EQ(item.text, u"Data de Nascimento");
    EXPECT_EQ(item.pos, QPointF(30, 50));
    EXPECT_DOUBLE_EQ(item.angle, 90.0);
    EXPECT_EQ(item.font.name, u"Arial");
    EXPECT_TRUE(item.font.bold);
    EXPECT_FALSE(item.font.italic);
    // A whole number of printer dots, within half a dot of 7 points.
    const double dots = item.font.size * printer.Resolution() / 72.0;
    // The size must be a whole number of dots, within half a dot of 7 points. For example, at 600
    // dots per inch, 7 pt is 58.33 dots. That rounds to 58 dots, or 6.96 pt, which is within
    // 36/600 = 0.06 pt of 7.
    EXPECT_NEAR(dots, std::round(dots), 1e-9);
    EXPECT_NEAR(item.font.size, 7, 36.0 / printer.Resolution());
    // Printing rotated text leaves the current position and the printer's font as they were.
    EXPECT_EQ(printer.CurrentX(), 30);
    EXPECT_EQ(printer.CurrentY(), 50);
    EXPECT_EQ(printer.FontSize(), 10);  // the printer's own font is untouched
}

TEST_F(PrinterTest, RotatedAngleInTenths)
{
    Mod_Geral::ImprimirTextoRodado("x", 45.06, "Times New Roman", 6, true, false, true, printer);
    const prn::TextItem& item = onlyText();
    EXPECT_DOUBLE_EQ(item.angle, 45.1);
    EXPECT_TRUE(item.font.italic);
    EXPECT_TRUE(item.font.underline);
}

// The box shrinks along one side so its shape matches the 2:1 picture. A 40x40 box becomes 40x20,
// moved down (40-20)/2 = 10 when centring is on. A 10x100 box becomes 10x5 at y (100-5)/2 = 47.5.
// A 400x400 box keeps its full width, giving 400x200.
TEST(AjustarImagem, FitsTheBoxToThePicture)
{
    const QImage wide(200, 100, QImage::Format_RGB32);  // twice as wide as high
    const struct {
        QRectF box;
        bool centre;
        QRectF fitted;
    } cases[] = {
        {{5, 5, 40, 20}, false, {5, 5, 40, 20}},
        {{5, 5, 40, 20}, true, {5, 5, 40, 20}},
        {{5, 5, 40, 40}, true, {5, 15, 40, 20}},
        {{5, 5, 40, 40}, false, {5, 5, 40, 20}},
        {{0, 0, 10, 100}, true, {0, 47.5, 10, 5}},
        {{0, 0, 400, 400}, false, {0, 0, 400, 200}},
    };
    for (const auto& c : cases) {
        QRectF box = c.box;
        Mod_Geral::AjustarImagem(wide, box, c.centre);
        EXPECT_EQ(box, c.fitted);
    }
}

TEST(AjustarImagem, NullPictureLeavesTheBox)
{
    // A null image has no shape to match, so the box is expected back unchanged.
    QRectF box(1, 2, 3, 4);
    Mod_Geral::AjustarImagem(QImage(), box, true);
    EXPECT_EQ(box, QRectF(1, 2, 3, 4));
}

class QuebrarTextoTest : public PrinterTest {
protected:
    // Splits on any run of whitespace, so wrapped and original text can be compared word for word
    // wherever the breaks fall.
    static QStringList words(const QString& text) { return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts); }
    const QString longText = QStringLiteral(
        "O animal deu entrada na exploração por guia de entrada e foi pesado no dia seguinte "
        "tendo sido registado no livro de existências com a marca auricular indicada acima");
};

TEST_F(QuebrarTextoTest, ShortTextStaysOnOneLine)
{
    // A one-line result always ends in exactly one space, whether or not the input already had
    // one.
    EXPECT_EQ(Mod_Geral::QuebrarTexto("Vaca leiteira", 100, std::nullopt, printer), u"Vaca leiteira ");
    EXPECT_EQ(Mod_Geral::QuebrarTexto("Vaca leiteira ", 100, std::nullopt, printer), u"Vaca leiteira ");
}

TEST_F(QuebrarTextoTest, BlankTextGivesNothing)
{
    EXPECT_EQ(Mod_Geral::QuebrarTexto("", 100, std::nullopt, printer), u"");
    // Text of spaces only counts as empty and yields no trailing space.
    EXPECT_EQ(Mod_Geral::QuebrarTexto("   ", 100, std::nullopt, printer), u"");
}

TEST_F(QuebrarTextoTest, EveryLineFitsItsWidth)
{
    for (const auto& [first, next] : {std::pair{60.0, 60.0}, {30.0, 90.0}, {90.0, 30.0}}) {
        const QString wrapped = Mod_Geral::QuebrarTexto(longText, first, next, printer);
        const QStringList lines = wrapped.split("\r\n");
        ASSERT_GT(lines.size(), 1);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Each line must fit its width less 5. With first 30 and next 90, line one must be at
            // most 25 wide and the rest at most 85.
            const double limit = (i == 0 ? first : next) - 5;
            EXPECT_LE(printer.TextWidth(lines[i]), limit) << lines[i].toStdString();
            if (i + 1 < lines.size()) {
                EXPECT_FALSE(lines[i].endsWith(u' '));
            }
        }
        // Lines are joined by CRLF, and only the last line keeps the trailing space. No word may
        // be lost, split or reordered.
        EXPECT_TRUE(wrapped.endsWith(u' '));
        EXPECT_EQ(words(wrapped), words(longText));
    }
}

TEST_F(QuebrarTextoTest, AWordTooWideForAnyLineStillEnds)
{
    // The middle word is wider than any tested width; the wrap must still return with every word
    // kept in order.
    const QString text = QStringLiteral("a PT412345678PT412345678PT412345678 b c");
    for (const double width : {1.0, 5.0, 12.0}) {
        const QString wrapped = Mod_Geral::QuebrarTexto(text, width, std::nullopt, printer);
        EXPECT_EQ(words(wrapped), words(text)) << width;
    }
}

}  // namespace
