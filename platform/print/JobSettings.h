#pragma once
// The printer's job settings in Qt's terms: duplex codes (1 simplex,
// 2 long edge, 3 short edge) and print-quality codes (-4 high to -1 draft,
// or dots per inch).

#include <QPrinter>

namespace prn {

struct Document;

QPrinter::DuplexMode duplexMode(int duplex);
int duplexCode(QPrinter::DuplexMode mode);

// Device name, copies, duplex and print quality of the document.
void applyJobSettings(QPrinter& printer, const Document& document);

}  // namespace prn
