#include "platform/ini/IniFile.h"

#include "platform/ini/Cp1252.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>

#include <optional>
#include <utility>

namespace ini {

namespace {

const QString kNewFileLineEnd = QStringLiteral("\r\n");

// How long a write waits for another workstation's write of the same file.
constexpr int kLockWaitMs = 10000;

// The escaping rule, one for names and values: "%" and two hexadecimal
// digits stand for a character that would change how the line reads (a
// line break, a bracket or "=" in a name, a blank at either edge, a quote
// that opens a value) and for "%" itself; "%u" and four stand for a UTF-16
// unit that Windows-1252 lacks ("Łukasz" is "%u0141ukasz", an emoji two
// of them). Reading undoes only those escapes, so text without them reads
// as it always did, the older program's files included.
bool escapable(QChar c)
{
    return c == u'%' || c == u'[' || c == u']' || c == u'=' || c == u';' || c == u'"' || c == u'\''
           || (c.unicode() <= 0xFF && c.isSpace());
}

QString escaped(QChar c)
{
    if (!inCp1252(c))
        return QStringLiteral("%u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
    return u'%' + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
}

enum class Part { Name, Value };

bool mustEscape(const QString& text, qsizetype i, Part part)
{
    const QChar c = text.at(i);
    if (c == u'%' || c == u'\r' || c == u'\n' || !inCp1252(c))
        return true;
    const bool edge = i == 0 || i == text.size() - 1;
    if (edge && c.unicode() <= 0xFF && c.isSpace())
        return true;
    if (part == Part::Name)
        return c == u'[' || c == u']' || c == u'=' || c == u';';
    return i == 0 && (c == u'"' || c == u'\'');
}

QString escape(const QString& text, Part part)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        out += mustEscape(text, i, part) ? escaped(text.at(i)) : QString(text.at(i));
    return out;
}

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}

// The number that the hexadecimal digits at text[from, from + count) write,
// or -1.
int hexNumber(const QString& text, qsizetype from, qsizetype count)
{
    if (from + count > text.size())
        return -1;
    int number = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const int digit = hexDigit(text.at(i));
        if (digit < 0)
            return -1;
        number = number * 16 + digit;
    }
    return number;
}

// The character that an escape at text[i] stands for and the escape's
// length; none where text[i] opens no escape of ours.
std::optional<std::pair<QChar, qsizetype>> escapeAt(const QString& text, qsizetype i)
{
    if (text.at(i) != u'%')
        return std::nullopt;
    if (i + 1 < text.size() && text.at(i + 1) == u'u') {
        const int unit = hexNumber(text, i + 2, 4);
        if (unit >= 0 && !inCp1252(QChar(unit)))
            return std::pair(QChar(unit), qsizetype(6));
        return std::nullopt;
    }
    const int code = hexNumber(text, i + 1, 2);
    if (code >= 0 && escapable(QChar(code)))
        return std::pair(QChar(code), qsizetype(3));
    return std::nullopt;
}

QString unescape(const QString& text)
{
    if (!text.contains(u'%'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const auto escape = escapeAt(text, i)) {
            out += escape->first;
            i += escape->second - 1;
        } else {
            out += text.at(i);
        }
    }
    return out;
}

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
    return unescape(trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed());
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
    return Entry{unescape(trimmed.left(equals).trimmed()), unescape(unquoted(trimmed.mid(equals + 1).trimmed()))};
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

// Qt's own wait doubles its pause from 100 ms, so a workstation that
// writes several keys in a row would keep another one out; a short steady
// pause takes turns.
bool lockWithin(QLockFile& lock, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

bool save(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// A replaced key keeps the name as the file writes it.
QString storedKey(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.left(trimmed.indexOf(u'=')).trimmed();
}

void setValue(Lines& lines, const QString& section, const QString& key, const QString& value)
{
    const QString end = lineEnd(lines);
    const Place place = find(lines, section, key);
    const QString stored = escape(value, Part::Value);
    if (place.key >= 0) {
        lines[place.key].text = storedKey(lines.at(place.key).text) + u'=' + stored;
    } else if (place.section >= 0) {
        insertLine(lines, place.lastContent + 1, escape(key, Part::Name) + u'=' + stored, end);
    } else {
        insertLine(lines, lines.size(), u'[' + escape(section, Part::Name) + u']', end);
        insertLine(lines, lines.size(), escape(key, Part::Name) + u'=' + stored, end);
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
    // Two workstations writing at once would each replace the file with
    // their own read of it, and one of the two keys would be lost.
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!lockWithin(lock, kLockWaitMs))
        return false;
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
