/*
 * Checks that `renderPage` draws each kind of item where its millimetres say, on a painter whose
 * device has 10 dots a millimetre. A page is rendered onto a white 100 mm square image, and dark
 * pixels are then tested one by one or gathered into a bounding box of ink. The tests also check
 * that items do not disturb one another and that the painter's own transform is left as it was.
 */
#include "platform/print/PageRenderer.h"

#include "platform/print/TextMetrics.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// At 10 dots a millimetre, a position in millimetres times 10 is its pixel. For example, 15 mm is
// pixel 150.
constexpr int DotsPerMm = 10;

// A white page image at 10 dots a millimetre with page drawn on it.
QImage render(const prn::PageRecord& page)
{
    // 1000 × 1000 dots at this density is a page 100 mm square.
    QImage image(1000, 1000, QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMm * 1000);
    image.setDotsPerMeterY(DotsPerMm * 1000);
    image.fill(Qt::white);
    QPainter painter(&image);
    prn::renderPage(painter, page);
    return image;
}

bool dark(const QImage& image, int x, int y)
{
    // A pixel counts as ink when its grey level is in the lower half, so anti-aliased edges
    // lighter than mid-grey do not count.
    return qGray(image.pixel(x, y)) < 128;
}

// The smallest rectangle holding every dark pixel, in dots.
QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (dark(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace

TEST(PageRenderer, ShapesLandWhereTheirMillimetresSay)
{
    prn::PageRecord page;
    // The box runs from 10 to 20 mm across and from 10 to 30 mm down, which is pixels 100–200 by
    // 100–300, filled black.
    page.items.push_back(prn::BoxItem{QRectF(QPointF(10, 10), QPointF(20, 30)), prn::Pen{Qt::black, 0.1},
                                      QColor(Qt::black)});
    // A vertical 0.5 mm line at x = 50 mm covers about pixels 498–502, so pixel 510 lies clear of
    // it.
    page.items.push_back(prn::LineItem{QPointF(50, 5), QPointF(50, 60), prn::Pen{Qt::black, 0.5}});
    const QImage image = render(page);

    EXPECT_TRUE(dark(image, 150, 200));  // inside the box
    EXPECT_FALSE(dark(image, 150, 320));  // below it
    EXPECT_FALSE(dark(image, 90, 200));  // left of it
    EXPECT_TRUE(dark(image, 500, 300));  // on the line
    EXPECT_FALSE(dark(image, 510, 300));
}

TEST(PageRenderer, TextIsDrawnInsideTheBoxItsMetricsGive)
{
    prn::Font font;
    font.size = 20;
    const QString text = QStringLiteral("MMMM");
    prn::PageRecord page;
    page.items.push_back(prn::TextItem{QPointF(10, 20), text, font});
    const QRect ink = inkBounds(render(page));

    const double width = prn::TextMetrics::width(font, text) * DotsPerMm;
    const double height = prn::TextMetrics::lineHeight(font) * DotsPerMm;
    ASSERT_FALSE(ink.isEmpty());
    // The left edge may sit up to 1 mm right of 10 mm to allow for the glyph's side bearing.
    EXPECT_GE(ink.left(), 100);
    EXPECT_LE(ink.left(), 110);
    // The right edge must reach 90% of the measured width and must not pass it, so the drawn font
    // matches `TextMetrics`.
    EXPECT_GE(ink.right(), 100 + width * 0.9);
    EXPECT_LE(ink.right(), 100 + width);
    EXPECT_GE(ink.top(), 200);
    EXPECT_LE(ink.bottom(), 200 + height);
}

TEST(PageRenderer, RotatedTextTurnsCounterClockwiseAboutItsTopLeftCorner)
{
    prn::Font font;
    font.size = 20;
    prn::PageRecord page;
    // Arguments are position, text, font, colour and angle. With 90 degrees the text runs upward
    // from its anchor.
    page.items.push_back(prn::TextItem{QPointF(30, 80), QStringLiteral("MMMM"), font, Qt::black, 90});
    const QRect ink = inkBounds(render(page));

    // Turned up by 90 degrees the text rises from y = 80 and stands right of x = 30.
    const double width = prn::TextMetrics::width(font, QStringLiteral("MMMM")) * DotsPerMm;
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.bottom(), 800);
    EXPECT_GE(ink.top(), 800 - width);
    EXPECT_LT(ink.top(), 800 - width * 0.9);
    EXPECT_GE(ink.left(), 300);
    EXPECT_GT(ink.width(), 30);
    // The turned text must be taller than it is wide. Without the turn, "MMMM" would be wide and
    // short.
    EXPECT_GT(ink.height(), ink.width());
}

TEST(PageRenderer, OpaqueTextPaintsItsBackgroundWhite)
{
    prn::PageRecord page;
    // A black square from 0 to 100 mm gives the blank texts something to cover.
    page.items.push_back(prn::BoxItem{QRectF(0, 0, 100, 100), prn::Pen{Qt::black, 0.1}, QColor(Qt::black)});
    prn::Font font;
    font.size = 20;
    // The last field is the transparency flag. At y = 10 mm it is true, so the blanks draw nothing
    // and pixel (120, 130) stays black.
    page.items.push_back(prn::TextItem{QPointF(10, 10), QStringLiteral("    "), font, Qt::black, 0, true});
    // With transparency off, the blanks' background is painted white over the fill near y = 50 mm.
    page.items.push_back(prn::TextItem{QPointF(10, 50), QStringLiteral("    "), font, Qt::black, 0, false});
    const QImage image = render(page);

    EXPECT_TRUE(dark(image, 120, 130));   // transparent blanks leave the fill
    EXPECT_FALSE(dark(image, 120, 530));  // opaque blanks paint over it
}

// Items of a page are drawn one after another on one painter: none may
// leave its turn, its scale or its opaque background to the next.
TEST(PageRenderer, AnItemLeavesNothingToTheNext)
{
    prn::Font font;
    font.size = 20;
    const double largura = prn::TextMetrics::width(font, QStringLiteral("MMMM")) * DotsPerMm;
    const double altura = prn::TextMetrics::lineHeight(font) * DotsPerMm;
    const prn::TextItem texto{QPointF(10, 20), QStringLiteral("MMMM"), font};
    // The text's box in dots: its anchor at 100, 200 plus its measured width and line height. One
    // dot is added to each to allow for truncation to int.
    const QRect caixaDoTexto(100, 200, int(largura) + 1, int(altura) + 1);
    struct Caso {
        const char* nome;
        std::vector<prn::Item> antes;
        std::vector<prn::Item> depois;
    };
    // The turned text at 60 mm and the line at 80–90 mm both ink only at x ≥ 600 dots, so the scan
    // below up to x = 550 sees the text's ink alone.
    const Caso casos[] = {
        {"after a turned text", {prn::TextItem{QPointF(60, 90), QStringLiteral("MMMM"), font, Qt::black, 90}}, {}},
        {"after a line in millimetres", {prn::LineItem{QPointF(80, 90), QPointF(90, 90), prn::Pen{Qt::black, 0.5}}}, {}},
        {"before a line", {}, {prn::LineItem{QPointF(80, 90), QPointF(90, 90), prn::Pen{Qt::black, 0.5}}}},
    };
    for (const Caso& c : casos) {
        prn::PageRecord page;
        page.items = c.antes;
        page.items.push_back(texto);
        page.items.insert(page.items.end(), c.depois.begin(), c.depois.end());
        const QImage image = render(page);
        // The text's ink only where its own box is, left of x = 60 mm.
        QRect tinta;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < 550; ++x)
                if (dark(image, x, y))
                    tinta |= QRect(x, y, 1, 1);
        ASSERT_FALSE(tinta.isEmpty()) << c.nome;
        // A turn, scale or background left behind by the other item would move or spread the
        // text's ink outside its box.
        EXPECT_TRUE(caixaDoTexto.contains(tinta)) << c.nome;
    }
}

TEST(PageRenderer, ADottedLineAfterOpaqueTextShowsWhatIsUnderIt)
{
    prn::Font font;
    font.size = 20;
    prn::PageRecord page;
    page.items.push_back(prn::BoxItem{QRectF(0, 0, 100, 60), prn::Pen{Qt::black, 0.1}, QColor(Qt::black)});
    // Opaque text (transparent false) drawn just before the line could leave opaque background
    // mode on the painter.
    page.items.push_back(prn::TextItem{QPointF(10, 10), QStringLiteral("    "), font, Qt::black, 0, false});
    // A white dotted line over the black fill. If an opaque background were left on, the gaps
    // between the dots would be painted too and the row would be all white.
    page.items.push_back(prn::LineItem{QPointF(10, 40), QPointF(90, 40), prn::Pen{Qt::white, 0.5, prn::LineStyle::Dot}});
    const QImage image = render(page);

    int pretos = 0;
    int brancos = 0;
    // The row at y = 40 mm, from 10 to 90 mm, is where the line lies. It needs more than 100 dots
    // of each shade.
    for (int x = 100; x < 900; ++x)
        (dark(image, x, 400) ? pretos : brancos) += 1;
    EXPECT_GT(pretos, 100);  // the gaps between the dots
    EXPECT_GT(brancos, 100);
}

TEST(PageRenderer, ThePaintersOwnTransformStaysUnderThePage)
{
    QImage image(1000, 1000, QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMm * 1000);
    image.setDotsPerMeterY(DotsPerMm * 1000);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The painter is shifted 200 dots (20 mm) right before the page is drawn, so every item must
    // land 200 dots further right.
    painter.translate(200, 0);
    prn::PageRecord page;
    page.items.push_back(prn::BoxItem{QRectF(QPointF(10, 10), QPointF(20, 30)), prn::Pen{Qt::black, 0.1},
                                      QColor(Qt::black)});
    prn::Font font;
    font.size = 20;
    page.items.push_back(prn::TextItem{QPointF(10, 50), QStringLiteral("MMMM"), font});
    prn::renderPage(painter, page);
    // The page's millimetre scaling and turns must be undone, leaving just the caller's
    // translation.
    EXPECT_EQ(painter.worldTransform(), QTransform::fromTranslate(200, 0));
    painter.end();

    // The box's 100–200 dots shifted by 200 become 300–400.
    EXPECT_TRUE(dark(image, 350, 200));
    EXPECT_FALSE(dark(image, 150, 200));
    // Rows 450–750 hold the text at y = 50 mm. Its left edge, normally at 100, must be at 300 or
    // more.
    const QRect tinta = inkBounds(image.copy(0, 450, 1000, 300));
    EXPECT_GE(tinta.left(), 300);
}
