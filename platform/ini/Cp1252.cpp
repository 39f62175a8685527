/*
 * Converts between Windows-1252 bytes and Qt text. Decoding turns each byte into one UTF-16 unit,
 * through the table for 0x80 to 0x9F and unchanged otherwise, and encoding reverses that byte for
 * byte.
 */
#include "platform/ini/Cp1252.h"

#include <QList>

#include <array>

namespace ini {

namespace {

// Bytes 0x80 to 0x9F; the five the code page leaves undefined map to the
// control character of the same number, as Windows decodes them.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t kFirstHigh = 0x80;
constexpr char32_t kLastHigh = 0x9F;

char encodeChar(char32_t c)
{
    // Below 0x80 and from 0xA0 to 0xFF, the code point is its own byte; from 0x80 to 0x9F, it is
    // written only if the table holds it.
    if (c < kFirstHigh || (c > kLastHigh && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c)
            return static_cast<char>(kFirstHigh + i);
    }
    return '?';
}

}  // namespace

QString decodeCp1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        const char32_t c = (b >= kFirstHigh && b <= kLastHigh) ? kHighControls[b - kFirstHigh] : b;
        text.append(QChar(static_cast<char16_t>(c)));
    }
    return text;
}

bool inCp1252(QChar c)
{
    // A '?' in the text encodes as itself, so a '?' result alone does not mean the character is
    // missing.
    return encodeChar(c.unicode()) != '?' || c == u'?';
}

QByteArray encodeCp1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // toUcs4 joins surrogate pairs, so a character above 0xFFFF becomes a single '?'.
    for (const uint c : text.toUcs4())
        bytes.append(encodeChar(c));
    return bytes;
}

}  // namespace ini
