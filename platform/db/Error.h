#pragma once
// Every failure of the database layer: a stable number (the numbers the
// windows show, "Ocorreu o erro 3022 ..."), a Portuguese description, and for
// diagnosis the SQLite code, the SQL and the function that failed.

#include <QString>

#include <stdexcept>

namespace db {

enum ErrorNumber : int {
    ErrEngine = 3000,           // any other engine failure
    ErrNoTransaction = 3034,    // commit or rollback without a transaction
    ErrTableExists = 3010,
    ErrObjectNotFound = 3011,
    ErrDuplicateField = 3191,
    ErrDuplicateIndex = 3284,
    ErrNoCurrentRecord = 3021,
    ErrUpdateWithoutEdit = 3020,
    ErrDuplicateKey = 3022,
    ErrFileNotFound = 3024,
    ErrReadOnly = 3027,
    ErrFileInUse = 3045,
    ErrNotADatabase = 3049,
    ErrCantOpen = 3051,
    ErrTableNotFound = 3078,
    ErrSyntax = 3075,
    ErrFieldTooSmall = 3163,
    ErrRecordDeleted = 3167,
    ErrFieldNotUpdatable = 3164,
    ErrLocked = 3260,
    ErrItemNotFound = 3265,
    ErrNullNotAllowed = 3314,
    ErrNumericOverflow = 3349,
    ErrInvalidArgument = 3001,
    ErrTransactionLost = 3035,  // the engine rolled the transaction back after an error
    ErrCancelled = 3197,
    ErrDataType = 3421,         // a value the field's type cannot hold
    ErrDiskFull = 3026,
};

class Error : public std::runtime_error {
public:
    Error(int number, const QString& description, int sqliteCode = 0,
          const QString& sql = QString(), const QString& function = QString());

    int number() const { return number_; }
    const QString& description() const { return description_; }
    int sqliteCode() const { return sqliteCode_; }
    const QString& sql() const { return sql_; }
    const QString& function() const { return function_; }

private:
    int number_;
    QString description_;
    int sqliteCode_;
    QString sql_;
    QString function_;
};

// The standard description of a number, with %1 filled by the argument
// (a table, field or file name) where the text has one.
QString describe(int number, const QString& argument = QString());

// An Error made from a SQLite result code and its message: constraint and
// lock failures get their own numbers, the rest ErrEngine.
Error fromSqlite(int sqliteCode, const QString& sqliteMessage, const QString& sql,
                 const QString& function);

}  // namespace db
