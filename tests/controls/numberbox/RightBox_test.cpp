/*
 * Tests RightBox, a number box. Its inner line edit shows the value formatted by the picture and
 * unit while unfocused, and as a plain number, all selected, while focused. The value is taken
 * from the typed text when focus leaves. Each keystroke that changes the number raises
 * ValorAlterado, whose two double references a handler may change, and a KeyPress handler may
 * replace a key before it reaches the box. The fixture sets the Portugal Portuguese locale, so
 * formatted text uses a decimal comma while plain text keeps a point, and TearDown goes back to
 * the C locale.
 */
#include "controls/numberbox/RightBox.h"

#include "tests/controls/AnfitriaoTeste.h"
#include "tests/support/QStringPrinter.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class RightBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        QObject::connect(caixa(), &RightBox::ValorAlterado,
                         [this](double& novo, double& antigo) { alterados.append({novo, antigo}); });
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    RightBox* caixa() { return host.controlo; }
    QString texto() { return caixa()->Texto(); }

    AnfitriaoTeste<RightBox> host{200, 21};
    QList<QPair<double, double>> alterados;
};

TEST_F(RightBoxTest, AValueWithAPictureAndAUnit)
{
    caixa()->setMascara("0.00");
    caixa()->setRadical(" kg");
    caixa()->setValor(2.5);
    EXPECT_EQ(texto(), "2,50 kg");
    host.focar(caixa()->Caixa());
    EXPECT_EQ(texto(), "2.5");
    EXPECT_EQ(caixa()->Caixa()->selectedText(), "2.5");
    host.sair();
    EXPECT_EQ(texto(), "2,50 kg");
    EXPECT_DOUBLE_EQ(caixa()->Valor(), 2.5);
}

// Focus is given before the window shows, so the box must switch to its plain text when the window
// is activated rather than through the fixture's focar. This test has no fixture, so it sets and
// restores the locale itself.
TEST(RightBoxAoAbrir, ABoxFocusedAsItsWindowOpensEditsThePlainNumberAndKeepsTheValue)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    QWidget janela;
    auto* caixa = new RightBox(&janela);
    auto* outro = new QLineEdit(&janela);
    caixa->setGeometry(0, 0, 200, 21);
    outro->setGeometry(0, 40, 100, 21);
    caixa->setMascara("0.00");
    caixa->setRadical(" kg");
    caixa->setValor(2.5);
    caixa->setFocus();
    janela.show();
    QApplication::setActiveWindow(&janela);
    QApplication::processEvents();
    ASSERT_TRUE(caixa->Caixa()->hasFocus());
    EXPECT_EQ(caixa->Texto(), "2.5");
    // A value set while the box is focused shows at once as plain text.
    caixa->setValor(3.25);
    EXPECT_EQ(caixa->Texto(), "3.25");
    outro->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(caixa->Valor(), 3.25);
    EXPECT_EQ(caixa->Texto(), "3,25 kg");
    QLocale::setDefault(QLocale::c());
}

TEST_F(RightBoxTest, TabAndShiftTabLeaveTheBoxWithTheTypedValue)
{
    for (const Qt::Key tecla : {Qt::Key_Tab, Qt::Key_Backtab}) {
        SCOPED_TRACE(tecla);
        caixa()->setValor(0);
        host.focar(caixa()->Caixa());
        QTest::keyClicks(caixa()->Caixa(), "7.5");
        QTest::keyClick(caixa()->Caixa(), tecla);
        QApplication::processEvents();
        EXPECT_FALSE(caixa()->Caixa()->hasFocus());
        // Both Tab and Shift+Tab move focus away, and the typed 7.5 becomes the value.
        EXPECT_DOUBLE_EQ(caixa()->Valor(), 7.5);
    }
}

TEST_F(RightBoxTest, FocusComingAndGoingWithoutTypingKeepsEveryDigit)
{
    const double valor = 0.1 + 0.2;  // more digits than the plain text shows
    caixa()->setValor(valor);
    host.focar(caixa()->Caixa());
    host.sair();
    // 0.1 + 0.2 is 0.30000000000000004, so the exact comparison fails if leaving the box reads the
    // value back from its text.
    EXPECT_EQ(caixa()->Valor(), valor);
}

TEST_F(RightBoxTest, ZeroShownOrEmpty)
{
    caixa()->setMascara("0.00");
    EXPECT_EQ(texto(), "0,00");
    caixa()->setMostraZero(false);
    EXPECT_EQ(texto(), "");
    host.focar(caixa()->Caixa());
    EXPECT_EQ(caixa()->Caixa()->selectedText(), "0");
}

TEST_F(RightBoxTest, TypingRaisesForEachNewNumberAndLeavingTakesIt)
{
    host.focar(caixa()->Caixa());
    // Drops anything recorded before the typing starts.
    alterados.clear();
    QTest::keyClicks(caixa()->Caixa(), "123");
    // Each prefix, 1, 12 and 123, is raised with an old value of 0, because Valor changes only
    // when focus leaves.
    EXPECT_EQ(alterados, (QList<QPair<double, double>>{{1, 0}, {12, 0}, {123, 0}}));
    EXPECT_DOUBLE_EQ(caixa()->Valor(), 0);
    host.sair();
    EXPECT_DOUBLE_EQ(caixa()->Valor(), 123);
}

TEST_F(RightBoxTest, OnlyDigitsThePointAndBackspaceReachTheBox)
{
    host.focar(caixa()->Caixa());
    QTest::keyClicks(caixa()->Caixa(), "1-,a.2.3");
    // The minus sign, the comma and the letter are dropped, while every point is kept, even a
    // second one.
    EXPECT_EQ(texto(), "1.2.3");
    QTest::keyClick(caixa()->Caixa(), Qt::Key_Return);
    QTest::keyClick(caixa()->Caixa(), Qt::Key_Backspace);
    EXPECT_EQ(texto(), "1.2.");
    host.sair();
    // Return adds nothing and Backspace removes the last point; the text 1.2. reads as 1.2.
    EXPECT_DOUBLE_EQ(caixa()->Valor(), 1.2);
}

TEST_F(RightBoxTest, KeyPressMayChangeTheKey)
{
    QObject::connect(caixa(), &RightBox::KeyPress, [](int& tecla) {
        // Without this handler the comma would be dropped, as the previous test shows. The value
        // the handler writes into the int reference is the key the box receives.
        if (tecla == ',')
            tecla = '.';
    });
    host.focar(caixa()->Caixa());
    QTest::keyClicks(caixa()->Caixa(), "1,5");
    EXPECT_EQ(texto(), "1.5");
}

TEST_F(RightBoxTest, AShownValueThatReadsBackOtherwiseRaises)
{
    QLocale::setDefault(QLocale::c());
    caixa()->setMascara("0");
    caixa()->setValor(2.6);
    // Under mask 0, 2.6 shows as 3. Because 3 differs from 2.6, ValorAlterado is raised with new 3
    // and old 2.6.
    EXPECT_EQ(texto(), "3");
    EXPECT_EQ(alterados.last(), (QPair<double, double>{3, 2.6}));
    EXPECT_DOUBLE_EQ(caixa()->ValorMascara(), 3);
}

TEST_F(RightBoxTest, TheUnitIsLeftOutOfTheValueShown)
{
    QLocale::setDefault(QLocale::c());
    caixa()->setRadical(" kg");
    caixa()->setValor(2.5);
    EXPECT_EQ(texto(), "2.5 kg");
    EXPECT_DOUBLE_EQ(caixa()->ValorMascara(), 2.5);
    caixa()->Caixa()->setText("7");
    // A text set without the unit reads as 0 through ValorMascara.
    EXPECT_DOUBLE_EQ(caixa()->ValorMascara(), 0);
}

TEST_F(RightBoxTest, AHandlerAssigningOldValueChangesTheValue)
{
    // The handler copies the new value into the old one, and the box then holds 9.
    QObject::connect(caixa(), &RightBox::ValorAlterado, [](double& novo, double& antigo) { antigo = novo; });
    caixa()->Caixa()->setText("9");
    EXPECT_DOUBLE_EQ(caixa()->Valor(), 9);
}

TEST_F(RightBoxTest, NeverLowerThan285Twips)
{
    // 100 / 15 is 6 pixels, far below the minimum. The box becomes 19 pixels high, 285 twips at 15
    // twips a pixel, and the inner edit fills it.
    caixa()->resize(100, 100 / 15);
    EXPECT_EQ(caixa()->height(), 19);
    EXPECT_EQ(caixa()->Caixa()->geometry(), QRect(0, 0, 100, 19));
}

TEST_F(RightBoxTest, ForwardsClicksAndKeys)
{
    int cliques = 0;
    QList<int> teclas;
    QObject::connect(caixa(), &RightBox::Click, [&] { ++cliques; });
    QObject::connect(caixa(), &RightBox::KeyDown, [&](int k, int) { teclas << k; });
    QTest::mouseClick(caixa()->Caixa(), Qt::LeftButton);
    QTest::keyClick(caixa()->Caixa(), Qt::Key_5);
    EXPECT_EQ(cliques, 1);
    EXPECT_EQ(teclas, QList<int>{Qt::Key_5});
}

}  // namespace
