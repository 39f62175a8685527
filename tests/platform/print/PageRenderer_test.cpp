#include "platform/print/PageRenderer.h"

#include "platform/print/TextMetrics.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr int DotsPerMm = 10;

// A white page image at 10 dots a millimetre with page drawn on it.
QImage render(const prn::PageRecord& page)
{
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
    page.items.push_back(prn::BoxItem{QRectF(QPointF(10, 10), QPointF(20, 30)), prn::Pen{Qt::black, 0.1},
                                      QColor(Qt::black)});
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
    EXPECT_GE(ink.left(), 100);
    EXPECT_LE(ink.left(), 110);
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
    EXPECT_GT(ink.height(), ink.width());
}

TEST(PageRenderer, OpaqueTextPaintsItsBackgroundWhite)
{
    prn::PageRecord page;
    page.items.push_back(prn::BoxItem{QRectF(0, 0, 100, 100), prn::Pen{Qt::black, 0.1}, QColor(Qt::black)});
    prn::Font font;
    font.size = 20;
    page.items.push_back(prn::TextItem{QPointF(10, 10), QStringLiteral("    "), font, Qt::black, 0, true});
    page.items.push_back(prn::TextItem{QPointF(10, 50), QStringLiteral("    "), font, Qt::black, 0, false});
    const QImage image = render(page);

    EXPECT_TRUE(dark(image, 120, 130));   // transparent blanks leave the fill
    EXPECT_FALSE(dark(image, 120, 530));  // opaque blanks paint over it
}
