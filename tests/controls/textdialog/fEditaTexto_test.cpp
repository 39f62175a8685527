// The text dialog: a window of its own with a text and two buttons that
// do nothing yet, laid out with its margins and kept per user.
#include "controls/textdialog/fEditaTexto.h"

#include "ui/Twips.h"
#include "tests/support/Fotografia.h"
#include "tests/support/PastaDadosTeste.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class fEditaTextoTest : public ::testing::Test {
protected:
    PastaDadosTeste pasta;
};

TEST_F(fEditaTextoTest, EscAndBothButtonsLeaveItOpenAndUnchanged)
{
    fEditaTexto janela;
    EXPECT_EQ(janela.windowTitle(), "Texto");
    EXPECT_TRUE(janela.windowFlags() & Qt::Tool);
    janela.show();
    QApplication::setActiveWindow(&janela);
    janela.Texto->setPlainText("linha 1\nlinha 2");
    janela.bConfirmar->click();
    janela.bCancelar->click();
    QTest::keyClick(janela.Texto, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(janela.Texto->toPlainText(), "linha 1\nlinha 2");
    EXPECT_EQ(janela.bConfirmar->text(), "&Confirmar");
}

TEST_F(fEditaTextoTest, LaysOutItsChildrenWithA20TwipMargin)
{
    fEditaTexto janela;
    janela.show();
    janela.resize(Twips::px(6840), Twips::px(2535));
    const int m = Twips::px(20);
    const int w = janela.width();
    const int h = janela.height();
    const QRect cancelar = janela.bCancelar->geometry();
    EXPECT_EQ(cancelar.right() + 1, w - m);
    EXPECT_EQ(cancelar.bottom() + 1, h - m);
    EXPECT_EQ(janela.bConfirmar->geometry().right() + 1, cancelar.left() - m);
    EXPECT_EQ(janela.Texto->geometry(), QRect(m, 0, w - 2 * m, h - cancelar.height() - m));
    janela.resize(20, 20);  // too small: nothing fails
    EXPECT_GE(janela.Texto->width(), 0);
}

TEST_F(fEditaTextoTest, KeepsItsPlacePerUser)
{
    QWidget principal;  // a shown window tells the frame, as the main window does
    principal.show();
    {
        fEditaTexto janela;
        janela.setGeometry(120, 90, 500, 220);
        janela.show();
        janela.close();
    }
    fEditaTexto janela;
    EXPECT_EQ(janela.size(), QSize(500, 220));
}

TEST_F(fEditaTextoTest, Screenshot)
{
    fEditaTexto janela;
    janela.Texto->setPlainText(QStringLiteral("Observações do animal.\nSegunda linha."));
    janela.show();
    guardarImagem(janela, "fEditaTexto");
}

}  // namespace
