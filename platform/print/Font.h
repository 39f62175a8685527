#pragma once
// A printer font as the printouts set it: a face name, a size in points
// (the character height) and the four styles.

#include <QString>

namespace prn {

struct Font {
    QString name = QStringLiteral("Arial");
    double size = 10.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace prn
