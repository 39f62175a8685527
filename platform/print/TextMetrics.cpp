#include "platform/print/TextMetrics.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>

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

QString cacheKey(const Font& font)
{
    return QStringLiteral("%1|%2|%3%4%5%6")
        .arg(font.name)
        .arg(font.size, 0, 'g', 10)
        .arg(int(font.bold))
        .arg(int(font.italic))
        .arg(int(font.underline))
        .arg(int(font.strikethrough));
}

const QFontMetricsF& metricsOf(const Font& font)
{
    static QHash<QString, QFontMetricsF> cache;
    const QString key = cacheKey(font);
    auto found = cache.constFind(key);
    if (found == cache.constEnd())
        found = cache.insert(key, QFontMetricsF(toQFont(font), &measureDevice()));
    return *found;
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
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    return text.split(lineBreak);
}

namespace TextMetrics {

double width(const Font& font, const QString& text)
{
    const QFontMetricsF& metrics = metricsOf(font);
    double widest = 0.0;
    for (const QString& line : textLines(text))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return toMm(widest);
}

double lineHeight(const Font& font)
{
    return toMm(metricsOf(font).lineSpacing());
}

double height(const Font& font, const QString& text)
{
    return lineHeight(font) * std::max<qsizetype>(1, textLines(text).size());
}

}  // namespace TextMetrics

}  // namespace prn
