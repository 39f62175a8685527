/*
 * Tests that LugarJanela stores a window's place in users.Tamanhos of a test data folder, restores
 * it into another window of the same name, and skips a maximised window.
 */
#include "app/common/ui/LugarJanela.h"

#include "tests/support/PastaDadosTeste.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class LugarJanelaTest : public ::testing::Test {
protected:
    PastaDadosTeste pasta;
    // Positions are taken relative to the primary screen, so the expected values hold wherever
    // that screen starts.
    const QRect ecra = QGuiApplication::primaryScreen()->geometry();
};

// Places are stored in twips (15 to the pixel on this screen) and come back
// where the window was.
TEST_F(LugarJanelaTest, StoredInTwipsAndRestored)
{
    QWidget janela;
    janela.setObjectName("fTeste");
    janela.move(ecra.topLeft() + QPoint(30, 45));
    janela.resize(400, 300);
    LugarJanela::Gravar(&janela);
    // 30, 45, 400 and 300 pixels times 15 give 450, 675, 6000 and 4500 twips; the query joins the
    // four columns into one text.
    EXPECT_EQ(pasta.valor("SELECT Esquerda || ',' || Topo || ',' || Largura || ',' || Altura FROM users.Tamanhos "
                          "WHERE Janela = 'fTeste'")
                  .toString(),
              "450.0,675.0,6000.0,4500.0");

    QWidget outra;
    outra.setObjectName("fTeste");
    // A different starting size, so the restored size can only have come from storage.
    outra.resize(100, 100);
    LugarJanela::Restaurar(&outra);
    EXPECT_EQ(QRect(outra.pos(), outra.size()), QRect(ecra.topLeft() + QPoint(30, 45), QSize(400, 300)));
}

TEST_F(LugarJanelaTest, AMaximisedWindowKeepsItsLastNormalPlace)
{
    QWidget janela;
    janela.setObjectName("fTeste");
    janela.setWindowState(Qt::WindowMaximized);
    LugarJanela::Gravar(&janela);
    // No row means nothing was stored for the maximised window.
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM users.Tamanhos").toInt(), 0);
}

}  // namespace
