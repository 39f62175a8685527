/*
 * Checks GenPainel as a widget in two ways: by grabbing it to an image and sampling pixels, and by
 * driving it with QTest mouse events. The tests cover the two-tone border chosen by the bevel, the
 * ball label's place in the top-right corner across resizes, the left-press sink seen by MouseDown
 * and MouseUp, the raised state after a double click, and where the five text lines land in
 * horizontal and vertical layout. Small helpers fetch a system palette colour, compare colours
 * within one step per channel and render the panel to an image.
 */
#include "herd/genealogy/GenPainel.h"

#include "tests/herd/genealogy/DuploClique.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Resolves a system colour index through CorGuardada, so the expected border shades follow
// whatever palette is running.
QColor sistema(int indice)
{
    return CorGuardada::DoSistema(indice).cor();
}

// The grab rounds a palette colour's channels by one step at most.
bool parecida(const QColor& a, const QColor& b)
{
    // Alpha is ignored, and each channel may differ by at most one: 128 against 129 passes, but
    // 128 against 130 fails.
    return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1
           && std::abs(a.blue() - b.blue()) <= 1;
}

QImage imagem(GenPainel& p)
{
    // grab() renders the widget into a pixmap, so the first test can sample pixels without ever
    // calling show().
    return p.grab().toImage();
}

TEST(GenPainel, TheBorderIsRaisedForZeroAndSunkenForAnyOtherBevel)
{
    GenPainel p;
    p.resize(60, 40);
    p.setBackColor(CorGuardada::DoValor(0x00FF00));  // green
    // Bevel 0 expects white and system colour 0x16 on the top-left edges, with black and system
    // colour 0x10 on the bottom-right; any other bevel swaps the two pairs.
    const QColor branco(Qt::white), preto(Qt::black), luz = sistema(0x16), sombra = sistema(0x10);
    struct Caso {
        int bevel;
        QColor foraCima, dentroCima, foraBaixo, dentroBaixo;
    };
    // Bevel 2 expects the same colours as bevel 1, which shows that every non-zero value draws the
    // sunken border, not only 1.
    const QList<Caso> casos = {{0, branco, luz, preto, sombra}, {1, preto, sombra, branco, luz},
                               {2, preto, sombra, branco, luz}};
    for (const Caso& c : casos) {
        p.setBevel(c.bevel);
        const QImage i = imagem(p);
        struct Ponto {
            QPoint sitio;
            QColor cor;
        };
        // On the 60x40 panel, row 0 and column 0 are the outer top-left ring and row/column 1 the
        // inner one. Row 39 and column 59 are the outer bottom-right ring and 38/58 the inner one.
        // The corner (59,39) belongs to the bottom-right, and (30,20) must show the green
        // background.
        const QList<Ponto> pontos = {
            {{10, 0}, c.foraCima},    {{0, 10}, c.foraCima},    {{10, 1}, c.dentroCima}, {{1, 10}, c.dentroCima},
            {{10, 39}, c.foraBaixo},  {{59, 10}, c.foraBaixo},  {{59, 39}, c.foraBaixo}, {{10, 38}, c.dentroBaixo},
            {{58, 10}, c.dentroBaixo}, {{30, 20}, QColor(Qt::green)},
        };
        // The message names the bevel and pixel of any mismatch, since one loop covers three
        // bevels and ten points each.
        for (const Ponto& pt : pontos)
            EXPECT_TRUE(parecida(QColor(i.pixel(pt.sitio)), pt.cor))
                << "bevel " << c.bevel << " at " << pt.sitio.x() << "," << pt.sitio.y();
    }
}

TEST(GenPainel, TheBallStandsThreePixelsFromTopAndRightAfterResizes)
{
    GenPainel p;
    p.show();
    // The ball starts hidden. MostrarBola shows it, and MostradaBola reports that state.
    EXPECT_TRUE(p.imgBola->isHidden());
    p.MostrarBola();
    EXPECT_TRUE(p.MostradaBola());
    for (int largura : {106, 46, 200}) {
        p.resize(largura, 70);
        EXPECT_FALSE(p.imgBola->isHidden());
        // The 11x10 label keeps 3 pixels from the top and right edges. At width 106 its x is
        // 106-3-11 = 92, and at 46 it is 32, so each resize must move it.
        EXPECT_EQ(p.imgBola->geometry(), QRect(largura - 3 - 11, 3, 11, 10)) << largura;
    }
    // setMostradaBola(false) hides the label again.
    p.setMostradaBola(false);
    EXPECT_TRUE(p.imgBola->isHidden());
}

TEST(GenPainel, TheLeftPressSinksARaisedPanelBeforeTheEventsAndOnlyThen)
{
    struct Caso {
        bool mostraClick;
        Qt::MouseButton botao;
        int bevelInicial;
        int bevelPremido;  // as MouseDown sees it
    };
    // A left press turns bevel 0 into 1 and 1 into 0 before MouseDown fires. Bevel 2, the other
    // buttons, and MostraClick off all leave the bevel as set. By MouseUp every case must be back
    // at its initial bevel.
    const QList<Caso> casos = {
        {true, Qt::LeftButton, 0, 1},  {true, Qt::LeftButton, 1, 0},   {true, Qt::LeftButton, 2, 2},
        {true, Qt::RightButton, 0, 0}, {true, Qt::MiddleButton, 0, 0}, {false, Qt::LeftButton, 0, 0},
    };
    for (const Caso& c : casos) {
        // A fresh panel per case keeps one case's bevel and signal connections out of the next.
        GenPainel p;
        p.resize(60, 40);
        p.show();
        p.setMostraClick(c.mostraClick);
        p.setBevel(c.bevelInicial);
        int visto = -1, solto = -1, botao = 0;
        QObject::connect(&p, &GenPainel::MouseDown, [&](int b, int, double, double) {
            visto = p.Bevel();
            botao = b;
        });
        QObject::connect(&p, &GenPainel::MouseUp, [&](int, int, double, double) { solto = p.Bevel(); });
        QTest::mousePress(&p, c.botao, {}, QPoint(10, 10));
        EXPECT_EQ(visto, c.bevelPremido);
        // MouseDown reports the button as 1 for left, 2 for right and 4 for middle.
        EXPECT_EQ(botao, c.botao == Qt::LeftButton ? 1 : c.botao == Qt::RightButton ? 2 : 4);
        QTest::mouseRelease(&p, c.botao, {}, QPoint(10, 10));
        EXPECT_EQ(solto, c.bevelInicial);
    }
}

TEST(GenPainel, ADoubleClickLeavesThePanelRaised)
{
    GenPainel p;
    p.resize(60, 40);
    p.show();
    int duplos = 0;
    QObject::connect(&p, &GenPainel::DblClick, [&] { ++duplos; });
    duploClique(&p);
    // DblClick fires once, and the press toggle has been undone, leaving bevel 0.
    EXPECT_EQ(duplos, 1);
    EXPECT_EQ(p.Bevel(), 0);
}

TEST(GenPainel, AVerticalPanelWritesUpwardsFromTheBottomLeft)
{
    GenPainel p;
    p.resize(46, 100);
    p.setBackColor(CorGuardada::DoValor(0xFFFFFF));
    p.setForeColor(CorGuardada::DoValor(0));
    // Only the tag is set, so all ink counted in the column comes from it.
    p.setAuricular("PT123456789");
    auto tinta = [&p](const QRect& zona) {
        const QImage i = p.grab().toImage();
        int escuros = 0;
        for (int y = zona.top(); y <= zona.bottom(); ++y)
            for (int x = zona.left(); x <= zona.right(); ++x)
                escuros += QColor(i.pixel(x, y)).lightness() < 128;
        return escuros;
    };
    // h is one text line height in the panel's font. The test assumes a vertical column is that
    // wide.
    const int h = QFontMetrics(p.font()).height();
    // The tag is the second column: one letter height from the left.
    const QRect coluna(3 + h, 20, h, 74);
    p.setVertical(false);
    // In horizontal layout the strip holds little tag ink. More dark pixels after
    // setVertical(true) show that the tag was turned into the column.
    const int deitado = tinta(coluna);
    p.setVertical(true);
    EXPECT_GT(tinta(coluna), deitado);
    EXPECT_EQ(tinta(QRect(3 + h, 94, h, 3)), 0);  // starts 6 pixels above the bottom
}

TEST(GenPainel, AHorizontalPanelWritesFiveLinesDown)
{
    GenPainel p;
    p.resize(106, 90);
    p.setBackColor(CorGuardada::DoValor(0xFFFFFF));
    p.setForeColor(CorGuardada::DoValor(0));
    const int h = QFontMetrics(p.font()).height();
    auto linhaEscrita = [&p, h](int k) {
        const QImage i = p.grab().toImage();
        for (int y = 3 + k * h; y < 3 + (k + 1) * h && y < i.height() - 2; ++y)
            for (int x = 3; x < 60; ++x)
                if (QColor(i.pixel(x, y)).lightness() < 128)
                    return true;
        return false;
    };
    // The setters are listed in the expected top-to-bottom order: parentage, tag, then the three
    // parameters.
    const QList<void (GenPainel::*)(const QString&)> linhas = {&GenPainel::setParentesco, &GenPainel::setAuricular,
                                                               &GenPainel::setParametro1, &GenPainel::setParametro2,
                                                               &GenPainel::setParametro3};
    for (int k = 0; k < linhas.size(); ++k) {
        // Every line is cleared first, so only line k carries "WWW" and exactly band k must show
        // ink.
        for (auto set : linhas)
            (p.*set)(QString());
        (p.*linhas[k])("WWW");
        for (int j = 0; j < linhas.size(); ++j)
            EXPECT_EQ(linhaEscrita(j), j == k) << "text " << k << " line " << j;
    }
}

}  // namespace
