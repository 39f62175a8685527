#pragma once
// Text measured in millimetres with the real metrics of a font. Sizes are
// resolved at one fixed resolution without hinting, so a text measures the
// same on every machine and on every printer it is later drawn on.

#include "platform/print/Font.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace prn {

constexpr double MmPerInch = 25.4;

// The font as Qt draws it; its point size is resolved by the device it is
// used on.
QFont toQFont(const Font& font);

// The lines of a text broken at CR LF, LF or CR.
QStringList textLines(const QString& text);

namespace TextMetrics {

// Width of the widest line of the text; 0 for an empty text.
double width(const Font& font, const QString& text);
// One line of the font: ascent, descent and leading. A new line moves down
// by this much.
double lineHeight(const Font& font);
// Height of a text of several lines: that many lines, at least one.
double height(const Font& font, const QString& text);

}  // namespace TextMetrics

}  // namespace prn
