/*
 * Tests ImageView. The pure function Ajustar fits a picture size into a control size and returns
 * where the picture is drawn, and Limitar keeps a panning offset within the edges. The widget
 * redraws to the fitted rectangle and offers a right-click menu of fitting choices and the file
 * name. At actual size it shows the picture in ImgSpan, which drags within the bounds Limitar
 * gives.
 */
#include "controls/picture/ImageView.h"

#include "tests/support/ScriptedMessages.h"

#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Ajuste {
    QSize imagem;
    bool aumentar;
    bool centrarV;
    bool centrarH;
    QRect esperado;
};

class ImageViewAjusteTest : public ::testing::TestWithParam<Ajuste> {};

// In a control of 3000 x 2000 twips.
TEST_P(ImageViewAjusteTest, WhereAFittedPictureIsDrawn)
{
    const Ajuste& a = GetParam();
    // Enlarging takes the smaller of 3000/1500 and 2000/500, which is 2, giving 3000 by 1000
    // centred at y 500. A 6000 by 1000 picture shrinks by 0.5 to 3000 by 500 even without
    // enlarging. A zero side gives an empty rectangle.
    EXPECT_EQ(ImageView::Ajustar(a.imagem, QSize(3000, 2000), a.aumentar, a.centrarV, a.centrarH), a.esperado);
}

// With centrarV off, x becomes 0 while y stays at 750; with centrarH off, y becomes 0 while x
// stays at 750.
INSTANTIATE_TEST_SUITE_P(Casos, ImageViewAjusteTest,
                         ::testing::Values(Ajuste{{1500, 500}, false, true, true, {750, 750, 1500, 500}},
                                           Ajuste{{1500, 500}, true, true, true, {0, 500, 3000, 1000}},
                                           Ajuste{{6000, 1000}, false, true, true, {0, 750, 3000, 500}},
                                           Ajuste{{1500, 500}, false, false, true, {0, 750, 1500, 500}},
                                           Ajuste{{1500, 500}, false, true, false, {750, 0, 1500, 500}},
                                           Ajuste{{0, 500}, false, true, true, {}},
                                           Ajuste{{1500, 0}, true, true, true, {}}));

TEST(ImageView, PanningStopsAtTheEdges)
{
    // The offset stays between view - size and 0. For 300 in 200 that range is -100 to 0, so -150
    // becomes -100 and 20 becomes 0.
    EXPECT_EQ(ImageView::Limitar(-50, 100, 200), 0);   // smaller: stays at 0
    EXPECT_EQ(ImageView::Limitar(-50, 300, 200), -50);
    EXPECT_EQ(ImageView::Limitar(-150, 300, 200), -100);
    EXPECT_EQ(ImageView::Limitar(20, 300, 200), 0);
}

QImage imagem(int largura, int altura)
{
    QImage i(largura, altura, QImage::Format_RGB32);
    i.fill(Qt::red);
    return i;
}

class ImageViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        v.resize(200, 100);
        v.show();
    }
    QAction* item(const char* nome) { return v.menu()->findChild<QAction*>(nome); }

    ImageView v;
};

TEST_F(ImageViewTest, DrawsFittedAndClearsForAnEmptyPicture)
{
    v.setmPicture(imagem(100, 20));
    // 100 by 20 in 200 by 100 is centred without enlarging: x is (200 - 100) / 2 = 50 and y is
    // (100 - 20) / 2 = 40.
    EXPECT_EQ(v.desenho(), QRect(50, 40, 100, 20));
    v.setAumentarIndef(true);
    EXPECT_EQ(v.desenho(), QRect(50, 40, 100, 20));  // until the next redraw
    v.resize(200, 101);
    // The resize redraws. Enlarging by the smaller of 200/100 and 101/20, which is 2, gives 200 by
    // 40, and y (101 - 40) / 2 comes out as 30.
    EXPECT_EQ(v.desenho(), QRect(0, 30, 200, 40));
    v.setmPicture(QImage());
    EXPECT_TRUE(v.desenho().isEmpty());
}

TEST_F(ImageViewTest, TheMenuShowsTheFileNameOnlyWhenThereIsOne)
{
    QTest::mousePress(&v, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(v.menu()->isVisible());
    EXPECT_FALSE(item("mnu_FileName")->isVisible());
    EXPECT_FALSE(item("mnu_sep2")->isVisible());
    v.menu()->hide();
    QTest::mouseRelease(&v, Qt::RightButton, {}, QPoint(10, 10));
    v.setFileName("/logos/empresa.bmp");
    QTest::mousePress(&v, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(item("mnu_FileName")->isVisible());
    ScriptedMessages mensagens;
    // Triggering the item must show exactly the file name in an information box titled Nome do
    // Ficheiro.
    mensagens.expect("/logos/empresa.bmp").exactly().withTitle("Nome do Ficheiro").withIcon(msg::Information);
    item("mnu_FileName")->trigger();
    v.menu()->hide();
    // The test's mouse keeps a pressed button until it is released.
    QTest::mouseRelease(&v, Qt::RightButton, {}, QPoint(10, 10));
}

TEST_F(ImageViewTest, WithoutMenusARightClickOnlyRaisesMouseDown)
{
    v.setMenus(false);
    QList<int> botoes;
    QObject::connect(&v, &ImageView::MouseDown, [&](int b, int, double, double) { botoes << b; });
    QTest::mousePress(&v, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&v, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_FALSE(v.menu()->isVisible());
    // The right button arrives as 2.
    EXPECT_EQ(botoes, QList<int>{2});
}

TEST_F(ImageViewTest, ActualSizeGreysTheFittingChoices)
{
    item("mnu_Original")->trigger();
    EXPECT_TRUE(v.TamanhoOriginal());
    for (const char* nome : {"mnu_CentrarV", "mnu_CentrarH", "mnu_Aumentar"})
        EXPECT_FALSE(item(nome)->isEnabled()) << nome;
    // A second trigger turns actual size off and enables the fitting choices again.
    item("mnu_Original")->trigger();
    EXPECT_TRUE(item("mnu_Aumentar")->isEnabled());
    item("mnu_CentrarV")->trigger();
    // CentrarVertical starts on, so triggering its item turns it off.
    EXPECT_FALSE(v.CentrarVertical());
}

TEST_F(ImageViewTest, ASmallPictureAtActualSizeStaysInTheCorner)
{
    v.setmPicture(imagem(50, 30));
    item("mnu_Original")->trigger();
    EXPECT_TRUE(v.ImgSpan()->isVisible());
    QTest::mousePress(v.ImgSpan(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(v.ImgSpan(), QPoint(30, 25));
    QTest::mouseRelease(v.ImgSpan(), Qt::LeftButton, {}, QPoint(30, 25));
    // A 50 by 30 picture is smaller than 200 by 100 both ways, so Limitar keeps it at 0, 0
    // whatever the drag.
    EXPECT_EQ(v.ImgSpan()->pos(), QPoint(0, 0));
}

TEST_F(ImageViewTest, ALargePictureDragsUntilItsEdgesMeetTheControls)
{
    v.setmPicture(imagem(500, 300));
    item("mnu_Original")->trigger();
    QTest::mousePress(v.ImgSpan(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(v.ImgSpan(), QPoint(60, 80));
    // Dragging from (100, 100) to (60, 80) moves the picture by (-40, -20).
    EXPECT_EQ(v.ImgSpan()->pos(), QPoint(-40, -20));
    QTest::mouseMove(v.ImgSpan(), QPoint(-900, -900));
    // The limits are 200 - 500 = -300 and 100 - 300 = -200.
    EXPECT_EQ(v.ImgSpan()->pos(), QPoint(-300, -200));
    QTest::mouseRelease(v.ImgSpan(), Qt::LeftButton, {}, QPoint(0, 0));
    v.resize(400, 250);
    // At 400 by 250 the limits become -100 and -50, and the resize pulls the offset back to them.
    EXPECT_EQ(v.ImgSpan()->pos(), QPoint(-100, -50));
}

}  // namespace
