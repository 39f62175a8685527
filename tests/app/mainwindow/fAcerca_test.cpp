/*
 * Checks the about box: the version text built from a version triple, that the box shows the
 * program's version and title and closes only through its OK button, and where it opens. The
 * placement test first has no stored row in users.Tamanhos, then one stored row for this window.
 */
#include "app/mainwindow/fAcerca.h"

#include "core/ProgramState.h"
#include "tests/support/PastaDadosTeste.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

TEST(fAcercaTest, VersionLabel)
{
    // A revision of zero leaves the revision part out; both forms end in a trailing space.
    EXPECT_EQ(fAcerca::TextoVersao({2, 3, 0}), QStringLiteral("Versão 2.3 "));
    EXPECT_EQ(fAcerca::TextoVersao({2, 3, 15}), QStringLiteral("Versão 2.3 (Rev.15) "));
}

class fAcercaJanela : public ::testing::Test {
protected:
    PastaDadosTeste pasta;
};

TEST_F(fAcercaJanela, ShowsTheProgramsVersionAndClosesOnlyWithItsButton)
{
    fAcerca caixa;
    // Neither the close box nor the system menu is offered, so the OK button is the only way to
    // close the box.
    EXPECT_FALSE(caixa.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(caixa.windowFlags() & Qt::WindowSystemMenuHint);
    caixa.show();
    caixa.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(caixa.lVersao->text(), fAcerca::TextoVersao(schema::programVersion));
    EXPECT_EQ(caixa.windowTitle(), Arranque::TituloPrograma());
    caixa.bOk->click();
    EXPECT_FALSE(caixa.isVisible());
    EXPECT_EQ(caixa.result(), QDialog::Accepted);
}

TEST_F(fAcercaJanela, PlacedFromTheUsersStoredPlaceOrCentred)
{
    const QRect ecra = QGuiApplication::primaryScreen()->geometry();
    {
        fAcerca caixa;
        // With no stored row the box is centred: on a 1920-wide screen a 440-wide box starts 960 -
        // 220 = 740 from the left.
        EXPECT_EQ(caixa.pos(), ecra.topLeft() + QPoint(ecra.width() / 2 - caixa.width() / 2,
                                                        ecra.height() / 2 - caixa.height() / 2));
    }
    pasta.exec("INSERT INTO users.Tamanhos (Utilizador, Janela, Esquerda, Topo, Largura, Altura) "
               "VALUES ('Administrador', 'fAcerca', 1500, 3000, 30000, 30000)");
    fAcerca caixa;
    // The stored 1500 and 3000 come out as 100 and 200 pixels, so stored values are divided by 15.
    EXPECT_EQ(caixa.pos(), ecra.topLeft() + QPoint(100, 200));
    EXPECT_EQ(caixa.size(), QSize(440, 169));  // a fixed box keeps its size
    // Opening the box adds no row of its own.
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM users.Tamanhos").toInt(), 1);
}

}  // namespace
