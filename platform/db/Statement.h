#pragma once
// A prepared statement, finalized when it goes out of scope. Values cross as
// QVariant: a null QVariant is SQL NULL, QDate and QDateTime become ISO text
// ("YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS"; an invalid one is NULL), bool
// becomes -1 or 0 as the engine's own Boolean, text stays text ("" is not
// NULL).

#include <QByteArrayView>
#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace db {

class Connection;

class Statement {
public:
    Statement(Connection& connection, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, const QVariant& value);  // 1-based
    Statement& bind(const QString& name, const QVariant& value);
    Statement& bindAll(const QVariantList& values);

    // Next row: true while there is one. Throws Error on failure.
    bool step();
    // Runs to completion; returns the rows changed.
    int execute();
    void reset();  // keeps the bindings

    int columnCount() const;
    QString columnName(int column) const;
    QVariant value(int column) const;
    bool isNull(int column) const;
    // The column as stored, with no QVariant made, for scans of many rows:
    // text as its UTF-8 bytes (valid until the next step or reset), a
    // number as the engine converts it.
    QByteArrayView utf8(int column) const;
    double real(int column) const;
    qint64 integer(int column) const;

    const QString& sql() const { return sql_; }
    sqlite3_stmt* handle() const { return stmt_; }
    Connection& connection() const { return connection_; }

private:
    Connection& connection_;
    QString sql_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The text form in which dates are stored.
QString dateToText(const QDate& date);
QString dateTimeToText(const QDateTime& dateTime);
// Reads a stored date back; an invalid QDateTime for text that is not one.
QDateTime textToDateTime(const QString& text);
// Its date part, read without the local time a QDateTime needs (which costs
// more than the reading in a long list).
QDate textToDate(const QString& text);

}  // namespace db
