/*
 * Parses comma-separated text into records and serves them by header name. parse walks the text
 * once with one shared position, skipping blank lines and handing each record to readRecord, which
 * advances that position past the record's line break. Records are numbered from 1 for error
 * messages. decode picks the encoding, and Table keeps the records with the header first so rows
 * are addressed from 0 past it.
 */
#include "data/schema/reference/Csv.h"

#include "platform/ini/Cp1252.h"

#include <QStringDecoder>

namespace csv {

FormatError::FormatError(int record, const QString& what)
    : std::runtime_error(QString("record %1: %2").arg(record).arg(what).toStdString()),
      record_(record),
      reason_(what)
{
}

namespace {

// One record from pos; pos ends past its line break.
QStringList readRecord(const QString& text, qsizetype& pos, QChar separator, int record)
{
    QStringList fields;
    QString field;
    const qsizetype n = text.size();
    while (true) {
        // Only a quote at the very start of a field opens quoted mode; inside it separators and
        // line breaks are ordinary characters.
        if (pos < n && text[pos] == u'"') {
            ++pos;
            while (true) {
                if (pos >= n)
                    throw FormatError(record, "aspas sem fecho");
                if (text[pos] == u'"') {
                    // Two quotes in a row stand for one, e.g. "a""b" reads as a"b.
                    if (pos + 1 < n && text[pos + 1] == u'"') {
                        field += u'"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                field += text[pos++];
            }
            // After the closing quote only a separator, a line break or the end of the text may
            // follow.
            if (pos < n && text[pos] != separator && text[pos] != u'\r' && text[pos] != u'\n')
                throw FormatError(record, "texto depois das aspas de fecho");
        } else {
            while (pos < n && text[pos] != separator && text[pos] != u'\r' && text[pos] != u'\n') {
                // An unquoted field may not contain a quote anywhere.
                if (text[pos] == u'"')
                    throw FormatError(record, "aspas no meio de um campo");
                field += text[pos++];
            }
        }
        fields.append(field);
        field.clear();
        // A separator always means another field follows: "a,b," gives three fields, the last
        // empty.
        if (pos < n && text[pos] == separator) {
            ++pos;
            continue;
        }
        // CR LF, a lone LF or a lone CR ends the record, as does the end of the text.
        if (pos < n && text[pos] == u'\r')
            ++pos;
        if (pos < n && text[pos] == u'\n')
            ++pos;
        return fields;
    }
}

bool blankLine(const QString& text, qsizetype pos)
{
    // Only a line break at a record's start counts as blank; a line of spaces is read as a
    // one-field record.
    return text[pos] == u'\r' || text[pos] == u'\n';
}

}  // namespace

QList<QStringList> parse(const QString& text, QChar separator)
{
    QList<QStringList> records;
    qsizetype pos = 0;
    while (pos < text.size()) {
        if (blankLine(text, pos)) {
            ++pos;
            continue;
        }
        // The number is the count so far plus one, so the header is record 1.
        records.append(readRecord(text, pos, separator, static_cast<int>(records.size()) + 1));
    }
    return records;
}

QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // Any invalid UTF-8 sequence sends the whole input to Windows-1252 instead.
    if (utf8.hasError())
        return ini::decodeCp1252(bytes);
    // Only a byte-order mark at the very start is removed.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

Table::Table(QList<QStringList> records) : records_(std::move(records))
{
    // Text with no records, blank lines only included, is rejected here as record 1.
    if (records_.isEmpty())
        throw FormatError(1, "ficheiro vazio");
}

int Table::column(const QString& name) const
{
    const QStringList& header = records_.first();
    for (int i = 0; i < header.size(); ++i) {
        // Header names are trimmed before comparing, so " Codigo " matches Codigo.
        if (header[i].trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QList<int> Table::columns(const QStringList& names) const
{
    QList<int> found;
    for (const QString& name : names) {
        const int c = column(name);
        if (c < 0)
            throw FormatError(1, "falta a coluna " + name);
        found.append(c);
    }
    return found;
}

QString Table::field(qsizetype row, int column) const
{
    // Row 0 is records_[1], so the header is never returned here; row must be below size().
    const QStringList& record = records_[row + 1];
    // A short record reads empty past its last field.
    return column < record.size() ? record[column] : QString();
}

}  // namespace csv
