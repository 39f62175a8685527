#include "platform/print/TextMetrics.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <vector>

namespace prn {

namespace {

constexpr int MeasureDpi = 7200;  // 100 pixels a point: sizes land on whole pixels

// The device whose resolution the fonts are resolved for.
const QImage& measureDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMetre = qRound(MeasureDpi / MmPerInch * 1000.0);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

// A font's metrics and the widths measured with it. Printouts measure the
// same few fonts and texts over and over (headings, dates, codes on every
// page), and shaping a text costs far more than a look-up.
struct Measures {
    Font font;
    QFontMetricsF metrics;
    QHash<QString, double> widths;  // in dots
};

constexpr qsizetype MaxCachedWidths = 20000;

Measures& measuresOf(const Font& font)
{
    static std::vector<std::unique_ptr<Measures>> cache;
    static Measures* last = nullptr;
    if (last && last->font == font)
        return *last;
    for (const auto& m : cache)
        if (m->font == font)
            return *(last = m.get());
    cache.push_back(std::make_unique<Measures>(Measures{font, QFontMetricsF(toQFont(font), &measureDevice()), {}}));
    return *(last = cache.back().get());
}

const QFontMetricsF& metricsOf(const Font& font)
{
    return measuresOf(font).metrics;
}

bool hasLineBreak(const QString& text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

double toMm(double dots)
{
    return dots * MmPerInch / MeasureDpi;
}

}  // namespace

QFont toQFont(const Font& font)
{
    QFont result(font.name);
    result.setPointSizeF(font.size > 0 ? font.size : 1.0);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikethrough);
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::ForceOutline);
    return result;
}

QStringList textLines(const QString& text)
{
    // Nearly every printed text is one line: no expression to run for it.
    if (!hasLineBreak(text))
        return {text};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    return text.split(lineBreak);
}

namespace TextMetrics {

double width(const Font& font, const QString& text)
{
    Measures& m = measuresOf(font);
    const auto found = m.widths.constFind(text);
    if (found != m.widths.constEnd())
        return toMm(*found);
    double widest = 0.0;
    if (hasLineBreak(text)) {
        for (const QString& line : textLines(text))
            widest = std::max(widest, m.metrics.horizontalAdvance(line));
    } else {
        widest = m.metrics.horizontalAdvance(text);
    }
    if (m.widths.size() >= MaxCachedWidths)
        m.widths.clear();
    m.widths.insert(text, widest);
    return toMm(widest);
}

double lineHeight(const Font& font)
{
    return toMm(metricsOf(font).lineSpacing());
}

double height(const Font& font, const QString& text)
{
    const qsizetype lines = hasLineBreak(text) ? textLines(text).size() : 1;
    return lineHeight(font) * std::max<qsizetype>(1, lines);
}

}  // namespace TextMetrics

}  // namespace prn
