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
    return {device->logicalDpiX() / MmPerInch, device->logicalDpiY() / MmPerInch};
}

void drawText(QPainter& painter, const TextItem& item, DotsPerMm scale)
{
    painter.setFont(toQFont(item.font));
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.setPen(item.color);
    painter.setBackgroundMode(item.transparent ? Qt::TransparentMode : Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    painter.translate(item.pos.x() * scale.x, item.pos.y() * scale.y);
    painter.rotate(-item.angle);
    painter.drawText(QPointF(0.0, metrics.ascent()), item.text);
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
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Item& item : page.items) {
        painter.save();
        if (const auto* text = std::get_if<TextItem>(&item)) {
            drawText(painter, *text, scale);
        } else {
            painter.scale(scale.x, scale.y);
            drawShape(painter, item);
        }
        painter.restore();
    }
}

void PagePainter::add(QPagedPaintDevice& device, const PageRecord& page)
{
    device.setPageLayout(page.layout);
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(&device)) {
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
    if (document.deviceName.isEmpty())
        printer.setOutputFormat(QPrinter::PdfFormat);
    QPrintPreviewDialog dialog(&printer, parent);
    std::optional<Error> failure;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* target) {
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
