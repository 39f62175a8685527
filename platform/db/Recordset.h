#pragma once
// A cursor over rows with the idioms the windows and procedures are written
// in: EOF/BOF, moves, a record count, fields by name with Null, AddNew/Edit/
// Update/Delete with an edit mode, Seek on a named index, Find with SQL
// criteria, clones and bookmarks.
//
// Three kinds, as the engine the program was written for has them:
// - table: every row of one table, editable; ordered by the index chosen
//   with setIndex (rowid order without one), which Seek searches;
// - dynaset: the rows of a SELECT, their values read when the cursor comes
//   to them; editable when every field comes from one table;
// - snapshot: the rows of a SELECT read once, read-only.
//
// The connection must outlive the recordset. Statements are prepared once per
// recordset and reused, so loops of AddNew/Update or Seek stay cheap.

#include "platform/db/Database.h"
#include "platform/db/Schema.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace db {

class RecordsetRows;
class Statement;

class Recordset {
public:
    enum class Kind { Table, Dynaset, Snapshot };
    // The engine's values: 0 none, 1 editing, 2 adding.
    enum class EditMode { None = 0, Edit = 1, Add = 2 };

    // Marks a record of a recordset and of its clones.
    class Bookmark {
    public:
        Bookmark() = default;
        bool isValid() const { return set_ != 0; }
        friend bool operator==(const Bookmark&, const Bookmark&) = default;

    private:
        friend class Recordset;
        Bookmark(quint64 set, qint64 key) : set_(set), key_(key) {}
        quint64 set_ = 0;
        qint64 key_ = -1;  // rowid, or slot of a set held in memory
    };

    // Throws ErrTableNotFound for a missing table.
    static Recordset openTable(const Database& db, const QString& table);
    static Recordset openDynaset(const Database& db, const QString& sql,
                                 const QVariantList& params = {});
    static Recordset openSnapshot(const Database& db, const QString& sql,
                                  const QVariantList& params = {});
    // A dynaset over a large set: only the keys (rowids of keyTable, the one
    // table of the FROM clause whose rows the rows stand for) are read on
    // opening, each row's values when the cursor comes to it. Fields of other
    // tables (scalar subqueries, LEFT JOINs on their keys) and computed ones
    // are read-only; the columns of keyTable can be edited. The SELECT must
    // give each row of keyTable once (else ErrInvalidArgument), and only its
    // WHERE and ORDER BY may hold parameters.
    static Recordset openKeyed(const Database& db, const QString& keyTable, const QString& sql,
                               const QVariantList& params = {});

    Recordset(Recordset&& other) noexcept;
    Recordset& operator=(Recordset&& other) noexcept;
    ~Recordset();

    Kind kind() const { return kind_; }
    bool isOpen() const { return rows_ != nullptr; }
    bool updatable() const;
    void close();
    // Reads the rows again (the first one current); bookmarks taken before
    // are no longer valid.
    void requery();
    // An independent cursor over the same rows, on the same record.
    Recordset clone() const;

    // --- Position --------------------------------------------------------
    bool eof() const;
    bool bof() const;
    // Throw ErrNoCurrentRecord on an empty set, and when moving on from an
    // end already passed. Moving ends a pending AddNew or Edit unsaved.
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    // From the current record; past either end stops at EOF or BOF.
    void move(int rows);
    // Every record, wherever the cursor stands.
    int recordCount() const;
    // From 0; -1 without a current record. Setting it throws
    // ErrInvalidArgument outside 0..recordCount()-1.
    int absolutePosition() const;
    void setAbsolutePosition(int position);
    // Position of the current record as a percentage of the count.
    double percentPosition() const;

    Bookmark bookmark() const;
    // Throws ErrInvalidArgument for a bookmark of another set.
    void setBookmark(const Bookmark& bookmark);
    // The record last added or changed through this cursor.
    Bookmark lastModified() const;

    // --- Fields ----------------------------------------------------------
    QStringList fieldNames() const;
    int fieldCount() const;
    bool hasField(const QString& name) const;
    // The field's position as value(name) finds it; -1 when missing.
    int fieldPosition(const QString& name) const;
    // Names compare without regard to case; a missing name throws
    // ErrItemNotFound. Null is a null QVariant; "" stays "". While editing or
    // adding, the values being written.
    QVariant value(const QString& name) const;
    QVariant value(int field) const;
    bool isNull(const QString& name) const;
    // A date field as a date and time; invalid for Null or a value that is
    // not a date.
    QDateTime dateValue(const QString& name) const;
    // The engine's type of a field: that of the table field behind it, and
    // for a computed field the type of its current value (Long, Double or
    // Text).
    FieldType fieldType(const QString& name) const;
    // Only while editing or adding (else ErrUpdateWithoutEdit); a read-only
    // field of a keyed set throws ErrFieldNotUpdatable.
    void setValue(const QString& name, const QVariant& value);

    // --- Editing ---------------------------------------------------------
    // Read-only sets throw ErrReadOnly.
    void addNew();
    void edit();
    // Writes the record; the cursor stays where it was (see lastModified).
    // On failure (ErrDuplicateKey ...) the edit stays pending.
    void update();
    void cancelUpdate();
    // Deletes the current record; the cursor stays on it (reading it throws
    // ErrRecordDeleted) until it moves.
    void deleteRecord();
    EditMode editMode() const { return mode_; }

    // --- Seek (table kind) -----------------------------------------------
    // Orders the rows by the index (name without regard to case); the current
    // record stays current. An unknown name throws ErrItemNotFound.
    void setIndex(const QString& name);
    QString index() const;
    // Compares the index's leading fields with key by op ("=", ">=", ">",
    // "<=", "<"); the first match in index order ("<", "<=": the last)
    // becomes current. Without one, noMatch() and the cursor stays.
    bool seek(const QString& op, const QVariantList& key);

    // --- Find ------------------------------------------------------------
    // criteria: an SQL condition on the fields, with ? for the params (never
    // values spliced into it); text compares ignore case. Without a match,
    // noMatch() and the cursor stays. On a set kept by rowid the condition
    // runs as one query over the set's source, and the cursor jumps to the
    // nearest matching key; a set held in memory is tested row by row.
    bool findFirst(const QString& criteria, const QVariantList& params = {});
    bool findLast(const QString& criteria, const QVariantList& params = {});
    bool findNext(const QString& criteria, const QVariantList& params = {});
    bool findPrevious(const QString& criteria, const QVariantList& params = {});
    bool noMatch() const { return noMatch_; }

private:
    // First: on the first record, found when first needed (a table set reads
    // its order only then, so that opening it for a Seek costs nothing).
    enum class Where { First, BeforeFirst, OnRecord, AfterLast };
    struct Cursor {
        Where where = Where::AfterLast;
        int slot = -1;      // -1: not resolved yet (a table row found by Seek)
        qint64 rowId = -1;  // rows kept by rowid
    };
    struct Source {
        Database db;
        QString text;  // table name or SELECT
        QVariantList params;
        QString keyTable;  // openKeyed's
    };

    Recordset(Kind kind, Source source, std::shared_ptr<RecordsetRows> rows);

    RecordsetRows& rows() const;
    RecordsetRows& writableRows() const;
    int currentSlot() const;
    void placeOn(int slot);
    void placeOnFirst();
    void endEdit();
    void requireCurrent() const;
    int field(const QString& name) const;
    const QVariantList& currentValues() const;
    bool find(int from, int direction, const QString& criteria, const QVariantList& params);
    Statement& findStatement(const QString& criteria, const QVariantList& params);
    bool matches(Statement& statement, int slot, int paramCount);
    QString indexedCriteria(const QString& criteria);
    bool findByQuery(int from, int direction, const QString& criteria,
                     const QVariantList& params);

    Kind kind_;
    Source source_;
    std::shared_ptr<RecordsetRows> rows_;
    mutable Cursor cursor_;
    EditMode mode_ = EditMode::None;
    QVariantList buffer_;
    std::vector<bool> changed_;
    bool noMatch_ = false;
    qint64 lastModified_ = -1;
    mutable bool cached_ = false;
    mutable QVariantList cache_;
    std::unique_ptr<Statement> find_;
    QString findCriteria_;
};

}  // namespace db
