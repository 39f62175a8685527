/*
 * Translates the document's numeric duplex and print-quality codes into QPrinter settings and
 * back. It applies them, together with the device name and copy count, to a printer.
 */
#include "platform/print/JobSettings.h"

#include "platform/print/PageRecord.h"

namespace prn {

namespace {

// Dots per inch of the quality codes; high keeps the printer's own.
int qualityResolution(int quality)
{
    switch (quality) {
    case -1:
        return 150;
    case -2:
        return 300;
    case -3:
        return 600;
    default:
        // Code -4 (high), 0 and any other unlisted negative give 0, which applyJobSettings takes
        // as keeping the printer's own resolution. A positive code is itself dots per inch, so
        // 1200 gives 1200.
        return quality > 0 ? quality : 0;
    }
}

}  // namespace

QPrinter::DuplexMode duplexMode(int duplex)
{
    switch (duplex) {
    case 2:
        return QPrinter::DuplexLongSide;
    case 3:
        return QPrinter::DuplexShortSide;
    default:
        return QPrinter::DuplexNone;
    }
}

int duplexCode(QPrinter::DuplexMode mode)
{
    switch (mode) {
    case QPrinter::DuplexLongSide:
        return 2;
    case QPrinter::DuplexShortSide:
        return 3;
    default:
        return 1;
    }
}

void applyJobSettings(QPrinter& printer, const Document& document)
{
    if (!document.deviceName.isEmpty())
        printer.setPrinterName(document.deviceName);
    printer.setCopyCount(document.copies);
    printer.setDuplex(duplexMode(document.duplex));
    if (const int dpi = qualityResolution(document.printQuality); dpi > 0)
        printer.setResolution(dpi);
}

}  // namespace prn
