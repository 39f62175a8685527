#pragma once
// Readable test failures for comparisons of places and sizes of windows.

#include <QRect>
#include <QSize>

#include <ostream>

inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << " × " << size.height();
}

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.width() << " × " << rect.height() << " at (" << rect.x() << ", " << rect.y() << ")";
}
