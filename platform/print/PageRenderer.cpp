#include "platform/print/PageRenderer.h"

#include "platform/print/JobSettings.h"
#include "platform/print/PrintError.h"
#include "platform/print/TextMetrics.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <optional>

namespace prn {

namespace {

constexpr double MmPerInch = 25.4;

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

void beginPainting(QPainter& painter, QPagedPaintDevice& device)
{
    if (!painter.begin(&device))
        throw Error(QCoreApplication::translate("prn", "Não foi possível iniciar a impressão."));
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

void renderDocument(QPagedPaintDevice& device, const Document& document)
{
    if (document.pages.empty())
        return;
    device.setPageLayout(document.pages.front().layout);
    QPainter painter;
    beginPainting(painter, device);
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        if (i > 0) {
            device.setPageLayout(document.pages[i].layout);
            if (!device.newPage())
                throw Error(QCoreApplication::translate("prn", "A impressora recusou uma nova página."));
        }
        renderPage(painter, document.pages[i]);
    }
    if (!painter.end())
        throw Error(QCoreApplication::translate("prn", "Não foi possível terminar a impressão."));
}

void renderToPdf(const Document& document, const QString& path)
{
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("HXR"));
    renderDocument(writer, document);
}

void renderToDevice(const Document& document)
{
    if (document.deviceName.isEmpty())
        throw Error(QCoreApplication::translate("prn", "Não existe impressora para a qual imprimir."));
    QPrinter printer(QPrinter::HighResolution);
    applyJobSettings(printer, document);
    if (!printer.isValid())
        throw Error(QCoreApplication::translate("prn", "A impressora %1 não está disponível.")
                        .arg(document.deviceName));
    renderDocument(printer, document);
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
