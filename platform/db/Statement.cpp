/*
 * Wraps one SQLite prepared statement and the text form of dates. The constructor prepares the SQL
 * on the connection's handle, bind turns each QVariant into an SQLite value, and step or execute
 * runs the statement. value and the raw readers then turn the current row's columns back. Dates
 * are written by dateToText and dateTimeToText and read back by textToDate and textToDateTime, so
 * bound and read dates share one form. Failures in prepare, bind and step are thrown through
 * fromSqlite with the SQL and the stage; a failed step also resets the statement and tells the
 * connection.
 */
#include "platform/db/Statement.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <sqlite3.h>

#include <QDate>
#include <QDateTime>

namespace db {

QString dateToText(const QDate& date)
{
    return date.toString("yyyy-MM-dd");
}

QString dateTimeToText(const QDateTime& dateTime)
{
    // A midnight time is written as the date alone, e.g. 2024-03-05 00:00 gives "2024-03-05", so a
    // date bound as QDateTime matches the same date bound as QDate.
    if (dateTime.time() == QTime(0, 0))
        return dateToText(dateTime.date());
    return dateTime.toString("yyyy-MM-dd HH:mm:ss");
}

namespace {

// "yyyy-MM-dd" of digits read by hand: a format parser is built for each
// call, which costs more than a row of a long list. Anything else goes to
// the parser.
QDate isoDate(const QString& t)
{
    // Reads positions 0-3, 5-6 and 8-9 digit by digit, e.g. "2024-03-05" gives {2024, 3, 5}; both
    // callers pass only 10-character text, so every index read is in range.
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (int i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            const char16_t c = t[i].unicode();
            if (c < u'0' || c > u'9')
                return QDate::fromString(t, "yyyy-MM-dd");
            parts[p] = parts[p] * 10 + (c - u'0');
        }
    }
    // The separators are checked after the digits, so text such as "2024/03/05" falls back to the
    // parser, which refuses it and gives an invalid QDate.
    if (t[4] != u'-' || t[7] != u'-')
        return QDate::fromString(t, "yyyy-MM-dd");
    // An impossible day such as 2024-02-30 gives an invalid QDate here, as the parser would.
    return QDate(parts[0], parts[1], parts[2]);
}

}  // namespace

QDateTime textToDateTime(const QString& text)
{
    const QString t = text.trimmed();
    // Ten characters are a date alone, read at midnight; otherwise only the first 19 characters
    // are parsed, so "2024-03-05 10:20:30.123" reads as 10:20:30 and shorter text gives an invalid
    // QDateTime.
    if (t.size() == 10)
        return QDateTime(isoDate(t), QTime(0, 0));
    return QDateTime::fromString(t.left(19), "yyyy-MM-dd HH:mm:ss");
}

QDate textToDate(const QString& text)
{
    const QString t = text.trimmed();
    // Longer text goes through textToDateTime; the date of an invalid QDateTime is itself invalid.
    return t.size() == 10 ? isoDate(t) : textToDateTime(t).date();
}

Statement::Statement(Connection& connection, const QString& sql)
    : connection_(connection), sql_(sql)
{
    if (!connection.handle())
        throw Error(ErrInvalidArgument, "A base de dados não está aberta.", 0, sql, "prepare");
    const QByteArray text = sql.toUtf8();
    // The byte length is passed and no tail pointer is asked for, so any text after the first
    // statement is not compiled.
    const int rc = sqlite3_prepare_v2(connection.handle(), text.constData(),
                                      static_cast<int>(text.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        // The message is read before finalize, since a further call on the handle may replace it;
        // finalize is the only cleanup here because a throwing constructor runs no destructor.
        const QString message = QString::fromUtf8(sqlite3_errmsg(connection.handle()));
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw fromSqlite(rc, message, sql, "prepare");
    }
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

Statement& Statement::bind(int index, const QVariant& value)
{
    int rc = SQLITE_OK;
    // QDate() and QDateTime() are Qt's "no date": Null, never "".
    const bool noDate = (value.typeId() == QMetaType::QDate && !value.toDate().isValid())
                        || (value.typeId() == QMetaType::QDateTime
                            && !value.toDateTime().isValid());
    // A null QVariant of any type but QString, or a QDate or QDateTime that holds no valid date,
    // binds NULL; a null QString goes on to the default branch and binds "".
    if ((value.isNull() && value.typeId() != QMetaType::QString) || noDate) {
        rc = sqlite3_bind_null(stmt_, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
            // True is -1, the engine's own value, which the range check on Boolean fields accepts.
            rc = sqlite3_bind_int(stmt_, index, value.toBool() ? -1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            // Every integer kind is bound as a 64-bit value.
            rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt_, index, value.toDouble());
            break;
        case QMetaType::QDate:
            // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because the QString
            // from dateToText is a temporary gone by the end of the statement; -1 reads to the
            // zero terminator of utf16().
            rc = sqlite3_bind_text16(stmt_, index, dateToText(value.toDate()).utf16(), -1,
                                     SQLITE_TRANSIENT);
            break;
        case QMetaType::QDateTime:
            rc = sqlite3_bind_text16(stmt_, index, dateTimeToText(value.toDateTime()).utf16(),
                                     -1, SQLITE_TRANSIENT);
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob(stmt_, index, bytes.constData(), static_cast<int>(bytes.size()),
                                   SQLITE_TRANSIENT);
            break;
        }
        default: {
            // A null QString is still text: "" is never NULL.
            const QString text = value.toString();
            const QString bound = text.isNull() ? QString("") : text;
            rc = sqlite3_bind_text16(stmt_, index, bound.utf16(), -1, SQLITE_TRANSIENT);
            break;
        }
        }
    }
    // One error path for every kind, e.g. an index beyond the statement's parameters
    // (SQLITE_RANGE).
    if (rc != SQLITE_OK)
        throw fromSqlite(rc, QString::fromUtf8(sqlite3_errmsg(connection_.handle())), sql_,
                         "bind");
    return *this;
}

Statement& Statement::bind(const QString& name, const QVariant& value)
{
    // The name must carry its prefix as written in the SQL, e.g. ":id"; 0 means the statement has
    // no such parameter.
    const int index = sqlite3_bind_parameter_index(stmt_, name.toUtf8().constData());
    if (index == 0)
        throw Error(ErrItemNotFound, describe(ErrItemNotFound, name), 0, sql_, "bind");
    return bind(index, value);
}

Statement& Statement::bindAll(const QVariantList& values)
{
    // Values go to parameters 1, 2, ... in list order; parameters beyond the list keep whatever
    // was bound before.
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values[i]);
    return *this;
}

bool Statement::step()
{
    // Only a statement that may write asks the connection to check its transaction; reads run
    // without that check.
    if (!sqlite3_stmt_readonly(stmt_))
        connection_.checkTransactionAlive();
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const QString message = QString::fromUtf8(sqlite3_errmsg(connection_.handle()));
    // The message is read first, then the statement is reset so it can be stepped or rebound again
    // after the throw.
    sqlite3_reset(stmt_);
    connection_.noteFailure();
    throw fromSqlite(rc, message, sql_, "step");
}

int Statement::execute()
{
    // sqlite3_changes() keeps the count of the last statement that changed
    // rows, so a statement that changed none would report an earlier one's.
    const sqlite3_int64 before = sqlite3_total_changes64(connection_.handle());
    // Rows a SELECT returns are stepped through and discarded.
    while (step()) {
    }
    // Example: an UPDATE matching no rows after an INSERT of 3 leaves the total unchanged, so 0 is
    // returned, not 3.
    if (sqlite3_total_changes64(connection_.handle()) == before)
        return 0;
    return sqlite3_changes(connection_.handle());
}

void Statement::reset()
{
    sqlite3_reset(stmt_);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

QVariant Statement::value(int column) const
{
    // Each value comes back by its storage class: integers as qlonglong, so a Boolean field reads
    // -1 or 0 rather than a bool, and NULL as an invalid QVariant.
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, column));
    case SQLITE_TEXT: {
        // The stored UTF-8 converted once here; asking SQLite for UTF-16
        // converts it into a buffer of its own that is then copied again.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        // sqlite3_column_bytes is asked after sqlite3_column_text, so it gives the byte count of
        // the UTF-8 form just produced.
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt_, column)));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
        return QVariant(QByteArray(data, sqlite3_column_bytes(stmt_, column)));
    }
    default:
        return QVariant();
    }
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

QByteArrayView Statement::utf8(int column) const
{
    // NULL gives a null pointer and 0 bytes; a number is given as SQLite's text of it.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return {text, sqlite3_column_bytes(stmt_, column)};
}

double Statement::real(int column) const
{
    // NULL reads as 0.0 and text is converted by SQLite.
    return sqlite3_column_double(stmt_, column);
}

qint64 Statement::integer(int column) const
{
    // NULL reads as 0.
    return sqlite3_column_int64(stmt_, column);
}

}  // namespace db
