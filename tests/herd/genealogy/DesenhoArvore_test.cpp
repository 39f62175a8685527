/*
 * Checks the layout DesenhoArvore::Calcular computes for the genealogy tree on a surface of a
 * given width and height, for a given number of offspring and text height. The layout covers the
 * rectangles of the centre animal and its three generations of ancestors, the offspring row under
 * it, the ascendancy and descendancy lines, and the colour legend. Each test compares positions
 * and sizes with fixed numbers in the drawing's units.
 */
#include "herd/genealogy/DesenhoArvore.h"

#include <gtest/gtest.h>

namespace {

namespace DA = DesenhoArvore;
namespace FA = FamiliaArvore;

// Surface width, surface height and text height used by most tests.
constexpr double SW = 9945, SH = 5955, TH = 195;

TEST(DesenhoArvore, TheAncestorsStandAsDesigned)
{
    const DA::Desenho d = DA::Calcular(SW, SH, 0, TH);
    const auto& a = d.ascendencia;
    EXPECT_DOUBLE_EQ(a[FA::Animal].center().x(), SW / 2);
    // The centre animal's top stands 725 below the middle of the surface.
    EXPECT_DOUBLE_EQ(a[FA::Animal].top(), SH / 2 + 725);
    // The four grandparents in one row, 500 between neighbours.
    const QList<FA::Lugar> avos = {FA::MaeAvoF, FA::MaeAvoM, FA::PaiAvoF, FA::PaiAvoM};
    for (int i = 1; i < avos.size(); ++i) {
        EXPECT_DOUBLE_EQ(a[avos[i]].top(), a[avos[0]].top());
        EXPECT_DOUBLE_EQ(a[avos[i]].left() - a[avos[i - 1]].right(), 500) << i;
    }
    // Each parent centred under its own two parents.
    EXPECT_DOUBLE_EQ(a[FA::Mae].center().x(), (a[FA::MaeAvoF].center().x() + a[FA::MaeAvoM].center().x()) / 2);
    EXPECT_DOUBLE_EQ(a[FA::Pai].center().x(), (a[FA::PaiAvoF].center().x() + a[FA::PaiAvoM].center().x()) / 2);
    // The great-grandparents flush with their grandparent's edges, 210 apart.
    for (int i = FA::MaeAFM; i < FA::NumLugares; i += 2) {
        // The grandparent whose parents are the pair at i and i+1; the loop steps by two through
        // these pairs.
        const QRectF& avo = a[FA::Filho(FA::Lugar(i))];
        EXPECT_DOUBLE_EQ(a[i].left(), avo.left()) << FA::Nome(FA::Lugar(i));
        EXPECT_DOUBLE_EQ(a[i + 1].right(), avo.right()) << FA::Nome(FA::Lugar(i + 1));
        EXPECT_DOUBLE_EQ(a[i + 1].left() - a[i].right(), 210);
        EXPECT_DOUBLE_EQ(avo.top() - a[i].bottom(), 100);
        // Each great-grandparent is 690 by 1500; two of them with the 210 gap make 1590, which is
        // thus also the grandparent's width.
        EXPECT_EQ(a[i].size(), QSizeF(690, 1500));
    }
    // The whole block.
    double esquerda = SW, direita = 0, topo = SH;
    for (const QRectF& r : a) {
        esquerda = std::min(esquerda, r.left());
        direita = std::max(direita, r.right());
        topo = std::min(topo, r.top());
    }
    // Four grandparents of 1590 with three gaps of 500 span 7860, so the block reaches 3930 either
    // side of the middle.
    EXPECT_DOUBLE_EQ(esquerda, SW / 2 - 3930);
    EXPECT_DOUBLE_EQ(direita, SW / 2 + 3930);
    EXPECT_DOUBLE_EQ(topo, SH / 2 - 3375);
}

TEST(DesenhoArvore, TheAscendancyLinesJoinEachParentPairUnderItsChild)
{
    const DA::Desenho d = DA::Calcular(SW, SH, 0, TH);
    const auto& a = d.ascendencia;
    ASSERT_EQ(d.linhas.size(), 17);  // no offspring, no descendancy line
    for (const DA::Linha& l : d.linhas)
        EXPECT_EQ(l.cor, DA::Cor::Ascendencia);
    const double cy = a[FA::Animal].center().y();
    // The first line joins mother and father at the height of the centre's middle; each parent
    // then has a vertical from that line to its own centre.
    EXPECT_EQ(d.linhas[0].linha, QLineF(a[FA::Mae].center().x(), cy, a[FA::Pai].center().x(), cy));
    EXPECT_EQ(d.linhas[1].linha, QLineF(QPointF(a[FA::Mae].center().x(), cy), a[FA::Mae].center()));
    EXPECT_EQ(d.linhas[3].linha.y1(), a[FA::Mae].center().y());
    EXPECT_EQ(d.linhas[5].linha, QLineF(QPointF(a[FA::MaeAvoF].center().x(), a[FA::Mae].center().y()),
                                        a[FA::MaeAvoF].center()));
    // Over each grandparent only the connector in the gap shows.
    const QLineF bisavo = d.linhas[9].linha;
    EXPECT_EQ(bisavo, QLineF(a[FA::MaeAFM].center(), QPointF(a[FA::MaeAFM].center().x(),
                                                             a[FA::MaeAvoF].center().y())));
}

TEST(DesenhoArvore, TheOffspringRowIsCentredAndNarrowFromSix)
{
    struct Caso {
        int n;
        double largura;
        bool verticais;
    };
    // Long panels are 1590 by 1050 with a 500 gap, so five span 5*1590 + 4*500 = 9950. From six
    // on, panels are 690 by 1500 with a gap of 100, so six span 4140 + 500 = 4640 and twenty-three
    // span 15870 + 2200 = 18070.
    const QList<Caso> casos = {{1, 1590, false}, {5, 9950, false}, {6, 4640, true}, {23, 18070, true}};
    for (const Caso& c : casos) {
        const DA::Desenho d = DA::Calcular(SW, SH, c.n, TH);
        const QRectF& centro = d.ascendencia[FA::Animal];
        ASSERT_EQ(d.filhos.size(), c.n);
        EXPECT_EQ(d.filhosVerticais, c.verticais);
        EXPECT_DOUBLE_EQ(d.filhos.last().right() - d.filhos.first().left(), c.largura) << c.n;
        EXPECT_DOUBLE_EQ((d.filhos.last().right() + d.filhos.first().left()) / 2, SW / 2) << c.n;
        for (const QRectF& f : d.filhos) {
            // Every offspring panel's top is 300 below the centre's bottom.
            EXPECT_DOUBLE_EQ(f.top(), centro.bottom() + 300);
            EXPECT_EQ(f.size(), c.verticais ? QSizeF(690, 1500) : QSizeF(1590, 1050));
        }
        // After the 17 ascendancy lines come the offspring row line, the drop from the centre and
        // one drop per offspring.
        ASSERT_EQ(d.linhas.size(), 17 + 2 + c.n) << c.n;
        // The row line lies 200 below the centre, inside the 300 gap above the offspring.
        const double yD = centro.bottom() + 200;
        EXPECT_EQ(d.linhas[17].linha, QLineF(d.filhos.first().center().x(), yD, d.filhos.last().center().x(), yD));
        EXPECT_EQ(d.linhas[18].linha, QLineF(SW / 2, centro.bottom(), SW / 2, yD));
        EXPECT_EQ(d.linhas.last().linha,
                  QLineF(d.filhos.last().center().x(), yD, d.filhos.last().center().x(), d.filhos.last().top()));
        for (int i = 17; i < d.linhas.size(); ++i)
            EXPECT_EQ(d.linhas[i].cor, DA::Cor::Descendencia);
    }
    // One offspring stands right under the centre: its row line is a point.
    const DA::Desenho um = DA::Calcular(SW, SH, 1, TH);
    EXPECT_EQ(um.filhos[0].left(), um.ascendencia[FA::Animal].left());
    EXPECT_EQ(um.linhas[17].linha.length(), 0);
}

TEST(DesenhoArvore, TheLegendStandsLevelWithTheCentre)
{
    const DA::Desenho d = DA::Calcular(SW, SH, 3, TH);
    const double cy = d.ascendencia[FA::Animal].center().y();
    ASSERT_EQ(d.amostras.size(), 2);
    // The two sample lines run from 60 to 400, half a text height above and below the centre's
    // middle. Their captions start at 500, each one text height tall.
    EXPECT_EQ(d.amostras[0].linha, QLineF(60, cy - TH / 2, 400, cy - TH / 2));
    EXPECT_EQ(d.amostras[0].cor, DA::Cor::Ascendencia);
    EXPECT_EQ(d.amostras[1].linha, QLineF(60, cy + TH / 2, 400, cy + TH / 2));
    EXPECT_EQ(d.amostras[1].cor, DA::Cor::Descendencia);
    ASSERT_EQ(d.legenda.size(), 2);
    EXPECT_EQ(d.legenda[0].texto, "Ascendência");
    EXPECT_EQ(d.legenda[0].cantoSuperiorEsquerdo, QPointF(500, cy - TH));
    EXPECT_EQ(d.legenda[1].texto, "Descendência");
    EXPECT_EQ(d.legenda[1].cantoSuperiorEsquerdo, QPointF(500, cy));
}

TEST(DesenhoArvore, AWiderSurfaceKeepsTheCentreInTheMiddle)
{
    for (double largura : {7000.0, 9945.0, 20000.0}) {
        const DA::Desenho d = DA::Calcular(largura, 8000, 0, TH);
        EXPECT_DOUBLE_EQ(d.ascendencia[FA::Animal].center().x(), largura / 2);
        // The centre's top follows the height: half of 8000 plus 725.
        EXPECT_DOUBLE_EQ(d.ascendencia[FA::Animal].top(), 4000 + 725);
    }
}

}  // namespace
