#pragma once
// Readable test failures for comparisons of texts and lists of texts.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
