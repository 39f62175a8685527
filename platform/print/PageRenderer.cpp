/*
 * Draws recorded pages with QPainter. renderPage walks the items in order: text in device dots,
 * shapes and pictures under a millimetre scale, and the world transform is reset only when the
 * kind of item changes. PagePainter keeps one painter open across the pages of a paged device; it
 * begins the painter on the first page and asks for a new page after that. renderDocument,
 * showPreview and the sink-based renderToPdf and renderToDevice build on these, and device
 * failures surface as prn::Error.
 */
#include "platform/print/PageRenderer.h"

#include "platform/print/JobSettings.h"
#include "platform/print/PageSink.h"
#include "platform/print/PrintError.h"
#include "platform/print/TextMetrics.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <deque>
#include <optional>

namespace prn {

namespace {

struct DotsPerMm {
    double x;
    double y;
};

DotsPerMm dotsPerMm(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    // Logical DPI divided by MmPerInch gives dots per millimetre for each axis separately, since
    // the two resolutions may differ.
    return {device->logicalDpiX() / MmPerInch, device->logicalDpiY() / MmPerInch};
}

// The Qt font and its ascent on the device, for each printer font of the
// page: a page draws a few fonts thousands of times.
struct FontOnDevice {
    Font font;
    QFont qfont;
    double ascent;
};

class DeviceFonts {
public:
    explicit DeviceFonts(const QPaintDevice* device) : device_(device) {}

    // The last font used is checked first, then the whole list. A deque keeps existing entries at
    // fixed addresses when one is appended, so last_ and the references handed out stay valid.
    const FontOnDevice& of(const Font& font)
    {
        if (last_ && last_->font == font)
            return *last_;
        for (const FontOnDevice& f : fonts_)
            if (f.font == font)
                return *(last_ = &f);
        const QFont qfont = toQFont(font);
        // The ascent is measured on the target device, so text placed by its top corner lands on
        // that device's own baseline.
        fonts_.push_back({font, qfont, QFontMetricsF(qfont, device_).ascent()});
        return *(last_ = &fonts_.back());
    }

private:
    const QPaintDevice* device_;
    std::deque<FontOnDevice> fonts_;
    const FontOnDevice* last_ = nullptr;
};

// What the painter's transform is set for: a change of it costs the PDF
// engine a state of its own, so it is changed only between kinds of items.
enum class Scale { Unknown, Dots, Mm };

// In device dots, without the millimetre scale; turned texts about their
// top-left corner.
void drawText(QPainter& painter, const TextItem& item, const QTransform& base, DotsPerMm scale,
              DeviceFonts& fonts, Scale& current)
{
    const FontOnDevice& font = fonts.of(item.font);
    painter.setFont(font.qfont);
    painter.setPen(item.color);
    painter.setBackgroundMode(item.transparent ? Qt::TransparentMode : Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    // The position is scaled to dots by hand because text is drawn under the base transform, not
    // the millimetre one.
    const QPointF corner(item.pos.x() * scale.x, item.pos.y() * scale.y);
    if (current != Scale::Dots)
        painter.setWorldTransform(base);
    current = Scale::Dots;
    if (item.angle == 0.0) {
        // QPainter draws text from its baseline, so the ascent is added to turn the top-left
        // corner into the baseline point.
        painter.drawText(corner + QPointF(0.0, font.ascent), item.text);
        return;
    }
    // To turn about the corner, the painter translates there and rotates by the negated angle,
    // because y grows downwards; a positive angle thus turns counter-clockwise on the page. The
    // transform is left changed, hence Unknown, so the next item resets it.
    painter.translate(corner);
    painter.rotate(-item.angle);
    painter.drawText(QPointF(0.0, font.ascent), item.text);
    current = Scale::Unknown;
}

void setPen(QPainter& painter, const Pen& pen)
{
    QPen qpen(pen.color, pen.width, pen.style == LineStyle::Dot ? Qt::DotLine : Qt::SolidLine,
              Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(qpen);
}

void setFill(QPainter& painter, const std::optional<QColor>& fill)
{
    painter.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
}

// Shapes and pictures are drawn in millimetres.
void drawShape(QPainter& painter, const Item& item)
{
    if (const auto* line = std::get_if<LineItem>(&item)) {
        setPen(painter, line->pen);
        painter.drawLine(line->from, line->to);
    } else if (const auto* box = std::get_if<BoxItem>(&item)) {
        setPen(painter, box->pen);
        setFill(painter, box->fill);
        painter.drawRect(box->rect);
    } else if (const auto* circle = std::get_if<CircleItem>(&item)) {
        setPen(painter, circle->pen);
        setFill(painter, circle->fill);
        painter.drawEllipse(circle->centre, circle->radius, circle->radius);
    } else if (const auto* picture = std::get_if<PictureItem>(&item)) {
        painter.drawImage(picture->rect, picture->image);
    }
}

}  // namespace

void renderPage(QPainter& painter, const PageRecord& page)
{
    const DotsPerMm scale = dotsPerMm(painter);
    DeviceFonts fonts(painter.device());
    // The save/restore pair puts back the transform, pen, brush, font and background, so the
    // caller's painter state is unchanged.
    painter.save();
    const QTransform base = painter.worldTransform();
    const QTransform inMm = QTransform(base).scale(scale.x, scale.y);
    painter.setRenderHint(QPainter::Antialiasing);
    Scale current = Scale::Unknown;
    for (const Item& item : page.items) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            drawText(painter, *text, base, scale, fonts, current);
            continue;
        }
        if (current != Scale::Mm)
            painter.setWorldTransform(inMm);
        current = Scale::Mm;
        // Without this, an opaque background left by a text item would fill the gaps of dotted
        // lines.
        painter.setBackgroundMode(Qt::TransparentMode);  // dotted lines show through
        drawShape(painter, item);
    }
    painter.restore();
}

void PagePainter::add(QPagedPaintDevice& device, const PageRecord& page)
{
    // The layout is set before begin or newPage, so each page starts with its own paper and
    // orientation.
    device.setPageLayout(page.layout);
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(&device)) {
            // A painter that failed to begin is dropped, so a later add tries begin again rather
            // than newPage.
            painter_.reset();
            throw Error(QCoreApplication::translate("prn", "Não foi possível iniciar a impressão."));
        }
    } else if (!device.newPage()) {
        throw Error(QCoreApplication::translate("prn", "A impressora recusou uma nova página."));
    }
    renderPage(*painter_, page);
}

void PagePainter::end()
{
    if (!painter_)
        return;
    const bool ended = painter_->end();
    // The painter is released even when end fails, so a second end() does nothing.
    painter_.reset();
    if (!ended)
        throw Error(QCoreApplication::translate("prn", "Não foi possível terminar a impressão."));
}

void PagePainter::abandon()
{
    if (painter_ && painter_->isActive())
        painter_->end();
    painter_.reset();
}

void renderDocument(QPagedPaintDevice& device, const Document& document)
{
    PagePainter pages;
    try {
        for (const PageRecord& page : document.pages)
            pages.add(device, page);
        pages.end();
    } catch (...) {
        // Any failure stops the painter before the error is rethrown.
        pages.abandon();
        throw;
    }
}

void renderToPdf(const Document& document, const QString& path)
{
    std::unique_ptr<PageSink> sink = openPdfSink(path);
    for (const PageRecord& page : document.pages)
        sink->addPage(page);
    sink->finish();
}

void renderToDevice(const Document& document)
{
    std::unique_ptr<PageSink> sink = openPrinterSink(document);
    for (const PageRecord& page : document.pages)
        sink->addPage(page);
    sink->finish();
}

void showPreview(const Document& document, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    applyJobSettings(printer, document);
    // With no printer named, the preview renders for PDF output, so it works on a machine without
    // printers.
    if (document.deviceName.isEmpty())
        printer.setOutputFormat(QPrinter::PdfFormat);
    QPrintPreviewDialog dialog(&printer, parent);
    std::optional<Error> failure;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* target) {
                         // Errors are kept rather than thrown out of the slot, since an exception
                         // must not pass through Qt's signal dispatch. The last one is rethrown
                         // once the dialog closes.
                         try {
                             renderDocument(*target, document);
                         } catch (const Error& error) {
                             failure = error;
                         }
                     });
    dialog.exec();
    if (failure)
        throw *failure;
}

}  // namespace prn
