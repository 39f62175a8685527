/*
 * Tests capture of a whole window with its frame and of a rectangle of its client area. The
 * fixture builds a red window with a blue 20 x 20 square at 100,50 and sizes it so that its frame,
 * not its client area, measures 9000 x 6000 twips. It records where the client area starts inside
 * the frame, so pixel checks on a whole-window picture can use client coordinates.
 */
#include "controls/capture/Mod_CapTurePrint.h"

#include "ui/Twips.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window of 9000 x 6000 twips, frame included, red with a blue square at
// 100,50 of its client area.
class CapturaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        janela.show();
        QApplication::processEvents();
        // The frame's thickness is known only once the window is shown, so show comes first.
        // Subtracting it makes frameGeometry equal the twip size.
        const QSize moldura = janela.frameGeometry().size() - janela.size();
        janela.resize(QSize(Twips::px(9000), Twips::px(6000)) - moldura);
        janela.setAutoFillBackground(true);
        QPalette p = janela.palette();
        p.setColor(QPalette::Window, Qt::red);
        janela.setPalette(p);
        quadrado.setParent(&janela);
        quadrado.setGeometry(100, 50, 20, 20);
        quadrado.setAutoFillBackground(true);
        p.setColor(QPalette::Window, Qt::blue);
        quadrado.setPalette(p);
        quadrado.show();
        QApplication::processEvents();
        // Offset of the client area's top-left corner from the frame's top-left corner.
        cliente = janela.geometry().topLeft() - janela.frameGeometry().topLeft();
    }

    QWidget janela;
    QPoint cliente;
    QWidget quadrado;
};

TEST_F(CapturaTest, TheWholeWindowAtOnePixelPerScreenPixel)
{
    const QImage imagem = Mod_CapTurePrint::CapturarFormulario(&janela);
    EXPECT_EQ(imagem.size(), janela.frameGeometry().size());
    // 9000 x 6000 twips are expected to come out as 600 x 400 pixels, which is 15 twips per pixel.
    EXPECT_EQ(imagem.size(), QSize(600, 400));
    EXPECT_EQ(imagem.pixelColor(cliente + QPoint(5, 5)), QColor(Qt::red));
    EXPECT_EQ(imagem.pixelColor(cliente + QPoint(110, 60)), QColor(Qt::blue));
}

TEST_F(CapturaTest, AnAreaOfTheClientArea)
{
    // The 30 x 30 area at 100,50 starts at the square's corner, so 5,5 is blue and 25,25, beyond
    // the square's 20 pixels, is red.
    const QImage imagem = Mod_CapTurePrint::CapturarJanela(&janela, true, 100, 50, 30, 30);
    EXPECT_EQ(imagem.size(), QSize(30, 30));
    EXPECT_EQ(imagem.pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(imagem.pixelColor(25, 25), QColor(Qt::red));
}

TEST_F(CapturaTest, ThePictureHoldsWhatIsShownAtTheMoment)
{
    // Hiding the square before capturing checks that the picture is read from what is shown now.
    quadrado.hide();
    QApplication::processEvents();
    EXPECT_EQ(Mod_CapTurePrint::CapturarFormulario(&janela).pixelColor(cliente + QPoint(110, 60)), QColor(Qt::red));
}

}  // namespace
