/*
 * Tests Bevel's static DesenharLinhas, which returns indexed strokes for a shape, a style, a size
 * and a line thickness. The tests also cover a Bevel widget's default shape and style and the
 * mouse signals it raises. Each Traco carries a visibility flag, a line and a palette role, and
 * esperar checks all three at once.
 */
#include "controls/Bevel.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

using Traco = Bevel::Traco;

// Passes only if the stroke is visible and has exactly the given line and palette role.
void esperar(const Traco& t, const QLineF& linha, QPalette::ColorRole cor)
{
    EXPECT_TRUE(t.visivel);
    EXPECT_EQ(t.linha, linha);
    EXPECT_EQ(t.cor, cor);
}

TEST(BevelTest, ARuleAtFifteenTwipsPerPixel)
{
    // For a Linha 3000 wide with thickness 15, the Dark top line lies at y 0 and the Base line one
    // thickness lower at y 15. The third and fourth strokes stay hidden, and the raised style
    // swaps the two roles.
    auto l = Bevel::DesenharLinhas(Bevel::Linha, Bevel::Afundado, 3000, 60, 15, 15);
    esperar(l[0], QLineF(0, 0, 3000, 0), QPalette::Dark);
    esperar(l[1], QLineF(0, 15, 3000, 15), QPalette::Base);
    EXPECT_FALSE(l[2].visivel);
    EXPECT_FALSE(l[3].visivel);
    l = Bevel::DesenharLinhas(Bevel::Linha, Bevel::Elevado, 3000, 60, 15, 15);
    EXPECT_EQ(l[0].cor, QPalette::Base);
    EXPECT_EQ(l[1].cor, QPalette::Dark);
}

TEST(BevelTest, ASunkenBox)
{
    // In a 3000 x 1500 box with thickness 15, the bottom stroke sits at 1500 - 15 = 1485 and the
    // right one at 3000 - 15 = 2985. The left stroke runs from 15 to 1485, between the top and
    // bottom lines.
    const auto l = Bevel::DesenharLinhas(Bevel::Caixa, Bevel::Afundado, 3000, 1500, 15, 15);
    esperar(l[0], QLineF(0, 0, 3000, 0), QPalette::Dark);
    esperar(l[2], QLineF(0, 15, 0, 1485), QPalette::Dark);
    esperar(l[1], QLineF(0, 1485, 3000, 1485), QPalette::Base);
    esperar(l[3], QLineF(2985, 0, 2985, 1500), QPalette::Base);
}

TEST(BevelTest, AnotherStyleKeepsTheShapeColours)
{
    // A style value of 2 keeps the same roles as the sunken box.
    const auto l = Bevel::DesenharLinhas(Bevel::Caixa, 2, 3000, 1500, 15, 15);
    EXPECT_EQ(l[0].cor, QPalette::Dark);
    EXPECT_EQ(l[1].cor, QPalette::Base);
    EXPECT_EQ(l[3].cor, QPalette::Base);
}

TEST(BevelTest, ChangingTheShapeOfAControl)
{
    Bevel b;
    EXPECT_EQ(b.Tipo(), Bevel::Caixa);
    EXPECT_EQ(b.Estilo(), Bevel::Afundado);
    b.setTipo(Bevel::Linha);
    // With thickness 1 the second line of a Linha lies at y 1.
    const auto l = Bevel::DesenharLinhas(b.Tipo(), b.Estilo(), 200, 50, 1, 1);
    EXPECT_FALSE(l[2].visivel);
    EXPECT_EQ(l[1].linha, QLineF(0, 1, 200, 1));
}

TEST(BevelTest, MouseEventsOfItsSurface)
{
    Bevel b;
    b.resize(100, 40);
    QList<QVariantList> baixo;
    int cliques = 0;
    // MouseDown gives the button and modifiers as integers and the position as doubles, so a left
    // press with Shift at 10,20 arrives as 1, 1, 10.0, 20.0.
    QObject::connect(&b, &Bevel::MouseDown, [&](int botao, int teclas, double x, double y) {
        baixo.append({botao, teclas, x, y});
    });
    QObject::connect(&b, &Bevel::Click, [&] { ++cliques; });
    const QPointF ponto(10, 20);
    QMouseEvent press(QEvent::MouseButtonPress, ponto, b.mapToGlobal(ponto), Qt::LeftButton, Qt::LeftButton,
                      Qt::ShiftModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, ponto, b.mapToGlobal(ponto), Qt::LeftButton, Qt::NoButton,
                        Qt::ShiftModifier);
    QCoreApplication::sendEvent(&b, &press);
    QCoreApplication::sendEvent(&b, &release);
    ASSERT_EQ(baixo.size(), 1);
    EXPECT_EQ(baixo[0], QVariantList({1, 1, 10.0, 20.0}));
    // One press and release pair gives exactly one Click.
    EXPECT_EQ(cliques, 1);
}

}  // namespace
