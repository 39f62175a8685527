#include "platform/ini/IniFile.h"

#include "platform/ini/Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <optional>
#include <utility>

namespace ini {

namespace {

const QString kNewFileLineEnd = QStringLiteral("\r\n");

struct Line {
    QString text;
    QString end;  // "\r\n", "\n", "\r", or empty on a last line without one
};
using Lines = QList<Line>;

struct Entry {
    QString key;
    QString value;
};

// Where a key stands: its section's header, the key's line, and the last
// non-blank line of the section (where a new key goes). -1 when missing.
struct Place {
    qsizetype section = -1;
    qsizetype key = -1;
    qsizetype lastContent = -1;
};

Lines splitLines(const QString& content)
{
    Lines lines;
    qsizetype start = 0;
    const qsizetype size = content.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = content.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        const qsizetype endLength = (c == u'\r' && i + 1 < size && content.at(i + 1) == u'\n') ? 2 : 1;
        lines.append({content.mid(start, i - start), content.mid(i, endLength)});
        i += endLength - 1;
        start = i + 1;
    }
    if (start < size)
        lines.append({content.mid(start), QString()});
    return lines;
}

QString joinLines(const Lines& lines)
{
    QString content;
    for (const Line& line : lines)
        content += line.text + line.end;
    return content;
}

// The file's own line end, so that added lines match the others.
QString lineEnd(const Lines& lines)
{
    for (const Line& line : lines) {
        if (!line.end.isEmpty())
            return line.end;
    }
    return kNewFileLineEnd;
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::optional<QString> sectionOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

// A value written in quotes by hand reads without them.
QString unquoted(const QString& value)
{
    const bool quoted = value.size() >= 2 && value.front() == value.back()
                        && (value.front() == u'"' || value.front() == u'\'');
    return quoted ? value.mid(1, value.size() - 2) : value;
}

std::optional<Entry> entryOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals < 0 || trimmed.startsWith(u';'))
        return std::nullopt;
    return Entry{trimmed.left(equals).trimmed(), unquoted(trimmed.mid(equals + 1).trimmed())};
}

// The first section of that name counts, and its first key of that name.
Place find(const Lines& lines, const QString& section, const QString& key)
{
    Place place;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& text = lines.at(i).text;
        if (const auto name = sectionOf(text)) {
            if (place.section >= 0)
                break;
            if (sameName(*name, section))
                place.section = place.lastContent = i;
            continue;
        }
        if (place.section < 0)
            continue;
        if (!text.trimmed().isEmpty())
            place.lastContent = i;
        const auto entry = entryOf(text);
        if (entry && sameName(entry->key, key)) {
            place.key = i;
            break;
        }
    }
    return place;
}

void insertLine(Lines& lines, qsizetype at, const QString& text, const QString& end)
{
    if (at > 0 && lines[at - 1].end.isEmpty())
        lines[at - 1].end = end;
    lines.insert(at, {text, end});
}

// The file's text; empty when there is no file, nothing when it cannot be read.
std::optional<QString> load(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return QString();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decodeCp1252(file.readAll());
}

bool save(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void setValue(Lines& lines, const QString& section, const QString& key, const QString& value)
{
    const QString end = lineEnd(lines);
    const Place place = find(lines, section, key);
    if (place.key >= 0) {
        lines[place.key].text = entryOf(lines.at(place.key).text)->key + u'=' + value;
    } else if (place.section >= 0) {
        insertLine(lines, place.lastContent + 1, key + u'=' + value, end);
    } else {
        insertLine(lines, lines.size(), u'[' + section + u']', end);
        insertLine(lines, lines.size(), key + u'=' + value, end);
    }
}

}  // namespace

IniFile::IniFile(QString path)
    : path_(std::move(path))
{
}

QString IniFile::read(const QString& section, const QString& key, const QString& fallback) const
{
    const auto content = load(path_);
    if (!content)
        return fallback;
    const Lines lines = splitLines(*content);
    const Place place = find(lines, section, key);
    return place.key < 0 ? fallback : entryOf(lines.at(place.key).text)->value;
}

bool IniFile::write(const QString& section, const QString& key, const QString& value) const
{
    const QFileInfo info(path_);
    if (info.exists() && !info.isWritable())
        return false;
    const auto content = load(path_);
    if (!content)
        return false;
    Lines lines = splitLines(*content);
    setValue(lines, section, key, value);
    return save(path_, encodeCp1252(joinLines(lines)));
}

}  // namespace ini
