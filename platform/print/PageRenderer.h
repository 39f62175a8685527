#pragma once
// Draws recorded pages through QPainter, converting millimetres to the
// device's dots. The painter's origin must be the top-left corner of the
// printable area, as it is on a QPrinter or QPdfWriter that is not full-page.

#include "platform/print/PageRecord.h"

#include <QPainter>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace prn {

void renderPage(QPainter& painter, const PageRecord& page);

// Draws pages one after another on a paged device, each with its own layout,
// through one painter held open between them. add() and end() throw
// prn::Error when the device fails.
class PagePainter {
public:
    void add(QPagedPaintDevice& device, const PageRecord& page);
    void end();
    // Stops without finishing; what the device does with it is its own.
    void abandon();

private:
    std::unique_ptr<QPainter> painter_;
};

// Each page with its own layout; throws prn::Error when the device fails.
void renderDocument(QPagedPaintDevice& device, const Document& document);

// These throw prn::Error when the output cannot be made.
void renderToPdf(const Document& document, const QString& path);
void renderToDevice(const Document& document);
// Modal; the user may print from it on the document's printer.
void showPreview(const Document& document, QWidget* parent);

}  // namespace prn
