#pragma once
// How a recordset reads its SQL: whether a SELECT reads one table only (so
// its rows can be written back through their rowids), and the same SELECT
// with that rowid as an extra last column.

#include <QString>
#include <QStringList>

namespace db {

class Connection;

// The one table a prepared SELECT reads, with the schema it lives in; empty
// when it reads several (a join, a subquery on another table) or none.
struct SourceTable {
    QString schema;
    QString name;
    bool isEmpty() const { return name.isEmpty(); }
};

// The SELECT with "<rowId> AS hxr_rowid" added as its last column, or an
// empty text when the statement is not a plain SELECT (DISTINCT, GROUP BY,
// compound selects, VALUES ...) whose rows stand for single table rows.
QString selectWithRowId(const QString& sql, const QString& rowId = "_rowid_");

// Where the top-level FROM of a SELECT begins, and where its source ends (at
// the top-level WHERE, ORDER BY or LIMIT, or the end); -1 when it has none.
qsizetype fromPosition(const QString& sql);
qsizetype fromEnd(const QString& sql);

// Whether the FROM clause of a SELECT joins its tables with JOIN, and how
// many times it names a table other than as the qualifier of a column (a
// quoted name is not counted).
bool fromHasJoin(const QString& sql);
int tableMentions(const QString& sql, const QString& table);

// The statement without the blanks and semicolons that may end it, so that
// it can be nested or have a condition added.
QString withoutEnd(const QString& sql);

// The SELECT without its top-level ORDER BY, whose order a search over its
// rows does not need; unchanged when a LIMIT depends on that order.
QString withoutOrderBy(const QString& sql);

// Name of the extra column that selectWithRowId adds.
inline constexpr const char* rowIdColumn = "hxr_rowid";

// Which tables a statement reads is known only while it is prepared: the
// engine tells an authorizer. Holds it for as long as it lives.
class ReadTables {
public:
    explicit ReadTables(Connection& connection);
    ~ReadTables();
    ReadTables(const ReadTables&) = delete;
    ReadTables& operator=(const ReadTables&) = delete;

    // The single table read so far, or an empty one.
    SourceTable single() const;

private:
    static int authorize(void* self, int action, const char* a, const char* b, const char* c,
                         const char* d);

    Connection& connection_;
    QStringList tables_;  // "schema.name", lower case
    SourceTable first_;
};

}  // namespace db
