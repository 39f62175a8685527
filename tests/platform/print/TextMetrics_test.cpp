/*
 * Checks that text measurement turns a face's own glyph metrics into millimetres. A small helper
 * builds an Arial font from a point size and a weight, and each test compares widths, line heights
 * and block heights with figures worked from font units. Widths scale in proportion to the size.
 * Empty text is zero wide but one line tall, and text with several lines is as wide as its widest
 * line and one line height tall per line.
 */
#include "platform/print/TextMetrics.h"

#include <gtest/gtest.h>

using prn::Font;
namespace TextMetrics = prn::TextMetrics;

namespace {

Font arial(double size, bool bold = false)
{
    Font font;
    font.name = QStringLiteral("Arial");
    font.size = size;
    font.bold = bold;
    return font;
}

// Millimetres per typographic point: 25.4 mm per inch over 72 points per inch, about 0.3528.
// Multiplying a size in points by it turns an em into millimetres.
constexpr double EmMmPerPoint = 25.4 / 72.0;

}  // namespace

// Arial's metrics (the Liberation Sans ones): "A" advances 1366/2048 of the
// em, a line is 2355/2048 of it (ascent, descent and line gap).
TEST(TextMetrics, MeasuresWithTheFontsRealMetricsInMillimetres)
{
    // At 10 pt the em is about 3.528 mm, so "A" should measure about 1366/2048 × 3.528 ≈ 2.353 mm.
    EXPECT_NEAR(TextMetrics::width(arial(10), QStringLiteral("A")), 1366.0 / 2048 * 10 * EmMmPerPoint, 0.01);
    EXPECT_NEAR(TextMetrics::lineHeight(arial(10)), 2355.0 / 2048 * 10 * EmMmPerPoint, 0.02);
    // Doubling the point size must double the width, so the measurement has to scale linearly with
    // the size.
    EXPECT_NEAR(TextMetrics::width(arial(20), QStringLiteral("Registo")),
                2 * TextMetrics::width(arial(10), QStringLiteral("Registo")), 0.01);
}

TEST(TextMetrics, WidthGrowsWithTheTextAndEmptyTextIsZero)
{
    const Font font = arial(7);
    EXPECT_EQ(TextMetrics::width(font, QString()), 0.0);
    EXPECT_GT(TextMetrics::width(font, QStringLiteral("Total")), 0.0);
    EXPECT_GT(TextMetrics::width(font, QStringLiteral("Total de Registos")),
              TextMetrics::width(font, QStringLiteral("Total")));
    EXPECT_GT(TextMetrics::width(arial(7, true), QStringLiteral("Total")),
              TextMetrics::width(font, QStringLiteral("Total")));
}

TEST(TextMetrics, TheFaceNameChoosesTheMetrics)
{
    Font times = arial(10);
    times.name = QStringLiteral("Times New Roman");
    Font courier = arial(10);
    courier.name = QStringLiteral("Courier New");
    const QString text = QStringLiteral("Processado por Computador");
    // Times measures narrower than Arial for the same text at the same size, which holds only if
    // the face name, and not just the size, selects the metrics.
    EXPECT_LT(TextMetrics::width(times, text), TextMetrics::width(arial(10), text));
    // Courier is fixed-pitch: 1229/2048 of the em for every character.
    EXPECT_NEAR(TextMetrics::width(courier, text), text.size() * 1229.0 / 2048 * 10 * EmMmPerPoint, 0.01);
}

TEST(TextMetrics, SeveralLinesMeasureTheWidestLineAndThatManyLines)
{
    const Font font = arial(8.5);
    // The first line ends in CR LF and the second in LF alone. Both must split lines, and the CR
    // must add neither width nor a line.
    const QString text = QStringLiteral("Proprietário: 123456789\r\nExploração: PTAB12\nX");
    EXPECT_DOUBLE_EQ(TextMetrics::width(font, text),
                     TextMetrics::width(font, QStringLiteral("Proprietário: 123456789")));
    EXPECT_DOUBLE_EQ(TextMetrics::height(font, text), 3 * TextMetrics::lineHeight(font));
    // Empty text still counts as one line.
    EXPECT_DOUBLE_EQ(TextMetrics::height(font, QString()), TextMetrics::lineHeight(font));
}
