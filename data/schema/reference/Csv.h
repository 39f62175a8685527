#pragma once
// The one reader of comma-separated files (RFC 4180): records end in CR LF
// or LF, a field in double quotes may hold the separator, line breaks and
// doubled quotes. The shipped reference tables and the user's imports both
// go through it.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace csv {

// A file that breaks the format: the record (from 1, the header included)
// where it happened and what is wrong.
class FormatError : public std::runtime_error {
public:
    FormatError(int record, const QString& what);
    int record() const { return record_; }
    const QString& reason() const { return reason_; }

private:
    int record_;
    QString reason_;
};

// Every record of the text, fields unquoted. Blank lines are skipped.
QList<QStringList> parse(const QString& text, QChar separator = u',');

// UTF-8 (an initial byte-order mark dropped) when the bytes are valid
// UTF-8, else Windows-1252.
QString decode(const QByteArray& bytes);

// Records with a header: fields found by the header's names.
class Table {
public:
    // The first record is the header; names compare without regard to case.
    explicit Table(QList<QStringList> records);

    // The column of a name; -1 when the header lacks it.
    int column(const QString& name) const;
    // The columns of the names; throws FormatError naming the first missing.
    QList<int> columns(const QStringList& names) const;
    const QStringList& header() const { return records_.first(); }
    qsizetype size() const { return records_.size() - 1; }
    // Row i from 0 (the header not counted); a missing field reads empty.
    QString field(qsizetype row, int column) const;

private:
    QList<QStringList> records_;
};

}  // namespace csv
