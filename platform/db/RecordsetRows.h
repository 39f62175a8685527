#pragma once
// The rows a recordset and its clones move over. Rows of a table-type or
// editable dynaset are kept as rowids (their values read when needed, and
// written back through RecordsetTable); the rows of a snapshot or read-only
// dynaset are kept as values. A deleted row stays as a gap, so positions and
// bookmarks held by clones stay valid.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace db {

class Connection;
class Database;
class RecordsetTable;
class Statement;
enum class FieldType : int;

class RecordsetRows {
public:
    // Every row of a table, ordered by the named index (rowid order when the
    // name is empty); the order is read on first need.
    static std::shared_ptr<RecordsetRows> ofTable(const Database& db, const QString& table,
                                                  const QString& index);
    // The rows of a SELECT. With `dynaset` set, a SELECT whose rows are rows
    // of one table is kept by rowid and may be edited; anything else is read
    // into memory, read-only.
    static std::shared_ptr<RecordsetRows> ofQuery(const Database& db, const QString& sql,
                                                  const QVariantList& params, bool dynaset);
    // The rows of a SELECT kept by the rowid of keyTable, the table of its
    // FROM clause whose rows they stand for (named as the SELECT names it,
    // without an alias). Only the keys are read here, in the SELECT's order;
    // a row's values are read again, whole, when it is needed. The fields
    // that are columns of keyTable may be written; the others (joined
    // designations, computed values) are read-only. Throws ErrInvalidArgument
    // when the SELECT gives a row of keyTable twice.
    static std::shared_ptr<RecordsetRows> ofKeyedQuery(const Database& db, const QString& keyTable,
                                                       const QString& sql,
                                                       const QVariantList& params);
    ~RecordsetRows();

    // Tells sets apart (bookmarks of one are no good in another).
    quint64 serial() const { return serial_; }
    const QStringList& names() const { return names_; }
    // Field by name without regard to case; -1 when missing.
    int column(const QString& name) const;
    // The engine's type of the table field behind a field; none for a
    // computed one. Read from the catalogue on first need.
    std::optional<FieldType> declaredType(int column);
    // The table the rows belong to when they are kept by rowid.
    const QString& sourceName() const { return sourceName_; }
    const QString& indexName() const { return indexName_; }
    RecordsetTable* table() const { return table_.get(); }
    bool keyed() const { return table_ != nullptr; }
    // Whether a field of a keyed set can be written.
    bool writable(int column) const;
    // A SELECT of every field and the rowid (as the last column, named
    // hxr_rowid) of a keyed set, in no particular order, with the
    // parameters it needs: what a search runs its condition over.
    const QString& searchSource() const { return searchSource_; }
    const QVariantList& searchParams() const { return searchParams_; }

    bool loaded() const { return loaded_; }
    int slotCount();
    bool isLive(int slot) const { return !deleted_[static_cast<size_t>(slot)]; }
    int liveCount();
    // The nearest live slot after (direction 1) or before (-1) slot; -1 or
    // slotCount() when there is none.
    int nextLive(int slot, int direction);
    int position(int slot);  // among the live slots, from 0
    int slotAt(int position);
    qint64 rowId(int slot) const { return rowIds_[static_cast<size_t>(slot)]; }
    // The slot holding a rowid; -1 when the set does not hold it. A table
    // set takes in a row that another cursor or connection added.
    int slotOf(qint64 rowId);
    // A row added through a cursor of this set joins it at the end.
    void append(qint64 rowId);
    void markDeleted(qint64 rowId);
    // The values of a row; false when it has been deleted meanwhile.
    bool read(int slot, qint64 rowId, QVariantList& values);

private:
    // Where a field comes from: a column of a table, or nothing (computed).
    struct Origin {
        QString schema;
        QString table;
        QString column;
    };

    RecordsetRows();
    void ensureLoaded();
    void readTypes();
    void addSlot(qint64 rowId);
    // Adds a row of a keyed query; false when it holds the row already.
    bool addKey(qint64 rowId);

    quint64 serial_;
    Connection* connection_ = nullptr;
    QStringList names_;
    std::vector<Origin> origins_;
    std::vector<std::optional<FieldType>> types_;
    QHash<QString, int> columns_;
    QString sourceName_;
    QString indexName_;
    std::unique_ptr<RecordsetTable> table_;
    std::vector<bool> readOnly_;         // fields of a keyed query not in its table
    std::unique_ptr<Statement> rowQuery_;  // a keyed query's row, whole, by its rowid
    QString searchSource_;
    QVariantList searchParams_;
    bool wholeTable_ = false;
    bool loaded_ = true;
    std::vector<qint64> rowIds_;
    std::vector<QVariantList> values_;
    std::vector<char> deleted_;
    int deletedCount_ = 0;
    QHash<qint64, int> slotByRowId_;  // filled on first need
    bool hashed_ = false;
};

}  // namespace db
