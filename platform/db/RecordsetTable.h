#pragma once
// The statements through which a recordset reads and writes the rows of one
// table by their rowid, and seeks them on an index. Each statement is
// prepared once and kept, so that a loop of AddNew/Update or Seek costs one
// step per row. Every read is reset at once: a statement left open would hold
// a read lock that keeps other workstations from committing.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace db {

class Connection;
class Statement;

class RecordsetTable {
public:
    struct IndexField {
        QString column;  // quoted
        bool descending = false;
    };

    // table: the qualified, quoted table name; columns: the quoted column of
    // each recordset field, in the recordset's order; index: the fields that
    // order the rows (empty: rowid order).
    RecordsetTable(Connection& connection, const QString& table, const QStringList& columns,
                   const QList<IndexField>& index);
    ~RecordsetTable();
    RecordsetTable(const RecordsetTable&) = delete;
    RecordsetTable& operator=(const RecordsetTable&) = delete;

    Connection& connection() const { return connection_; }
    bool hasIndex() const { return !index_.isEmpty(); }
    int indexSize() const { return static_cast<int>(index_.size()); }

    // Every rowid in the order of the index (rowid order without one).
    std::vector<qint64> orderedRowIds();
    // The row's values; false when it no longer exists.
    bool fetch(qint64 rowId, QVariantList& values);
    // Writes the values of the columns marked in `set`.
    qint64 insert(const std::vector<bool>& set, const QVariantList& values);
    // False when the row no longer exists.
    bool update(qint64 rowId, const std::vector<bool>& set, const QVariantList& values);
    bool remove(qint64 rowId);

    // The first row in index order that compares to key as op says ("=",
    // ">=", ">"), or the last one for "<=" and "<"; key holds the values of
    // the first key.size() index fields. False when none does.
    bool seek(const QString& op, const QVariantList& key, qint64& rowId, QVariantList& values);

private:
    using StatementPtr = std::unique_ptr<Statement>;

    Statement& prepared(StatementPtr& slot, const QString& sql);
    QString orderBy(bool reversed) const;
    QString seekCondition(const QString& op, int keySize) const;
    void readRow(Statement& statement, int first, QVariantList& values) const;

    Connection& connection_;
    QString table_;
    QStringList columns_;
    QList<IndexField> index_;
    StatementPtr fetch_;
    StatementPtr remove_;
    std::map<std::vector<bool>, StatementPtr> inserts_;
    std::map<std::vector<bool>, StatementPtr> updates_;
    std::map<std::pair<QString, int>, StatementPtr> seeks_;
};

}  // namespace db
