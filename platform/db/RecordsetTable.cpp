/*
 * Builds and keeps the SQL statements that read, write and seek the rows of one table by _rowid_,
 * over a fixed list of quoted columns and an optional ordering index. Single statements (fetch,
 * remove) each have their own slot and are prepared on first use through prepared(). Inserts and
 * updates are kept per pattern of marked columns, and seeks per comparison and key length, so a
 * repeated call only binds and steps a statement that is already prepared. Each call resets its
 * statement before it returns. orderBy and seekCondition turn the index fields into ORDER BY and
 * WHERE text, which seek joins with LIMIT 1.
 */
#include "platform/db/RecordsetTable.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"

#include <algorithm>

namespace db {

namespace {

// Binds only the values whose column is marked, to consecutive parameters from 1. For example, set
// {true, false, true} binds values[0] to 1 and values[2] to 2, which matches the column lists that
// insert and update build from the same set.
void bindMarked(Statement& statement, const std::vector<bool>& set, const QVariantList& values)
{
    int parameter = 1;
    for (size_t i = 0; i < set.size(); ++i) {
        if (set[i])
            statement.bind(parameter++, values[static_cast<qsizetype>(i)]);
    }
}

}  // namespace

RecordsetTable::RecordsetTable(Connection& connection, const QString& table,
                               const QStringList& columns, const QList<IndexField>& index)
    : connection_(connection), table_(table), columns_(columns), index_(index)
{
}

RecordsetTable::~RecordsetTable() = default;

Statement& RecordsetTable::prepared(StatementPtr& slot, const QString& sql)
{
    // The SQL is used only when the slot is empty, so any later call on the same slot reuses the
    // first statement whatever text it passes.
    if (!slot)
        slot = std::make_unique<Statement>(connection_, sql);
    return *slot;
}

void RecordsetTable::readRow(Statement& statement, int first, QVariantList& values) const
{
    // first skips leading result columns; seek passes 1 because its column 0 is the rowid.
    values.resize(columns_.size());
    for (qsizetype i = 0; i < columns_.size(); ++i)
        values[i] = statement.value(first + static_cast<int>(i));
}

QString RecordsetTable::orderBy(bool reversed) const
{
    QStringList terms;
    for (const IndexField& field : index_)
        terms << field.column + (field.descending != reversed ? " DESC" : "");
    terms << QString("_rowid_") + (reversed ? " DESC" : "");
    return " ORDER BY " + terms.join(", ");
}

std::vector<qint64> RecordsetTable::orderedRowIds()
{
    // Not kept: this statement lives only for the one call.
    Statement statement(connection_, "SELECT _rowid_ FROM " + table_ + orderBy(false));
    std::vector<qint64> rowIds;
    while (statement.step())
        rowIds.push_back(statement.value(0).toLongLong());
    return rowIds;
}

bool RecordsetTable::fetch(qint64 rowId, QVariantList& values)
{
    Statement& statement = prepared(
        fetch_, "SELECT " + columns_.join(", ") + " FROM " + table_ + " WHERE _rowid_ = ?");
    statement.bind(1, rowId);
    const bool found = statement.step();
    if (found)
        readRow(statement, 0, values);
    // Reset runs even when no row is found, so that no read stays open.
    statement.reset();
    return found;
}

qint64 RecordsetTable::insert(const std::vector<bool>& set, const QVariantList& values)
{
    // operator[] makes an empty slot the first time a pattern is seen; the statement for that
    // pattern is then built once.
    StatementPtr& slot = inserts_[set];
    if (!slot) {
        QStringList names;
        QStringList marks;
        for (size_t i = 0; i < set.size(); ++i) {
            if (set[i]) {
                names << columns_[static_cast<qsizetype>(i)];
                marks << "?";
            }
        }
        // With no marked column, every field takes its default.
        const QString sql = names.isEmpty()
                                ? "INSERT INTO " + table_ + " DEFAULT VALUES"
                                : "INSERT INTO " + table_ + " (" + names.join(", ")
                                      + ") VALUES (" + marks.join(", ") + ")";
        slot = std::make_unique<Statement>(connection_, sql);
    }
    bindMarked(*slot, set, values);
    slot->execute();
    slot->reset();
    // The new row's rowid is read from the connection right after the step.
    return connection_.lastInsertRowId();
}

bool RecordsetTable::update(qint64 rowId, const std::vector<bool>& set,
                            const QVariantList& values)
{
    StatementPtr& slot = updates_[set];
    if (!slot) {
        QStringList assignments;
        for (size_t i = 0; i < set.size(); ++i) {
            if (set[i])
                assignments << columns_[static_cast<qsizetype>(i)] + " = ?";
        }
        slot = std::make_unique<Statement>(connection_, "UPDATE " + table_ + " SET "
                                                            + assignments.join(", ")
                                                            + " WHERE _rowid_ = ?");
    }
    bindMarked(*slot, set, values);
    // The rowid is bound to the parameter after the marked values: with two marked columns it goes
    // to ?3.
    slot->bind(static_cast<int>(std::count(set.begin(), set.end(), true)) + 1, rowId);
    const int changed = slot->execute();
    slot->reset();
    // A count of 0 changed rows means the rowid no longer exists.
    return changed > 0;
}

bool RecordsetTable::remove(qint64 rowId)
{
    Statement& statement = prepared(remove_, "DELETE FROM " + table_ + " WHERE _rowid_ = ?");
    statement.bind(1, rowId);
    const int changed = statement.execute();
    statement.reset();
    return changed > 0;
}

QString RecordsetTable::seekCondition(const QString& op, int keySize) const
{
    // Only =, <, <=, > and >= are accepted; any other op throws.
    const bool equal = op == "=";
    const bool forward = op == ">" || op == ">=";
    const bool inclusive = op == ">=" || op == "<=";
    if (!equal && !forward && op != "<" && op != "<=")
        throw Error(ErrInvalidArgument,
                    QString("Comparação de procura inválida: \"%1\".").arg(op), 0, QString(),
                    "seek");
    QStringList equals;
    QStringList alternatives;
    for (int i = 0; i < keySize; ++i) {
        const IndexField& field = index_[i];
        const QString parameter = QString("?%1").arg(i + 1);
        // "Beyond" in the direction of the search, in the order of the index.
        const bool greater = forward != field.descending;
        // For an ordered op, each field adds one alternative: the earlier fields equal and this
        // one beyond. For example, '>=' over (a, b) gives '(a > ?1) OR (a = ?1 AND b > ?2) OR (a =
        // ?1 AND b = ?2)', while '=' gives only '(a = ?1 AND b = ?2)'.
        if (!equal)
            alternatives << (equals.isEmpty() ? QString() : equals.join(" AND ") + " AND ")
                                + field.column + (greater ? " > " : " < ") + parameter;
        equals << field.column + " = " + parameter;
    }
    if (equal || inclusive)
        alternatives << equals.join(" AND ");
    return "(" + alternatives.join(") OR (") + ")";
}

bool RecordsetTable::seek(const QString& op, const QVariantList& key, qint64& rowId,
                          QVariantList& values)
{
    const int keySize = static_cast<int>(key.size());
    // keySize must lie between 1 and the index size. A table without an index has size 0, so it
    // always throws here.
    if (keySize == 0 || keySize > indexSize())
        throw Error(ErrInvalidArgument,
                    "O número de valores da procura não corresponde aos campos do índice.", 0,
                    QString(), "seek");
    // One statement is kept per comparison and key length, since both change the SQL. '<' and '<='
    // walk the index in reverse, so LIMIT 1 yields the last matching row.
    StatementPtr& slot = seeks_[{op, keySize}];
    if (!slot) {
        const bool reversed = op.startsWith('<');
        const QString sql = "SELECT _rowid_, " + columns_.join(", ") + " FROM " + table_
                            + " WHERE " + seekCondition(op, keySize) + orderBy(reversed)
                            + " LIMIT 1";
        slot = std::make_unique<Statement>(connection_, sql);
    }
    // The key values bind to ?1, ?2 and so on in index order, the numbered parameters that
    // seekCondition wrote.
    slot->bindAll(key);
    const bool found = slot->step();
    if (found) {
        rowId = slot->value(0).toLongLong();
        readRow(*slot, 1, values);
    }
    slot->reset();
    return found;
}

}  // namespace db
