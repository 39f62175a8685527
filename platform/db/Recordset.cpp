/*
 * A Recordset is a cursor over a RecordsetRows that load() builds for a table in an index's order,
 * a query, or a query keyed to a table. Clones share these rows, so a deletion or an addition
 * through one is seen by the others. The cursor holds where it stands, a slot and a rowid; either
 * may be filled in later, and currentSlot() resolves it before any read. Only keyed rows are
 * written, through their table(), from an edit buffer whose flags say which fields update()
 * writes. Finds compile one statement per criteria into find_ and keep it until the criteria
 * change.
 */
#include "platform/db/Recordset.h"

#include "platform/db/Collation.h"
#include "platform/db/Error.h"
#include "platform/db/LikePrefix.h"
#include "platform/db/RecordsetRows.h"
#include "platform/db/RecordsetSql.h"
#include "platform/db/RecordsetTable.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"

#include <sqlite3.h>

#include <algorithm>

namespace db {

namespace {

// Errors raised here carry no engine result code, hence the 0.
[[noreturn]] void fail(int number, const char* function, const QString& argument = QString())
{
    throw Error(number, describe(number, argument), 0, QString(), function);
}

[[noreturn]] void failWith(const QString& description, const char* function)
{
    throw Error(ErrInvalidArgument, description, 0, QString(), function);
}

// A key table takes precedence over the kind; only a table set uses the index, and ofQuery's last
// argument is true only for a dynaset.
std::shared_ptr<RecordsetRows> load(Recordset::Kind kind, const Database& db, const QString& text,
                                    const QVariantList& params, const QString& index,
                                    const QString& keyTable = QString())
{
    if (!keyTable.isEmpty())
        return RecordsetRows::ofKeyedQuery(db, keyTable, text, params);
    if (kind == Recordset::Kind::Table)
        return RecordsetRows::ofTable(db, text, index);
    return RecordsetRows::ofQuery(db, text, params, kind == Recordset::Kind::Dynaset);
}

}  // namespace

Recordset::Recordset(Kind kind, Source source, std::shared_ptr<RecordsetRows> rows)
    : kind_(kind), source_(std::move(source)), rows_(std::move(rows))
{
    cursor_.where = Where::First;
}

Recordset Recordset::openTable(const Database& db, const QString& table)
{
    return Recordset(Kind::Table, {db, table, {}, {}}, load(Kind::Table, db, table, {}, QString()));
}

Recordset Recordset::openDynaset(const Database& db, const QString& sql, const QVariantList& params)
{
    return Recordset(Kind::Dynaset, {db, sql, params, {}}, load(Kind::Dynaset, db, sql, params, {}));
}

Recordset Recordset::openSnapshot(const Database& db, const QString& sql,
                                  const QVariantList& params)
{
    return Recordset(Kind::Snapshot, {db, sql, params, {}}, load(Kind::Snapshot, db, sql, params, {}));
}

Recordset Recordset::openKeyed(const Database& db, const QString& keyTable, const QString& sql,
                               const QVariantList& params)
{
    // The key table is kept in the source so that requery() loads the rows through it again.
    return Recordset(Kind::Dynaset, {db, sql, params, keyTable},
                     load(Kind::Dynaset, db, sql, params, {}, keyTable));
}

Recordset::Recordset(Recordset&& other) noexcept = default;
Recordset& Recordset::operator=(Recordset&& other) noexcept = default;
Recordset::~Recordset() = default;

RecordsetRows& Recordset::rows() const
{
    // rows_ is empty after close() and in a set that was moved from.
    if (!rows_)
        failWith("O recordset está fechado.", "Recordset");
    return *rows_;
}

RecordsetRows& Recordset::writableRows() const
{
    RecordsetRows& set = rows();
    // Only keyed rows can be written; any other set fails as read-only.
    if (!set.keyed())
        fail(ErrReadOnly, "Recordset");
    return set;
}

bool Recordset::updatable() const
{
    return rows_ && rows_->keyed();
}

void Recordset::close()
{
    // Only this set lets go of the rows; clones keep theirs.
    rows_.reset();
    find_.reset();
    findCriteria_.clear();
    mode_ = EditMode::None;
    cached_ = false;
}

void Recordset::requery()
{
    // rows() is read before the assignment, so requerying a closed set fails instead of reopening
    // it, and the current index name carries over to the new rows.
    rows_ = load(kind_, source_.db, source_.text, source_.params, rows().indexName(),
                 source_.keyTable);
    // A join read again may come back held in memory: its finds change form.
    find_.reset();
    findCriteria_.clear();
    endEdit();
    // The cursor goes back to the first record, found lazily, and lastModified() is emptied.
    cursor_ = Cursor();
    cursor_.where = Where::First;
    cached_ = false;
    lastModified_ = -1;
}

Recordset Recordset::clone() const
{
    // Called only for its check, so cloning a closed set fails.
    rows();
    // The copy shares the same rows and starts at the same cursor; its edit buffer, cached values
    // and find statement are its own.
    Recordset copy(kind_, source_, rows_);
    copy.cursor_ = cursor_;
    return copy;
}

// --- Position ---------------------------------------------------------------

int Recordset::currentSlot() const
{
    if (cursor_.where == Where::First) {
        // nextLive(-1, 1) gives the first live slot, or a value at or past slotCount() when there
        // is none.
        const int first = rows().nextLive(-1, 1);
        if (first >= rows().slotCount()) {
            // With no live row the cursor takes its default state.
            cursor_ = Cursor();
        } else {
            cursor_ = {Where::OnRecord, first, rows().rowId(first)};
            cached_ = false;
        }
    }
    if (cursor_.where == Where::BeforeFirst)
        return -1;
    if (cursor_.where == Where::AfterLast)
        return rows().slotCount();
    // A negative slot with a rowid means the row is known by key only (after setBookmark on a
    // keyed set, setIndex, or seek on an order not read yet); slotOf() finds it, and -1 from it
    // means the row is gone.
    if (cursor_.slot < 0) {
        cursor_.slot = rows().slotOf(cursor_.rowId);
        if (cursor_.slot < 0)
            fail(ErrRecordDeleted, "Recordset");
    }
    return cursor_.slot;
}

void Recordset::placeOn(int slot)
{
    const int count = rows().slotCount();
    // Targets outside the slots become before-first or after-last, which carry no row.
    if (slot < 0) {
        cursor_ = {Where::BeforeFirst, -1, -1};
    } else if (slot >= count) {
        cursor_ = {Where::AfterLast, -1, -1};
    } else {
        cursor_ = {Where::OnRecord, slot, rows().rowId(slot)};
    }
    cached_ = false;
}

void Recordset::endEdit()
{
    mode_ = EditMode::None;
}

bool Recordset::eof() const
{
    // Called to resolve a pending first position before `where` is read; an empty set counts as
    // both end and start.
    currentSlot();
    return cursor_.where == Where::AfterLast || rows().liveCount() == 0;
}

bool Recordset::bof() const
{
    currentSlot();
    return cursor_.where == Where::BeforeFirst || rows().liveCount() == 0;
}

void Recordset::moveFirst()
{
    endEdit();
    if (rows().liveCount() == 0)
        fail(ErrNoCurrentRecord, "moveFirst");
    placeOn(rows().nextLive(-1, 1));
}

void Recordset::moveLast()
{
    endEdit();
    if (rows().liveCount() == 0)
        fail(ErrNoCurrentRecord, "moveLast");
    placeOn(rows().nextLive(rows().slotCount(), -1));
}

void Recordset::moveNext()
{
    move(1);
}

void Recordset::movePrevious()
{
    move(-1);
}

void Recordset::move(int count)
{
    endEdit();
    const int slot = currentSlot();
    // move(0) only checks that the cursor is on a live record and makes the next read fetch it
    // afresh.
    if (count == 0) {
        requireCurrent();
        cached_ = false;
        return;
    }
    const int live = rows().liveCount();
    // Moving forward from after-last, back from before-first, or anywhere in an empty set fails.
    if (live == 0 || (count > 0 && cursor_.where == Where::AfterLast)
        || (count < 0 && cursor_.where == Where::BeforeFirst))
        fail(ErrNoCurrentRecord, "move");
    int target;
    // Targets are positions among live rows: from before-first, move(1) gives position 0; from
    // after-last with 10 live rows, move(-3) gives 7; on the row at position 4, move(2) gives 6.
    if (cursor_.where == Where::BeforeFirst)
        target = count - 1;
    else if (cursor_.where == Where::AfterLast)
        target = live + count;
    else
        target = rows().position(slot) + count
                 // from a deleted record the next one already holds its position
                 - (count > 0 && !rows().isLive(slot) ? 1 : 0);
    // A target below 0 or past the last live position lands before-first or after-last rather than
    // failing.
    placeOn(target < 0 ? -1 : target >= live ? rows().slotCount() : rows().slotAt(target));
}

int Recordset::recordCount() const
{
    return rows().liveCount();
}

int Recordset::absolutePosition() const
{
    const int slot = currentSlot();
    // -1 while adding a record, off a record, or on a row deleted since the cursor came to it.
    if (mode_ == EditMode::Add || cursor_.where != Where::OnRecord || !rows().isLive(slot))
        return -1;
    return rows().position(slot);
}

void Recordset::setAbsolutePosition(int position)
{
    endEdit();
    if (position < 0 || position >= rows().liveCount())
        fail(ErrInvalidArgument, "setAbsolutePosition");
    placeOn(rows().slotAt(position));
}

double Recordset::percentPosition() const
{
    const int count = recordCount();
    const int position = absolutePosition();
    // With no position, after-last in a non-empty set reads 100 and anything else 0; otherwise
    // position 5 of 20, for example, gives 25.0.
    if (count == 0 || position < 0)
        return cursor_.where == Where::AfterLast && count > 0 ? 100.0 : 0.0;
    return 100.0 * position / count;
}

Recordset::Bookmark Recordset::bookmark() const
{
    requireCurrent();
    // A keyed set marks by rowid, any other by slot; the serial ties the mark to these rows, which
    // clones share.
    const qint64 key = rows().keyed() ? cursor_.rowId : cursor_.slot;
    return Bookmark(rows().serial(), key);
}

void Recordset::setBookmark(const Bookmark& bookmark)
{
    // A bookmark taken from rows other than these is refused.
    if (bookmark.set_ != rows().serial())
        failWith("Marcador inválido.", "setBookmark");
    endEdit();
    if (rows().keyed())
        cursor_ = {Where::OnRecord, -1, bookmark.key_};
    else
        cursor_ = {Where::OnRecord, static_cast<int>(bookmark.key_), -1};
    cached_ = false;
}

Recordset::Bookmark Recordset::lastModified() const
{
    // A negative lastModified_ means nothing was added or updated since the set was opened or
    // requeried.
    if (lastModified_ < 0)
        return Bookmark();
    return Bookmark(rows().serial(), lastModified_);
}

// --- Fields -----------------------------------------------------------------

QStringList Recordset::fieldNames() const
{
    return rows().names();
}

int Recordset::fieldCount() const
{
    return static_cast<int>(rows().names().size());
}

bool Recordset::hasField(const QString& name) const
{
    return fieldPosition(name) >= 0;
}

int Recordset::fieldPosition(const QString& name) const
{
    return rows().column(name);
}

int Recordset::field(const QString& name) const
{
    // Unlike fieldPosition(), an unknown name fails as item not found, naming it.
    const int column = rows().column(name);
    if (column < 0)
        fail(ErrItemNotFound, "Fields", name);
    return column;
}

void Recordset::requireCurrent() const
{
    const int slot = currentSlot();
    if (cursor_.where != Where::OnRecord)
        fail(ErrNoCurrentRecord, "Recordset");
    if (!rows().isLive(slot))
        fail(ErrRecordDeleted, "Recordset");
}

const QVariantList& Recordset::currentValues() const
{
    // While editing or adding, reads see the buffer with its pending values, not the stored row.
    if (mode_ != EditMode::None)
        return buffer_;
    // A clone may have deleted the row since it was read; an order not read
    // yet (a Seek on a fresh table set) holds no deletions.
    if (!cached_ || rows().loaded())
        requireCurrent();
    if (!cached_) {
        // The row is read by slot and rowid together; false means it no longer exists.
        if (!rows().read(cursor_.slot, cursor_.rowId, cache_))
            fail(ErrRecordDeleted, "Recordset");
        cached_ = true;
    }
    return cache_;
}

QVariant Recordset::value(const QString& name) const
{
    const int column = field(name);
    return currentValues()[column];
}

QVariant Recordset::value(int field) const
{
    // An out-of-range index fails as item not found with the number as its name.
    if (field < 0 || field >= fieldCount())
        fail(ErrItemNotFound, "Fields", QString::number(field));
    return currentValues()[field];
}

bool Recordset::isNull(const QString& name) const
{
    return value(name).isNull();
}

QDateTime Recordset::dateValue(const QString& name) const
{
    const QVariant v = value(name);
    if (v.isNull())
        return QDateTime();
    // A date alone becomes that day at midnight; any other value is parsed as text by
    // textToDateTime().
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return textToDateTime(v.toString());
}

FieldType Recordset::fieldType(const QString& name) const
{
    const int column = field(name);
    // A declared type wins; otherwise the type comes from the current record's value, so this
    // needs a current record, and a null or any type besides integer and double reads as text.
    if (const auto declared = rows().declaredType(column))
        return *declared;
    switch (value(column).typeId()) {
    case QMetaType::LongLong:
        return FieldType::Long;
    case QMetaType::Double:
        return FieldType::Double;
    default:
        return FieldType::Text;
    }
}

void Recordset::setValue(const QString& name, const QVariant& value)
{
    const int column = field(name);
    if (mode_ == EditMode::None)
        fail(ErrUpdateWithoutEdit, "setValue");
    if (!rows().writable(column))
        fail(ErrFieldNotUpdatable, "setValue", name);
    buffer_[column] = value;
    // update() writes just the fields flagged here.
    changed_[static_cast<size_t>(column)] = true;
}

// --- Editing ----------------------------------------------------------------

void Recordset::addNew()
{
    // Called for its check alone: a set that cannot be written fails before the buffer is touched.
    writableRows();
    // A new record starts with every field null and none flagged, so insert() gets only the fields
    // that were set.
    buffer_.fill(QVariant(), fieldCount());
    changed_.assign(static_cast<size_t>(fieldCount()), false);
    mode_ = EditMode::Add;
}

void Recordset::edit()
{
    writableRows();
    // The edit state ends first so that currentValues() returns the stored row instead of an
    // earlier buffer.
    endEdit();
    buffer_ = currentValues();
    changed_.assign(static_cast<size_t>(fieldCount()), false);
    mode_ = EditMode::Edit;
}

void Recordset::update()
{
    RecordsetRows& set = rows();
    if (mode_ == EditMode::None)
        fail(ErrUpdateWithoutEdit, "update");
    if (mode_ == EditMode::Add) {
        // The new rowid is appended to the shared rows, so the record is reachable here and in
        // clones, and becomes lastModified(); the cursor stays where it was.
        const qint64 rowId = set.table()->insert(changed_, buffer_);
        set.append(rowId);
        lastModified_ = rowId;
    } else {
        // With no field flagged nothing is written, yet the row still becomes lastModified().
        const bool any = std::find(changed_.begin(), changed_.end(), true) != changed_.end();
        if (any && !set.table()->update(cursor_.rowId, changed_, buffer_))
            fail(ErrRecordDeleted, "update");
        lastModified_ = cursor_.rowId;
    }
    endEdit();
    // The next read fetches the stored row afresh.
    cached_ = false;
}

void Recordset::cancelUpdate()
{
    if (mode_ == EditMode::None)
        fail(ErrUpdateWithoutEdit, "cancelUpdate");
    endEdit();
}

void Recordset::deleteRecord()
{
    RecordsetRows& set = writableRows();
    // A record being added has no stored row to delete.
    if (mode_ == EditMode::Add)
        fail(ErrNoCurrentRecord, "deleteRecord");
    endEdit();
    requireCurrent();
    const bool removed = set.table()->remove(cursor_.rowId);
    // The row is marked deleted in the set even when the table no longer had it, so no clone lands
    // on it again; the failure is raised only after.
    set.markDeleted(cursor_.rowId);
    cached_ = false;
    if (!removed)
        fail(ErrRecordDeleted, "deleteRecord");
}

// --- Seek -------------------------------------------------------------------

void Recordset::setIndex(const QString& name)
{
    if (kind_ != Kind::Table)
        failWith("O tipo de recordset não suporta índices.", "setIndex");
    // The new order is built before any state changes, so a failure leaves the set as it was.
    auto reordered = RecordsetRows::ofTable(source_.db, source_.text, name);
    endEdit();
    if (cursor_.where == Where::OnRecord)
        cursor_.slot = -1;  // the same row, at its place in the new order
    else
        cursor_.where = Where::First;
    // Only this set takes the new order; clones keep the rows they share.
    rows_ = std::move(reordered);
}

QString Recordset::index() const
{
    return rows().indexName();
}

bool Recordset::seek(const QString& op, const QVariantList& key)
{
    if (kind_ != Kind::Table)
        failWith("O tipo de recordset não suporta Seek.", "seek");
    // Seek needs a current index, named by setIndex().
    if (rows().indexName().isEmpty())
        failWith("Seek sem índice actual.", "seek");
    endEdit();
    qint64 rowId = -1;
    QVariantList values;
    // The table's seek() fills in the rowid and values of the match; on no match the cursor stays
    // where it was.
    noMatch_ = !rows().table()->seek(op, key, rowId, values);
    if (!noMatch_) {
        // A table set whose order is read already takes in a row added since.
        cursor_ = {Where::OnRecord, rows().loaded() ? rows().slotOf(rowId) : -1, rowId};
        // The values found by the seek fill the cache, so no second read is needed.
        cache_ = values;
        cached_ = true;
    }
    return !noMatch_;
}

// --- Find -------------------------------------------------------------------

bool Recordset::findFirst(const QString& criteria, const QVariantList& params)
{
    // nextLive() starts past `from`, so -1 and slotCount() make the search begin at the first and
    // the last slot.
    return find(-1, 1, criteria, params);
}

bool Recordset::findLast(const QString& criteria, const QVariantList& params)
{
    return find(rows().slotCount(), -1, criteria, params);
}

bool Recordset::findNext(const QString& criteria, const QVariantList& params)
{
    // findNext and findPrevious start beside the current slot and never match it.
    return find(currentSlot(), 1, criteria, params);
}

bool Recordset::findPrevious(const QString& criteria, const QVariantList& params)
{
    return find(currentSlot(), -1, criteria, params);
}

bool Recordset::find(int from, int direction, const QString& criteria,
                     const QVariantList& params)
{
    endEdit();
    // Keyed rows are searched by one query over the source; others are tested row by row.
    if (rows().keyed())
        return findByQuery(from, direction, criteria, params);
    Statement& statement = findStatement(criteria, params);
    cached_ = false;  // matches() reads each row into cache_
    const int count = rows().slotCount();
    // The walk ends when nextLive() leaves slots 0 to count - 1.
    for (int slot = rows().nextLive(from, direction); slot >= 0 && slot < count;
         slot = rows().nextLive(slot, direction)) {
        if (matches(statement, slot, static_cast<int>(params.size()))) {
            cursor_ = {Where::OnRecord, slot, rows().rowId(slot)};
            cached_ = true;  // matches() left the row's values in cache_
            noMatch_ = false;
            return true;
        }
    }
    // On no match the cursor stays put and noMatch_ records the failure.
    noMatch_ = true;
    return false;
}

// Every key whose row meets the criteria, from one query over the set's own
// source with its fields named as the set names them (and qualified by its
// table's name), text compared without regard to case by the collation of
// the table's indexes, so that a key or a pattern's literal start is sought
// through them; the nearest of them in the set's order is the one found.
// Rows added elsewhere since the set was opened are not in it and are passed
// over.
bool Recordset::findByQuery(int from, int direction, const QString& criteria,
                            const QVariantList& params)
{
    RecordsetRows& set = rows();
    if (!find_ || findCriteria_ != criteria) {
        find_.reset();
        QStringList fields;
        for (const QString& name : set.names())
            fields << Database::quote(name) + " COLLATE " + foldingCollation + " AS " + Database::quote(name);
        // The inner select adds rowIdColumn beside the fields; the outer one, aliased by the
        // source's name so qualified references resolve, returns only that column for rows meeting
        // the criteria.
        const QString sql = QString("SELECT %1 FROM (SELECT %2, %1 FROM (%3)) AS %4 WHERE (%5)")
                                .arg(rowIdColumn, fields.join(", "), set.searchSource(),
                                     Database::quote(set.sourceName()), indexedCriteria(criteria));
        find_ = std::make_unique<Statement>(source_.db.connection(), sql);
        findCriteria_ = criteria;
    }
    // The source's own parameters come first in the statement, then the caller's; a mismatch in
    // count fails before binding.
    const QVariantList all = set.searchParams() + params;
    if (sqlite3_bind_parameter_count(find_->handle()) != all.size())
        failWith("O número de parâmetros não corresponde ao critério de procura.", "find");
    find_->bindAll(all);
    int best = -1;
    try {
        while (find_->step()) {
            const int slot = set.slotOf(find_->value(0).toLongLong());
            // Rows not in the set, deleted ones, and those not strictly past `from` in the search
            // direction are skipped.
            if (slot < 0 || !set.isLive(slot) || (direction > 0 ? slot <= from : slot >= from))
                continue;
            // The nearest remaining slot wins: from slot 4 with matches at 2, 7 and 9, a forward
            // search picks 7 and a backward one 2.
            if (best < 0 || (direction > 0 ? slot < best : slot > best))
                best = slot;
        }
    } catch (...) {
        // The statement is reset before the error goes on, so it can be bound and stepped again.
        find_->reset();
        throw;
    }
    find_->reset();
    noMatch_ = best < 0;
    if (!noMatch_)
        placeOn(best);
    return !noMatch_;
}

// The criteria with a range beside each pattern on a text field of the set.
QString Recordset::indexedCriteria(const QString& criteria)
{
    RecordsetRows& set = rows();
    return withLikeRanges(criteria, [&set](const QString& qualifier, const QString& name) {
        // A qualifier other than the source's name, in any case, refers to another table and gets
        // no range.
        if (!qualifier.isEmpty() && qualifier.compare(set.sourceName(), Qt::CaseInsensitive) != 0)
            return false;
        for (int column = 0; column < set.names().size(); ++column) {
            if (set.names()[column].compare(name, Qt::CaseInsensitive) == 0) {
                const std::optional<FieldType> type = set.declaredType(column);
                // Only a field declared Text or Memo gets a range; one with no declared type does
                // not.
                return type == FieldType::Text || type == FieldType::Memo;
            }
        }
        return false;
    });
}

// The criteria over one row whose fields are bound as parameters, named as
// the recordset names them (and qualified by its table's name), text compared
// without regard to case as in the engine's own criteria.
Statement& Recordset::findStatement(const QString& criteria, const QVariantList& params)
{
    if (!find_ || findCriteria_ != criteria) {
        find_.reset();
        QStringList fields;
        for (int i = 0; i < fieldCount(); ++i) {
            // Each field becomes a named parameter, compared without regard to case, under the
            // field's own name.
            fields << QString(":f%1 COLLATE NOCASE AS %2")
                          .arg(i)
                          .arg(Database::quote(rows().names()[i]));
        }
        // With no source name the row is aliased r, so the criteria may still qualify its fields.
        const QString alias = rows().sourceName().isEmpty() ? QString("r") : rows().sourceName();
        // For fields A and B and criteria "A = ?" this reads roughly SELECT CASE WHEN (A = ?) THEN
        // 1 ELSE 0 END FROM (SELECT :f0 COLLATE NOCASE AS A, :f1 COLLATE NOCASE AS B) AS r.
        const QString sql = "SELECT CASE WHEN (" + criteria + ") THEN 1 ELSE 0 END FROM (SELECT "
                            + fields.join(", ") + ") AS " + Database::quote(alias);
        find_ = std::make_unique<Statement>(source_.db.connection(), sql);
        findCriteria_ = criteria;
    }
    // The criteria precede the field list in the text, so their ? parameters take indexes 1 to n
    // and :f0 comes next; :f0 at params.size() + 1 shows the caller passed as many values as the
    // criteria use.
    const int firstField = sqlite3_bind_parameter_index(find_->handle(), ":f0");
    if (firstField != params.size() + 1)
        failWith("O número de parâmetros não corresponde ao critério de procura.", "find");
    find_->bindAll(params);
    return *find_;
}

bool Recordset::matches(Statement& statement, int slot, int paramCount)
{
    // The row is read into cache_, which the caller keeps as the current values when it matches.
    if (!rows().read(slot, rows().rowId(slot), cache_))
        return false;  // deleted meanwhile
    for (int i = 0; i < cache_.size(); ++i)
        statement.bind(paramCount + 1 + i, cache_[i]);
    // A criteria that is false or null yields 0 through the CASE, so only a true one matches; the
    // reset readies the statement for the next row.
    const bool match = statement.step() && statement.value(0).toInt() == 1;
    statement.reset();
    return match;
}

}  // namespace db
