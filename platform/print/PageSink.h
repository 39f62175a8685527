#pragma once
// Takes the pages of a document one at a time as they are finished and
// draws each on the printer or into the PDF file at once, so that a long
// listing never sits in memory whole. Destroyed before finish(), it
// abandons the output: nothing reaches the printer and no file is left.

#include "platform/print/PageRecord.h"

#include <QString>

#include <memory>

namespace prn {

class PageSink {
public:
    virtual ~PageSink() = default;
    // Both throw prn::Error when the output fails.
    virtual void addPage(const PageRecord& page) = 0;
    virtual void finish() = 0;
};

// On the document's printer, with its job settings (no pages drawn).
std::unique_ptr<PageSink> openPrinterSink(const Document& job);
// Into the file, which appears only when the document is finished.
std::unique_ptr<PageSink> openPdfSink(const QString& path);
// Into a temporary file; finishing hands over its path, which the caller
// then moves to where the user wants it (or removes).
std::unique_ptr<PageSink> openTemporaryPdfSink();
QString temporaryPdfPath(const PageSink& sink);

}  // namespace prn
