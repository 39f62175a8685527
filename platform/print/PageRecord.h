#pragma once
// What a printout drew, page by page, before it is rendered anywhere.
// Every length is in millimetres from the top-left corner of the printable
// area of the page, x to the right and y downwards; pen widths are in
// millimetres too (converted from printer dots when drawn).

#include "platform/print/Font.h"

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace prn {

// Orientation codes of the printer.
inline constexpr int Portrait = 1;
inline constexpr int Landscape = 2;

enum class LineStyle { Solid, Dot };

struct Pen {
    QColor color = Qt::black;
    double width = 0.0;  // mm
    LineStyle style = LineStyle::Solid;

    friend bool operator==(const Pen&, const Pen&) = default;
};

// A text line: its top-left corner at pos (the point it turns about), the
// angle in degrees counter-clockwise. Opaque text paints a white background.
struct TextItem {
    QPointF pos;
    QString text;
    Font font;
    QColor color = Qt::black;
    double angle = 0.0;
    bool transparent = true;
};

struct LineItem {
    QPointF from;
    QPointF to;
    Pen pen;
};

// A rectangle outline, filled when fill is set.
struct BoxItem {
    QRectF rect;
    Pen pen;
    std::optional<QColor> fill;
};

struct CircleItem {
    QPointF centre;
    double radius = 0.0;
    Pen pen;
    std::optional<QColor> fill;
};

// A picture stretched into rect.
struct PictureItem {
    QRectF rect;
    QImage image;
};

using Item = std::variant<TextItem, LineItem, BoxItem, CircleItem, PictureItem>;

struct PageRecord {
    QPageLayout layout;  // paper, orientation and the printer's margins
    std::vector<Item> items;

    int orientation() const
    {
        return layout.orientation() == QPageLayout::Landscape ? Landscape : Portrait;
    }
    double width() const { return layout.paintRect(QPageLayout::Millimeter).width(); }
    double height() const { return layout.paintRect(QPageLayout::Millimeter).height(); }

    // The text items in drawing order, for checks that look at text only.
    std::vector<TextItem> texts() const;
};

// An ended document with the job settings it was printed with.
struct Document {
    std::vector<PageRecord> pages;  // empty when drawn page by page
    int pageCount = 0;
    QString deviceName;
    int copies = 1;
    int duplex = 1;
    int printQuality = 0;
};

}  // namespace prn
