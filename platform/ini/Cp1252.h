#pragma once
// Windows-1252, the code page of the settings file on disk. Decoding maps
// every byte to one character and encoding maps those characters back, so
// a file read and written again keeps its bytes; a character the code page
// lacks is written as "?".

#include <QByteArray>
#include <QString>

namespace ini {

QString decodeCp1252(const QByteArray& bytes);
QByteArray encodeCp1252(const QString& text);
// Whether the code page has the character (one UTF-16 unit; a surrogate
// never is).
bool inCp1252(QChar c);

}  // namespace ini
